// Telling whether a path that a style package names would leave the folder it belongs in.
#include "engine/PathGuard.h"

#include <string_view>

namespace path_guard {

bool LeavesItsFolder(const std::string& path) {
    if (!path.empty() && path[0] == '/')
        return true;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string::npos ? path.size() : slash;
        if (std::string_view(path).substr(start, end - start) == "..")
            return true;
        if (slash == std::string::npos)
            return false;
        start = slash + 1;
    }
}

} // namespace path_guard
