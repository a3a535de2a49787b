/*
 * Draws a picture file into a button-derived control at the stored offset, scaled to the stored
 * height. The file is read and decoded anew on each call to PictureRect and on each paint; nothing
 * is cached. FramedPictureRow centres such a control in a sunken frame.
 */
#include "platform/ui/PicShowCtrl.h"

#include "platform/FileSystem.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>

CPicShowCtrl::CPicShowCtrl(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

int CPicShowCtrl::SetPicture(const std::string& path) {
    m_path = path;
    update();
    return 1;
}

int CPicShowCtrl::SetWidth(int width) {
    m_width = width;
    return 1;
}

int CPicShowCtrl::SetHeight(int height) {
    m_height = height;
    return 1;
}

bool CPicShowCtrl::LoadImage(QImage& image) const {
    std::string osPath;
    if (m_path.empty() || !FileSystem::ToOsPath(m_path, osPath))
        return false;
    QFile file(QString::fromStdString(osPath));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // loadFromData detects the format from the bytes themselves, so a file that cannot be decoded
    // as an image gives false.
    return image.loadFromData(file.readAll()) && !image.isNull();
}

QRect CPicShowCtrl::PictureRect() {
    if (m_path.empty())
        return {};
    // A width or height of zero is replaced by the widget's current size and then kept, so later
    // resizes no longer affect it.
    if (m_width == 0)
        m_width = width();
    if (m_height == 0)
        m_height = height();
    // Example: a stored height of 100 and a 400 by 200 picture give a rectangle 200 wide and 100
    // high at the stored offset.
    QImage image;
    if (!LoadImage(image) || image.height() == 0)
        return {};
    // Scaled to the stored height, aspect kept; the stored width plays no part.
    return QRect(m_left, m_top, m_height * image.width() / image.height(), m_height);
}

void CPicShowCtrl::paintEvent(QPaintEvent*) {
    const QRect target = PictureRect();
    // An empty path, an unreadable file or a zero height leaves the control unpainted.
    if (target.isEmpty())
        return;
    QImage image;
    if (!LoadImage(image))
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
}

QHBoxLayout* FramedPictureRow(CPicShowCtrl* picture, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    auto* frameLayout = new QHBoxLayout(frame);
    // The one-pixel margins keep the picture inside the frame border, and the stretches on both
    // sides centre the frame.
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->addWidget(picture);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(frame);
    row->addStretch(1);
    return row;
}
