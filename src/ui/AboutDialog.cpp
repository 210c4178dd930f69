/*
 * Builds the about window and the picture it shows. The same constructor also makes the start-up
 * splash when asSplash is set: the OK button is hidden, the frame is dropped and a bordered white
 * style sheet is applied. The picture is painted at run time into a pixmap of the caller's size.
 * Every coordinate is a fraction of that width and height. CentreOnScreen depends on the size that
 * the constructor's adjustSize settles, so it belongs after construction.
 */
#include "ui/AboutDialog.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vorla {

// Puts the build's version macro into the caption.
QString ProgramVersionText() { return QStringLiteral("Program version %1").arg(VORLA_VERSION); }

// Because shapes are placed as fractions of the size, any size gives the same drawing. At 220
// pixels wide, for example, the curb face stands at x = 0.84 × 220 = 184.8.
QPixmap AboutPicture(int width, int height) {
    QPixmap pix(width, height);
    pix.fill(QColor(233, 240, 247));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width, h = height;
    // Rain.
    p.setPen(QPen(QColor(90, 140, 200), 1.5));
    // Fourteen drops are spaced 0.065 of the width apart. i % 3 staggers their tops over three
    // heights: drop 4 starts at 0.08 + 0.09 = 0.17 of the height.
    for (int i = 0; i < 14; ++i) {
        const double x = w * (0.06 + 0.065 * i), y = h * (0.08 + 0.09 * (i % 3));
        p.drawLine(QPointF(x, y), QPointF(x - w * 0.02, y + h * 0.1));
    }
    // Pavement sloping toward the gutter, curb on the right.
    QPainterPath road;
    // The outline runs down the pavement slope to 0.72, more steeply down the gutter to the curb
    // at 0.84, up the curb face to 0.55, across to the right edge, and back along the bottom.
    road.moveTo(0, h * 0.52);
    road.lineTo(w * 0.72, h * 0.64);
    road.lineTo(w * 0.84, h * 0.72);
    road.lineTo(w * 0.84, h * 0.55);
    road.lineTo(w, h * 0.55);
    road.lineTo(w, h);
    road.lineTo(0, h);
    road.closeSubpath();
    p.fillPath(road, QColor(80, 84, 90));
    // Water spread in the gutter.
    QPolygonF water;
    // The water runs from 0.56 along the pavement line to the curb, with a flat top at 0.615. The
    // pavement there is at about 0.52 + 0.12 × 0.56 / 0.72 ≈ 0.613, so the top edge meets the
    // slope.
    water << QPointF(w * 0.56, h * 0.615) << QPointF(w * 0.72, h * 0.64) << QPointF(w * 0.84, h * 0.72)
          << QPointF(w * 0.84, h * 0.615);
    // No pen, so the water has no outline. Alpha 200 lets the pavement show faintly through it.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 150, 230, 200));
    p.drawPolygon(water);
    // Inlet grate below the gutter.
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(w * 0.76, h * 0.74, w * 0.08, h * 0.2));
    // Three bars, 0.02 of the width apart, split the 0.08-wide grate into four slots.
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(w * 0.76 + w * 0.02 * i, h * 0.74), QPointF(w * 0.76 + w * 0.02 * i, h * 0.94));
    return pix;
}

AboutDialog::AboutDialog(bool asSplash, QWidget* parent) : QDialog(parent) {
    setObjectName(asSplash ? "splash" : "aboutDialog");
    setWindowTitle("About VORLA");
    // For the splash the flags are replaced outright. Otherwise stay-on-top is added to the
    // default flags, which keeps the title bar.
    if (asSplash) setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    else setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    auto* picture = new QLabel(this);
    picture->setObjectName("picture");
    picture->setPixmap(AboutPicture(220, 160));
    picture->setFrameShape(QFrame::Box);

    auto* title = new QLabel("VORLA", this);
    title->setObjectName("titleLabel");
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    title->setFont(big);
    auto* subtitle = new QLabel("Highway pavement and bridge deck drainage design", this);
    subtitle->setObjectName("subtitleLabel");
    versionLabel = new QLabel(this);
    versionLabel->setObjectName("versionLabel");
    versionLabel->setText(kVersionText);
    programVersionLabel = new QLabel(ProgramVersionText(), this);
    programVersionLabel->setObjectName("programVersionLabel");
    auto* credits = new QLabel(
        "Gutter flow, inlet interception and sag inlets after HEC-22;\n"
        "flat bridge decks after HEC-21.\n\n"
        "Design and programming: the VORLA development team.", this);
    credits->setObjectName("creditsLabel");

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(subtitle);
    text->addWidget(versionLabel);
    text->addWidget(programVersionLabel);
    text->addSpacing(8);
    text->addWidget(credits);
    text->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addWidget(picture);
    top->addSpacing(12);
    top->addLayout(text, 1);

    okButton = new QPushButton("OK", this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // The splash still has the button, but it is hidden, so nothing in the splash calls accept.
    okButton->setVisible(!asSplash);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The selector names the object "splash" set above, so the border and background apply to the
    // dialog itself and not to its labels.
    if (asSplash) setStyleSheet("QDialog#splash { border: 2px solid #3c5a78; background: white; }");
    // Fixes the size now so that rect() in CentreOnScreen reflects the laid-out window.
    adjustSize();
}

void AboutDialog::CentreOnScreen() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Moves the window so its centre sits on the centre of the available area. With no primary
        // screen the window is not moved.
        move(area.center() - rect().center());
    }
}

}  // namespace vorla
