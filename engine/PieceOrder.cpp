/*
 * Compares two names position by position. Where both names have a bracketed digit group at the
 * same point, the groups compare as numbers with leading zeros dropped; other bytes compare as
 * unsigned values. Sorting uses stable_sort with this comparison.
 */
#include "engine/PieceOrder.h"

#include <algorithm>

namespace {

// Length of the digits of a "[123]" group starting at pos, or 0 when there is none.
size_t BracketDigits(const std::string& text, size_t pos) {
    if (pos >= text.size() || text[pos] != '[')
        return 0;
    size_t end = pos + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    // Empty brackets or a missing "]" do not count, so "[12x" gives 0.
    if (end == pos + 1 || end >= text.size() || text[end] != ']')
        return 0;
    return end - pos - 1;
}

} // namespace

bool PieceOrderLess(const std::string& a, const std::string& b) {
    size_t i = 0;
    size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const size_t digitsA = BracketDigits(a, i);
        const size_t digitsB = BracketDigits(b, j);
        if (digitsA > 0 && digitsB > 0) {
            std::string numberA = a.substr(i + 1, digitsA);
            std::string numberB = b.substr(j + 1, digitsB);
            const auto trim = [](std::string& n) {
                // Leading zeros go, but one digit always stays: "000" becomes "0" and "007"
                // becomes "7".
                n.erase(0, std::min(n.find_first_not_of('0'), n.size() - 1));
            };
            trim(numberA);
            trim(numberB);
            // Among trimmed numbers, fewer digits means smaller, so "[9]" sorts before "[10]".
            // Equal lengths then compare as text, which matches numeric order.
            if (numberA.size() != numberB.size())
                return numberA.size() < numberB.size();
            if (numberA != numberB)
                return numberA < numberB;
            // Skips both groups with their brackets. The groups may differ in length, as "[01]"
            // does against "[1]".
            i += digitsA + 2;
            j += digitsB + 2;
            continue;
        }
        if (a[i] != b[j])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    // Once one name runs out, the one with fewer bytes left is smaller, so "a" sorts before
    // "a[1]".
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    return a < b; // equal numbers written differently ("[01]", "[1]") still order stably
}

void SortInPieceOrder(std::vector<std::string>& names) {
    std::stable_sort(names.begin(), names.end(), PieceOrderLess);
}
