// The two path helpers of the engine.
#include "engine/PageMaker.h"

// Uses the last slash, so "a/b/c.txt" gives "c.txt", and a path ending in "/" gives an empty name.
std::string CPageMaker::FileNamePart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the slash, so the result joins a name by plain concatenation.
std::string CPageMaker::FolderPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
