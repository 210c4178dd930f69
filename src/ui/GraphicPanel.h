// The graphic panel: shows one drawing, painted through the QPainter canvas
// into a screen-sized off-screen picture that the widget copies to the
// screen, and carries out the view commands (zoom in and out, zoom window,
// pan, fit all, rotate, clear) with the mouse: wheel zoom, the two clicks of
// a window zoom or a pan with their rubber band, the drag pan (press, move,
// release), the right click that cancels a pending command or repeats the
// last one.
//
// The panel owns its drawing, its view and its graphics state, so nothing
// outside (a print job, another window) changes what it shows.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>

#include "graphics/Drawing.h"
#include "graphics/DxfScript.h"
#include "graphics/Primitive.h"
#include "graphics/View.h"

namespace vorla {

class PainterCanvas;

class GraphicPanel : public QWidget {
    Q_OBJECT
public:
    // The commands a right click repeats.
    enum Command { kNoCommand = 0, kZoomOut = 1, kZoomIn = 2, kPan = 3, kZoomWindow = 4, kFitAll = 5 };

    explicit GraphicPanel(QWidget* parent = nullptr);
    ~GraphicPanel() override;

    TDrawing& Drawing() { return *drawing_; }
    const GView& View() const { return *view_; }
    GraphicsState& State() { return state_; }
    DxfState& Dxf() { return dxf_; }
    const QImage& Picture() const { return picture_; }

    // ---- view commands (each repaints; an object that fails to paint raises) ----
    void Redraw();
    void ZoomIn();
    void ZoomOut();
    void FitAll();
    void ZoomWindowMode();
    void PanMode();
    // Replaces the drawing by its copy turned by `angle` degrees about the
    // world origin (the window fits it afterwards).
    void Rotate(double angle);
    // The view's mapping, and putting one back (a redrawn plot keeps the
    // view it was shown in); SetMapping repaints.
    const ViewTransform& Mapping() const { return view_->T; }
    void SetMapping(const ViewTransform& mapping);
    // Moves the view sideways so that world x is at the middle (same zoom).
    void CentreOnX(double x);
    // An empty drawing (white, solid pen), the first view, divisors 1.
    void Clear();
    // A pending pan or window zoom ends without changing the view.
    void CancelPending();

    int LastCommand() const { return lastCommand_; }
    bool PanPending() const { return panPending_; }
    bool WindowPending() const { return windowPending_; }
    bool FirstPointTaken() const { return firstPointTaken_; }

    // The world position of the last mouse event, and the status-bar text
    // "X: ...  Y: ..." of it divided by the display divisors.
    double MouseX() const { return mouseX_; }
    double MouseY() const { return mouseY_; }
    QString PositionText() const;
    void SetXDivisor(double d) { view_->XDivisor = d; }
    void SetYDivisor(double d) { view_->YDivisor = d; }

signals:
    void positionChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void FullView();  // the mapping's bounds are the whole control
    void ClearPicture();
    void TrackMouse(const QPoint& pos);
    void FinishTwoClickCommand(const QPoint& a, const QPoint& b);
    void SetPendingCursor();
    void EnsurePictureCovers(const QSize& size);

    GraphicsState state_;
    std::unique_ptr<TDrawing> drawing_;
    std::unique_ptr<GView> view_;
    DxfState dxf_;
    QImage picture_;
    std::unique_ptr<PainterCanvas> canvas_;
    Color background_ = kBlack;

    int lastCommand_ = kNoCommand;
    bool panPending_ = false;
    bool windowPending_ = false;
    bool firstPointTaken_ = false;
    QPoint anchor_;
    QPoint pointer_;
    bool dragging_ = false;   // the left button is held outside a two-click command
    bool dragMoved_ = false;  // and the pointer has moved: a drag pan
    QPoint dragLast_;
    double mouseX_ = 0, mouseY_ = 0;
};

}  // namespace vorla
