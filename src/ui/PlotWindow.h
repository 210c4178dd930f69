// The plot window ("Graphic Form"): a graphic panel with the view commands
// on its toolbar and in its View menu, the position read-out in the status
// bar, and the File menu that writes the plot as a CAD script, a DXF
// drawing (AutoCAD or MicroStation) or an SVG picture. One window shows
// every plot of the program in turn.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QLabel;
class QMenu;

namespace vorla {

class GraphicPanel;
class PreviewWindow;
class PrinterSetup;

class PlotWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PlotWindow(QWidget* parent = nullptr);
    ~PlotWindow() override;

    GraphicPanel* Panel() const { return panel_; }

    // ---- the File commands without their dialogs (they raise vorla::Error) ----
    // ".scr", ".dxf" or ".svg" is added to a name without an extension.
    void SaveScript(const QString& fileName);
    void SaveDxf(const QString& fileName, bool microStation);
    void SaveSvg(const QString& fileName);

    // Paper orientation and title of a printed plot.
    bool Landscape() const { return landscape_; }
    void SetLandscape(bool landscape);
    const QString& PrintTitle() const { return printTitle_; }
    // The file the save dialogs offer: the project's name with `extension`
    // ("dxf", "svg", "scr") in its folder, or in the folder last saved to.
    QString SuggestedName(const char* extension) const;

    // ---- printing ----
    // The printer and the preview window the print commands use; without
    // them the window makes its own on first use.
    void SetPrinting(PrinterSetup* printer, std::function<PreviewWindow*()> preview);
    // The project file the plot shows (the printed header names it) and
    // whether the plot is drawn in metres.
    void SetPlotSource(const QString& fileName, bool metres);
    // Replaces the date and time of printed headers (reproducible pages).
    void SetTimeStamp(const std::string& stamp) { timeStamp_ = stamp; }
    // The scale at which the present view fills the printer's page.
    double DefaultPrintScale();
    // "Print Preview" (black and white) and "Color Print": the plot info
    // dialog, then the page in the preview window. False when cancelled.
    bool PrintPlot(bool color);
    // The page at `scale` world units per inch, turned by `angle` degrees
    // about the centre of the view (an angle of 1 degree or less prints
    // unturned), shown in the preview window.
    void PrintPlotAt(double scale, double angle, bool color);
    PrinterSetup& Printer();
    PreviewWindow* Preview();

    QLabel* positionLabel() const { return positionLabel_; }

public slots:
    void onZoomOut();
    void onZoomIn();
    void onZoomWindow();
    void onPan();
    void onFitAll();
    void onRotateLeft();
    void onRotateRight();
    void onClear();
    void onToScript();
    void onSaveDxfAutoCad();
    void onSaveDxfMicroStation();
    void onSaveSvg();
    void onPrintPreview();
    void onColorPrint();

signals:
    // F1: the page of the help that explains this window.
    void helpRequested(const QString& page);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* AddViewAction(const char* name, const QString& caption, void (PlotWindow::*slot)());
    void Guard(const std::function<void()>& command);
    void SaveDxfDialog(bool microStation);
    QString SaveName(const QString& caption, const QString& filter, const char* extension);

    GraphicPanel* panel_ = nullptr;
    QLabel* positionLabel_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* landscapeAction_ = nullptr;
    QAction* portraitAction_ = nullptr;
    bool landscape_ = true;
    QString printTitle_ = "Graphic Output";
    bool metres_ = false;
    std::string timeStamp_;
    PrinterSetup* printer_ = nullptr;
    std::unique_ptr<PrinterSetup> ownPrinter_;
    std::function<PreviewWindow*()> preview_;
    PreviewWindow* ownPreview_ = nullptr;
    QString lastFolder_;
};

}  // namespace vorla
