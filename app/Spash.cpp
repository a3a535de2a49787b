/*
 * Shows the splash picture in a frameless dialog that centres itself on the primary screen when
 * shown. It accepts itself when its one timer fires, so a modal run of it returns on its own.
 */
#include "app/Spash.h"

#include "app/ProgramIcon.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {
// 202 x 119 dialog units.
constexpr int kPictureWidth = 404;
constexpr int kPictureHeight = 238;
} // namespace

CSpash::CSpash(QWidget* parent) : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("152");
    setWindowTitle("MERLAX");
    // A thin border round the picture.
    setStyleSheet("CSpash { background: #10304f; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    auto* picture = new QLabel(this);
    picture->setObjectName("169");
    picture->setPixmap(SplashPicture(kPictureWidth, kPictureHeight));
    layout->addWidget(picture);
    // The size is the picture plus the 1-pixel margin on each side.
    setFixedSize(sizeHint());
}

void CSpash::showEvent(QShowEvent* event) {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The timer starts only once, even if the dialog is shown again while it runs.
    if (m_timerId == 0)
        m_timerId = startTimer(kShowMilliseconds);
    QDialog::showEvent(event);
}

void CSpash::timerEvent(QTimerEvent* event) {
    // Other timers go to the base class. The closing timer is killed and its id cleared before
    // accept, so it acts only once.
    if (event->timerId() != m_timerId) {
        QDialog::timerEvent(event);
        return;
    }
    killTimer(m_timerId);
    m_timerId = 0;
    accept();
}
