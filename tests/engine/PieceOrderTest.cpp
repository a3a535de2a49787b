// The linking order of the texts and pieces of a folder.
#include "engine/PieceOrder.h"

#include <gtest/gtest.h>

namespace {

// Worked order: byte order puts "A" before "a", a name without brackets precedes its pieces,
// bracket numbers compare as numbers (2 before 10), "a[01]" follows "a[0]", and the non-number
// "a[x]" comes after all numbered pieces.
TEST(PieceOrder, PiecesFollowTheirNumbers) {
    std::vector<std::string> names = {"b[0].txt",  "a[10].txt",      "a[2].txt",     "a[1].txt",
                                      "a[0].txt",  "a.txt",          "a[x].txt",     "A[3].txt",
                                      "a[01].txt", "a[0].b[10].txt", "a[0].b[9].txt"};
    SortInPieceOrder(names);
    const std::vector<std::string> expected = {
        "A[3].txt", "a.txt",    "a[0].b[9].txt", "a[0].b[10].txt", "a[0].txt", "a[01].txt",
        "a[1].txt", "a[2].txt", "a[10].txt",     "a[x].txt",       "b[0].txt"};
    EXPECT_EQ(names, expected);
}

// Asks more than a strict weak order: besides irreflexive and asymmetric, any two distinct names
// must be ordered, "a[1]" against "a[01]" and a number too long for any integer included.
TEST(PieceOrder, IsAStrictWeakOrder) {
    const std::vector<std::string> names = {
        "a[1].txt", "a[01].txt", "a[1]", "a[", "a[]", "", "a[999999999999999999999].txt",
        "a[2].txt"};
    for (const auto& a : names) {
        EXPECT_FALSE(PieceOrderLess(a, a)) << a;
        for (const auto& b : names) {
            if (PieceOrderLess(a, b)) {
                EXPECT_FALSE(PieceOrderLess(b, a)) << a << " " << b;
            }
            if (a != b) {
                EXPECT_TRUE(PieceOrderLess(a, b) || PieceOrderLess(b, a)) << a << " " << b;
            }
        }
    }
}

} // namespace
