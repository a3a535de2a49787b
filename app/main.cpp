// merlax: the desktop program. It reads no command line beyond Qt's own platform options.
#include "app/MainApp.h"
#include "app/ProgramIcon.h"
#include "platform/ProgramFolder.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("MERLAX");
    QApplication::setApplicationVersion(MERLAX_VERSION);
    QApplication::setDesktopFileName("merlax");
    QApplication::setWindowIcon(ProgramIcon());
    CMainApp app;
    return app.Run(BinaryFolder());
}
