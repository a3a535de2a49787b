// Puts the current directory back when a file dialog has moved it.
#include "settings/options/CurrentDirectoryKeeper.h"

#include "platform/FileSystem.h"

CurrentDirectoryKeeper::CurrentDirectoryKeeper() : m_directory(FileSystem::CurrentDirectory()) {}

CurrentDirectoryKeeper::~CurrentDirectoryKeeper() {
    Restore();
}

void CurrentDirectoryKeeper::Restore() const {
    // An empty text means the directory could not be told; there is nothing to go back to.
    if (!m_directory.empty() && FileSystem::CurrentDirectory() != m_directory)
        FileSystem::SetCurrentDirectory(m_directory);
}
