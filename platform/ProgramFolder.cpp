/*
 * Finds the running binary through the /proc/self/exe link and picks a writable program folder.
 * That folder is the package folder itself when it can be written, otherwise a per-user copy that
 * is made once and reused while it holds setup.ini.
 */
#include "platform/ProgramFolder.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

std::string BinaryFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    return self.parent_path().string();
}

static fs::path UserDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // XDG_DATA_HOME counts only when it is an absolute path; otherwise HOME is used, and an empty
    // path means neither is usable.
    if (dataHome && *dataHome == '/')
        return fs::path(dataHome) / "merlax";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return {};
    return fs::path(home) / ".local" / "share" / "merlax";
}

std::string ResolveProgramFolder(const std::string& packageFolder, std::string& error) {
    std::error_code ec;
    const fs::path package(packageFolder);
    if (!fs::is_regular_file(package / "setup.ini", ec)) {
        error = "no setup.ini in " + packageFolder;
        return {};
    }
    // A writable package folder is used in place, without any copy.
    if (::access(package.c_str(), W_OK) == 0)
        return package.string();
    const fs::path user = UserDataFolder();
    if (user.empty()) {
        error = "the package folder is read-only and no per-user folder is known";
        return {};
    }
    // A setup.ini already in the user folder means the copy exists, and it is not refreshed from
    // the package.
    if (!fs::is_regular_file(user / "setup.ini", ec)) {
        // Copy into a fresh folder first, so an interrupted copy is never taken for a package.
        const fs::path partial = user.string() + ".partial";
        // Leftovers of an interrupted earlier copy are removed before copying again.
        fs::remove_all(partial, ec);
        fs::create_directories(partial, ec);
        fs::copy(package, partial, fs::copy_options::recursive, ec);
        if (!ec) {
            // The old user folder, which lacks setup.ini, is removed so the rename can put the
            // complete copy in its place.
            fs::remove_all(user, ec);
            fs::rename(partial, user, ec);
        }
        if (ec) {
            error = "cannot make " + user.string() + ": " + ec.message();
            return {};
        }
    }
    return user.string();
}
