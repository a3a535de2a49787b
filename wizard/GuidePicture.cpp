// The picture down the left side of every wizard page.
#include "wizard/GuidePicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// The fixed 160×320 size keeps the left column the same width on every page.
GuidePicture::GuidePicture(QWidget* parent) : QWidget(parent) {
    setFixedSize(160, 320);
    setObjectName("149");
}

// A vertical gradient runs from dark blue at the top to light blue at the bottom, behind
// everything else drawn here.
void GuidePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0.0, QColor(24, 64, 128));
    sky.setColorAt(1.0, QColor(110, 170, 220));
    painter.fillRect(box, sky);

    // A stack of pages, the product's idea in one figure.
    for (int i = 2; i >= 0; --i) {
        const QRectF sheet(34 + i * 10, 150 - i * 12, 76, 100);
        painter.setPen(QPen(QColor(40, 60, 90), 1));
        painter.setBrush(i == 0 ? QColor(255, 255, 255) : QColor(225, 232, 242));
        painter.drawRect(sheet);
        if (i == 0) {
            painter.setPen(QPen(QColor(120, 140, 170), 2));
            for (int line = 0; line < 6; ++line) {
                const qreal y = sheet.top() + 18 + line * 12;
                painter.drawLine(QPointF(sheet.left() + 10, y),
                                 QPointF(sheet.right() - (line % 3 == 2 ? 30 : 10), y));
            }
        }
    }

    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(16);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The title fills the band from y = 40 to 80, and the subtitle the band from 78 to 102.
    painter.drawText(QRectF(0, 40, box.width(), 40), Qt::AlignCenter, "MERLAX");
    font.setPointSize(9);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(QRectF(0, 78, box.width(), 24), Qt::AlignCenter, "TXT → HTML / XML");
}
