// The order in which the pages of a folder are linked.
#pragma once

#include <string>
#include <vector>

/// Byte order, except that a piece number in brackets ("a[10].txt") counts as a number, so
/// the pieces of one text stay in reading order past piece 9.
bool PieceOrderLess(const std::string& a, const std::string& b);

/// Sorts names by PieceOrderLess.
void SortInPieceOrder(std::vector<std::string>& names);
