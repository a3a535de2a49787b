// Start-up of the desktop program: program folder, code page, splash and the main window.
#pragma once

#include <string>

class CMainApp {
public:
    /// Makes the program folder of the package in `packageFolder` (OS path) the current
    /// directory, sets the code page from its setup.ini, shows the splash when asked to and
    /// then the main window modally. Returns the exit status: 0 after the main window
    /// closed, 1 when no setup.ini was found (after saying so).
    int Run(const std::string& packageFolder);

    /// The pause after the splash closes.
    void SetSplashPause(int milliseconds) { m_splashPause = milliseconds; }

    /// Whether [GLOBE] spash of the file at `setupPath` is exactly "yes".
    static bool WantsSplash(const std::string& setupPath);

private:
    int m_splashPause = 500;
};
