// Draws the program icon (a page with an "M" on a blue tile, as merlax.svg) and the splash.
#include "app/ProgramIcon.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// These colours are shared by the icon and the splash. The deep blue ends the gradients and
// strokes the letter, the lighter blue starts the tile, and the orange marks the bars.
const QColor kDeepBlue(0x1d, 0x4e, 0x89);
const QColor kBlue(0x2f, 0x80, 0xd1);
const QColor kOrange(0xf2, 0x99, 0x1d);

// The icon drawn into the square `side` of a 64-unit design.
void PaintIcon(QPainter& painter, qreal side) {
    // Save and restore hand the caller back its own transform, pen and brush after the scale and
    // brushes set here.
    painter.save();
    // Maps the 64-unit design onto the square; a side of 48 gives a factor of 0.75, so the 60-unit
    // tile becomes 45 pixels.
    painter.scale(side / 64.0, side / 64.0);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient tile(0, 0, 0, 64);
    tile.setColorAt(0, kBlue);
    tile.setColorAt(1, kDeepBlue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(tile);
    // The tile leaves a 2-unit margin inside the 64-unit square.
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    // A sheet of paper with a folded corner.
    QPainterPath sheet;
    sheet.moveTo(16, 10);
    sheet.lineTo(40, 10);
    sheet.lineTo(50, 20);
    sheet.lineTo(50, 54);
    sheet.lineTo(16, 54);
    sheet.closeSubpath();
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(40, 10);
    fold.lineTo(40, 20);
    fold.lineTo(50, 20);
    fold.closeSubpath();
    painter.setBrush(QColor(0xc9, 0xd9, 0xec));
    painter.drawPath(fold);

    // The "M" of MERLAX as a stroked path, so it needs no font.
    QPainterPath letter;
    letter.moveTo(22, 45);
    letter.lineTo(22, 25);
    letter.lineTo(33, 37);
    letter.lineTo(44, 25);
    letter.lineTo(44, 45);
    // Round caps and joins keep the corners of the 5.5-unit stroke smooth.
    QPen pen(kDeepBlue, 5.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(letter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOrange);
    painter.drawRoundedRect(QRectF(20, 49, 26, 3), 1.5, 1.5);
    painter.restore();
}

} // namespace

QPixmap ProgramIconPixmap(int size) {
    QPixmap pixmap(size, size);
    // The pixmap starts transparent so that the area outside the rounded tile stays see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    PaintIcon(painter, size);
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is painted separately rather than scaled from one bitmap.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(ProgramIconPixmap(size));
    return icon;
}

// Every measure is a fraction of the width or height, so the picture follows its size. At 404 by
// 238 the icon side is 0.36 × 238 ≈ 85.7 pixels, placed at (32.3, 38.1).
QPixmap SplashPicture(int width, int height) {
    QPixmap pixmap(width, height);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient background(0, 0, width, height);
    background.setColorAt(0, kDeepBlue);
    background.setColorAt(1, kBlue);
    // The gradient covers the whole pixmap, so the unfilled pixmap needs no clearing.
    painter.fillRect(pixmap.rect(), background);

    // Faint lines of text down the right side, as on a page.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 28));
    // Nine bars start at 14% of the height and step by 8%, so the last starts at 78%. Every third
    // bar spans 22% of the width instead of 34%, and the longest ends at 94%.
    for (int row = 0; row < 9; ++row) {
        const qreal y = height * 0.14 + row * height * 0.08;
        const qreal length = width * (row % 3 == 2 ? 0.22 : 0.34);
        painter.drawRoundedRect(QRectF(width * 0.6, y, length, height * 0.025), 2, 2);
    }

    const qreal iconSide = height * 0.36;
    painter.save();
    painter.translate(width * 0.08, height * 0.16);
    PaintIcon(painter, iconSide);
    painter.restore();

    QFont title("sans-serif");
    // The title is a fifth of the height: qRound(47.6) gives 48 pixels for a height of 238.
    title.setPixelSize(qRound(height * 0.2));
    title.setBold(true);
    title.setLetterSpacing(QFont::PercentageSpacing, 108);
    painter.setFont(title);
    painter.setPen(Qt::white);
    const QRectF titleBox(width * 0.08, height * 0.56, width * 0.84, height * 0.22);
    painter.drawText(titleBox, Qt::AlignLeft | Qt::AlignVCenter, "MERLAX");

    QFont subtitle("sans-serif");
    // At a height of 238 this gives qRound(17.85), which is 18 pixels.
    subtitle.setPixelSize(qRound(height * 0.075));
    painter.setFont(subtitle);
    painter.setPen(QColor(0xdc, 0xe8, 0xf6));
    const QRectF subtitleBox(width * 0.08, height * 0.78, width * 0.84, height * 0.12);
    painter.drawText(subtitleBox, Qt::AlignLeft | Qt::AlignVCenter,
                     QString::fromUtf8("TXT  \u2192  HTML / XML"));

    painter.setBrush(kOrange);
    // An orange strip across the bottom 3% of the height.
    painter.drawRect(QRectF(0, height - height * 0.03, width, height * 0.03));
    return pixmap;
}
