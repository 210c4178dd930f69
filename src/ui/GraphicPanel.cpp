/*
 * Carries out the panel's view commands and mouse handling over a GView that paints one TDrawing
 * into an off-screen QImage through a PainterCanvas, while paintEvent only copies that picture to
 * the widget and adds the rubber line or band. Each command sets the view's Width and Height from
 * the widget and changes its mapping T, then Redraw clears the picture and has the view paint it
 * again. The two-click commands share panPending_, windowPending_, firstPointTaken_ and anchor_: a
 * mode call sets the flags, the first left press takes the anchor and the second finishes. Outside
 * those modes a left press, moves and release make a drag pan, and a right click cancels a pending
 * mode or repeats lastCommand_.
 */
#include "ui/GraphicPanel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <exception>

#include "model/Format.h"
#include "ui/PainterCanvas.h"
#include "ui/UiText.h"

namespace vorla {

namespace {

// The hourglass while a view command repaints, back to the default however
// the command ends.
class BusyCursor {
public:
    // Qt stacks override cursors, so the destructor's restore undoes exactly the one set here,
    // also when the command leaves by an exception.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time for a single override.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the picture starts at 1024 by 768.
    return screen ? screen->size() : QSize(1024, 768);
}

}  // namespace

GraphicPanel::GraphicPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("graphicPanel");
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::WheelFocus);
    setMinimumSize(50, 50);
    // view_ is built from *drawing_ and state_, so both must exist first; EnsurePictureCovers then
    // hands the view its canvas, and Clear needs canvas_, so the picture is made before Clear.
    drawing_ = std::make_unique<TDrawing>(state_);
    view_ = std::make_unique<GView>(*drawing_, state_, std::max(width(), 1), std::max(height(), 1));
    view_->Background = background_;
    // A screen-sized picture means most resizes fit in it and need no new image.
    EnsurePictureCovers(ScreenSize());
    Clear();
}

GraphicPanel::~GraphicPanel() = default;

void GraphicPanel::EnsurePictureCovers(const QSize& size) {
    // The picture only grows: each side becomes the larger of the request and the current side,
    // e.g. 1920 by 1080 asked to cover 2000 by 900 becomes 2000 by 1080.
    if (!picture_.isNull() && picture_.width() >= size.width() && picture_.height() >= size.height()) return;
    // The old canvas was built over the old picture, so it is destroyed before picture_ is
    // replaced.
    canvas_.reset();
    picture_ = QImage(std::max(size.width(), picture_.width()), std::max(size.height(), picture_.height()),
                      QImage::Format_RGB32);
    canvas_ = std::make_unique<PainterCanvas>(picture_);
    // Objects that set no colour draw white, texts cyan.
    canvas_->penColor = background_ == kWhite ? kBlack : kWhite;
    canvas_->fontColor = kCyan;
    canvas_->brushColor = canvas_->penColor;
    // Slot 0 is the one Redraw(0) paints through.
    view_->SetCanvas(0, canvas_.get());
    // A new QImage starts with undefined pixels, so it is filled before anything shows it.
    canvas_->Fill(background_);
}

void GraphicPanel::ClearPicture() { canvas_->Fill(background_); }

void GraphicPanel::Redraw() {
    const BusyCursor busy;
    view_->Width = std::max(width(), 1);
    view_->Height = std::max(height(), 1);
    ClearPicture();
    // If painting throws, update still shows the partly painted picture; the exception is rethrown
    // so that callers such as the drag and wheel handlers can show its message.
    try {
        view_->Redraw(0);
    } catch (...) {
        update();
        throw;
    }
    update();
}

// Only the bounds change; the origin and the scale stay, so zooms and window zooms work against
// the whole control.
void GraphicPanel::FullView() {
    view_->Width = std::max(width(), 1);
    view_->Height = std::max(height(), 1);
    view_->T.Left = 0;
    view_->T.Top = 0;
    view_->T.Right = view_->Width;
    view_->T.Bottom = view_->Height;
}

void GraphicPanel::ZoomOut() {
    FullView();
    view_->ZoomAbout(2);
    // The command is recorded before the repaint, so a right click repeats it even when the
    // repaint fails.
    lastCommand_ = kZoomOut;
    Redraw();
}

void GraphicPanel::ZoomIn() {
    FullView();
    view_->ZoomAbout(0.5);
    lastCommand_ = kZoomIn;
    Redraw();
}

