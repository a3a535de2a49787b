// Telling whether a path that a style package names would leave the folder it belongs in.
#pragma once

#include <string>

namespace path_guard {

/// True for an absolute path and for one with a ".." component: either would reach outside
/// the folder that the path is meant to be relative to.
bool LeavesItsFolder(const std::string& path);

} // namespace path_guard
