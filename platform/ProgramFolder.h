// Finding the program folder: the folder that holds setup.ini.
#pragma once

#include <string>

/// Where the running binary lies (OS path, UTF-8), without a final "/"; empty if unknown.
std::string BinaryFolder();

/// The program folder for a package installed in `packageFolder` (OS path): the package
/// folder itself when it can be written, otherwise a per-user copy under $XDG_DATA_HOME/merlax
/// (default ~/.local/share/merlax), made on first use. Returns the OS path, or empty when no
/// usable folder could be found or made (`error` then says why, in UTF-8).
std::string ResolveProgramFolder(const std::string& packageFolder, std::string& error);