void GraphicPanel::FitAll() {
    view_->Width = std::max(width(), 1);
    view_->Height = std::max(height(), 1);
    view_->FitAll();
    lastCommand_ = kFitAll;
    Redraw();
}

void GraphicPanel::ZoomWindowMode() {
    lastCommand_ = kZoomWindow;
    // Entering one two-click mode clears the other and drops any anchor already taken, so a
    // half-done command starts over.
    windowPending_ = true;
    panPending_ = false;
    firstPointTaken_ = false;
    SetPendingCursor();
}

void GraphicPanel::PanMode() {
    lastCommand_ = kPan;
    panPending_ = true;
    windowPending_ = false;
    firstPointTaken_ = false;
    SetPendingCursor();
}

void GraphicPanel::SetPendingCursor() {
    setCursor(Qt::PointingHandCursor);
    // Repainting removes a rubber band left from an anchor taken before the mode was set again.
    update();
}

void GraphicPanel::CancelPending() {
    panPending_ = false;
    windowPending_ = false;
    firstPointTaken_ = false;
    unsetCursor();
    update();
}

void GraphicPanel::Rotate(double angle) {
    std::unique_ptr<TDrawing> turned = RotatedDrawing(*drawing_, angle);
    // The view is switched to the turned drawing before the move releases the old one.
    view_->SetDrawing(*turned);
    drawing_ = std::move(turned);
    Redraw();
}

void GraphicPanel::SetMapping(const ViewTransform& mapping) {
    view_->T = mapping;
    Redraw();
}

void GraphicPanel::CentreOnX(double x) {
    view_->Width = std::max(width(), 1);
    const ViewTransform& t = view_->T;
    // Shifts the origin by how far x is from the world x at the middle pixel: a middle at 100 with
    // x = 150 moves OriginX by +50; the scale is untouched.
    view_->T.OriginX += x - t.WorldX(view_->Width / 2);
    Redraw();
}

void GraphicPanel::Clear() {
    // A pending pan or window zoom is dropped first, so no click meant for the old drawing
    // finishes on the new one.
    CancelPending();
    auto fresh = std::make_unique<TDrawing>(state_);
    view_->SetDrawing(*fresh);
    drawing_ = std::move(fresh);
    // The mapping is reset to its defaults with its bounds set to the current view size.
    view_->T = ViewTransform{};
    view_->T.Right = view_->Width;
    view_->T.Bottom = view_->Height;
    view_->XDivisor = 1;
    view_->YDivisor = 1;
    drawing_->ResetExtents();
    StartPicture(*drawing_);
    ClearPicture();
    update();
}

QString GraphicPanel::PositionText() const {
    // With both divisors at 1, as Clear leaves them, the text shows the world coordinates as they
    // are.
    return QString::fromStdString("X: " + FormatNumber(10, 2, mouseX_ / view_->XDivisor) +
                                  "  Y: " + FormatNumber(10, 2, mouseY_ / view_->YDivisor));
}

void GraphicPanel::TrackMouse(const QPoint& pos) {
    // pointer_ is the free end of the rubber line or band; the world position uses the mapping in
    // force now.
    pointer_ = pos;
    mouseX_ = view_->T.WorldX(pos.x());
    mouseY_ = view_->T.WorldY(pos.y());
}

void GraphicPanel::FinishTwoClickCommand(const QPoint& a, const QPoint& b) {
    // The mode is read before the flags are cleared, since both branches run with no command
    // pending.
    const bool pan = panPending_;
    panPending_ = false;
    windowPending_ = false;
    firstPointTaken_ = false;
    unsetCursor();
    ViewTransform& t = view_->T;
    if (pan) {
        // The origin moves by the world distance between the two clicks, in the direction from the
        // second click back to the first.
        t.OriginX += t.WorldX(a.x()) - t.WorldX(b.x());
        t.OriginY += t.WorldY(a.y()) - t.WorldY(b.y());
    } else {
        const double xMin = t.WorldX(std::min(a.x(), b.x())), xMax = t.WorldX(std::max(a.x(), b.x()));
        // The lower world y comes from the larger pixel y, and the higher from the smaller.
        const double yMin = t.WorldY(std::max(a.y(), b.y())), yMax = t.WorldY(std::min(a.y(), b.y()));
        // The origin is set to the window's lower-left corner; the scale below is the smaller of
        // the two pixels-per-unit ratios, so the whole window fits: 800 by 600 pixels over 200 by
        // 100 units gives ratios 4 and 6, hence WorldPerPixel 0.25.
        t.OriginX = xMin;
        t.OriginY = yMin;
        FullView();
        // A window without width or height keeps the scale.
        if (xMax != xMin && yMax != yMin)
            t.WorldPerPixel = 1 / std::min((t.Right - t.Left) / (xMax - xMin), (t.Bottom - t.Top) / (yMax - yMin));
    }
    Redraw();
}

void GraphicPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Only the widget-sized top-left part of the larger picture is copied.
    p.drawImage(QPoint(0, 0), picture_, QRect(QPoint(0, 0), size()));
    if ((panPending_ || windowPending_) && firstPointTaken_) {
        // The rubber line of a pan, the rubber band of a window zoom.
        p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        if (panPending_) p.drawLine(anchor_, pointer_);
        else p.drawRect(QRect(anchor_, pointer_).normalized());
    }
}

void GraphicPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    view_->Width = std::max(width(), 1);
    view_->Height = std::max(height(), 1);
    // A grown picture holds only the background, so the view paints into it again; otherwise the
    // old picture is kept as it is.
    if (picture_.width() < width() || picture_.height() < height()) {
        EnsurePictureCovers(size());
        view_->Redraw(0);
    }
}

void GraphicPanel::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    // Dragging with the left button held pans: the picture follows the
    // pointer once it has moved farther than a click's jitter.
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        // The drag starts only once the Manhattan distance from the press reaches the platform's
        // drag distance.
        if (!dragMoved_ && (pos - dragLast_).manhattanLength() >= QApplication::startDragDistance()) {
            dragMoved_ = true;
            setCursor(Qt::ClosedHandCursor);
        }
        if (dragMoved_ && pos != dragLast_) {
            ViewTransform& t = view_->T;
            t.OriginX += t.WorldX(dragLast_.x()) - t.WorldX(pos.x());
            t.OriginY += t.WorldY(dragLast_.y()) - t.WorldY(pos.y());
            // Each step pans by the move since the last step only, so the moves add up without
            // drifting.
            dragLast_ = pos;
            try {
                Redraw();
            } catch (const std::exception& e) {
                // An object that cannot paint ends the drag with its message.
                dragging_ = false;
                dragMoved_ = false;
                unsetCursor();
                ShowMessage(this, MessageKind::Error, QString::fromStdString(e.what()));
            }
        }
    }
    TrackMouse(pos);
    // Only a pending command with an anchor has a rubber band to follow the pointer.
    if (firstPointTaken_) update();
    emit positionChanged(PositionText());
}

void GraphicPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && dragging_) {
        dragging_ = false;
        // The cursor was set only when the drag moved, so a plain click leaves the cursor as it
        // was.
        if (dragMoved_) unsetCursor();
        dragMoved_ = false;
    }
}

void GraphicPanel::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    TrackMouse(pos);
    if (event->button() == Qt::LeftButton) {
        emit positionChanged(PositionText());
        // A plain left press outside any two-click mode starts a possible drag pan and does
        // nothing else.
        if (!panPending_ && !windowPending_) {
            dragging_ = true;  // a drag pans; a plain click only reads the position
            dragMoved_ = false;
            dragLast_ = pos;
            return;
        }
        if (!firstPointTaken_) {
            anchor_ = pos;
            firstPointTaken_ = true;
            update();
            return;
        }
        FinishTwoClickCommand(anchor_, pos);
    } else if (event->button() == Qt::RightButton) {
        // A right click while a command is pending only cancels it; otherwise kPan and kZoomWindow
        // re-enter their modes and the zooms and fit all repaint at once.
        if (panPending_ || windowPending_) {
            CancelPending();
            return;
        }
        switch (lastCommand_) {
            case kZoomOut: ZoomOut(); break;
            case kZoomIn: ZoomIn(); break;
            case kPan: PanMode(); break;
            case kZoomWindow: ZoomWindowMode(); break;
            case kFitAll: FitAll(); break;
            default: break;
        }
    }
}

// The wheel zooms about the centre of the panel: towards the user in,
// away out.
void GraphicPanel::wheelEvent(QWheelEvent* event) {
    // A zero vertical delta, as from a sideways wheel, does nothing, but the event is still
    // accepted so it does not go on to the parent.
    const int dy = event->angleDelta().y();
    try {
        if (dy < 0) ZoomIn();
        else if (dy > 0) ZoomOut();
    } catch (const std::exception& e) {
        ShowMessage(this, MessageKind::Error, QString::fromStdString(e.what()));
    }
    event->accept();
}

}  // namespace vorla
