// Puts the current directory back when a file dialog has moved it.
#pragma once

#include <string>

/// Remembers the current directory and restores it when it goes out of scope; relative
/// configuration paths resolve against it.
class CurrentDirectoryKeeper {
public:
    CurrentDirectoryKeeper();
    ~CurrentDirectoryKeeper();
    CurrentDirectoryKeeper(const CurrentDirectoryKeeper&) = delete;
    CurrentDirectoryKeeper& operator=(const CurrentDirectoryKeeper&) = delete;

    /// Restores it now (and again at the end of the scope).
    void Restore() const;

private:
    std::string m_directory;
};
