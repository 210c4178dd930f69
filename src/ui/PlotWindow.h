// The plot window ("Graphic Form"): a graphic panel with the view commands
// on its toolbar and in its View menu, the position read-out in the status
// bar, and the File menu that writes the plot as a CAD script, a DXF
// drawing (AutoCAD or MicroStation) or an SVG picture. One window shows
// every plot of the program in turn.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QLabel;
class QMenu;

namespace vorla {

class GraphicPanel;

class PlotWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit PlotWindow(QWidget* parent = nullptr);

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

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAction* AddViewAction(const char* name, const QString& caption, void (PlotWindow::*slot)());
    void Guard(const std::function<void()>& command);
    void SaveDxfDialog(bool microStation);
    QString SaveName(const QString& caption, const QString& filter);

    GraphicPanel* panel_ = nullptr;
    QLabel* positionLabel_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* landscapeAction_ = nullptr;
    QAction* portraitAction_ = nullptr;
    bool landscape_ = true;
    QString printTitle_ = "Graphic Output";
    QString lastFolder_;
};

}  // namespace vorla
