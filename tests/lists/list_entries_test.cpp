// The fixed entries of the survivor, hunter and map lists.

#include "forms/lists/character_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

struct ListCase {
    const char* name;
    // A function, not a list, so the entries are fetched when a test runs and not while the cases
    // are being registered.
    const std::vector<std::string>& (*entries)();
    // Leaves out the empty entry at the end, so the list itself is one longer.
    std::size_t characters;
    const char* first;
    const char* lastNamed;
};

class ListShape : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListShape, HoldsItsEntriesAndEndsWithTheEmptyOne) {
    const ListCase& c = GetParam();
    const auto& list = c.entries();
    // Has to stop the test on a mismatch, since the indexing below relies on the size. With 39
    // characters the list holds 40 entries: the last named one is at 38 and the empty one at 39.
    ASSERT_EQ(list.size(), c.characters + 1);
    EXPECT_EQ(list.front(), c.first);
    EXPECT_EQ(list[c.characters - 1], c.lastNamed);
    EXPECT_EQ(list.back(), "");
    // Only the last entry is empty.
    EXPECT_EQ(std::count(list.begin(), list.end(), ""), 1);
}

TEST_P(ListShape, EveryEntryIsUniqueWithinItsList) {
    const auto& list = GetParam().entries();
    // A set drops duplicates, so a repeated entry makes it smaller than the list.
    std::set<std::string> seen(list.begin(), list.end());
    EXPECT_EQ(seen.size(), list.size());
}

INSTANTIATE_TEST_SUITE_P(Lists, ListShape,
                         ::testing::Values(ListCase{"survivor", forms::survivorList, 39, "zqj作曲家", "zss咒术师"},
                                           ListCase{"hunter", forms::hunterList, 25, "akg爱哭鬼", "zz蜘蛛"},
                                           ListCase{"map", forms::mapList, 8, "军工厂", "月亮河公园"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Compares the whole entry, code and name together, and counts from 0. An absent entry gives -1,
// which no real position can equal.
std::ptrdiff_t indexOf(const std::vector<std::string>& list, const std::string& entry) {
    auto it = std::find(list.begin(), list.end(), entry);
    return it == list.end() ? -1 : it - list.begin();
}

TEST(ListEntries, ClashingCodesCarryADigit) {
    EXPECT_EQ(indexOf(forms::survivorList(), "js1祭司"), 2);
    EXPECT_EQ(indexOf(forms::survivorList(), "js2教授"), 14);
}

// Looking each entry up in the other list as well shows that the shared code ys never brings the
// wrong character along.
TEST(ListEntries, TheSameCodeNamesDifferentCharactersInTheTwoLists) {
    EXPECT_EQ(indexOf(forms::survivorList(), "ys医生"), 36);
    EXPECT_EQ(indexOf(forms::hunterList(), "ys隐士"), 23);
    EXPECT_EQ(indexOf(forms::hunterList(), "ys医生"), -1);
    EXPECT_EQ(indexOf(forms::survivorList(), "ys隐士"), -1);
}

// Positions are checked as well as presence, so an entry inserted or removed earlier in a list
// fails here.
TEST(ListEntries, SpotEntriesStandAtTheirPlaces) {
    EXPECT_EQ(indexOf(forms::hunterList(), "bb26号守卫"), 1);
    EXPECT_EQ(indexOf(forms::hunterList(), "bs博士"), 3);
    EXPECT_EQ(indexOf(forms::survivorList(), "xlxj心理学家"), 27);
    EXPECT_EQ(indexOf(forms::mapList(), "里奥的回忆"), 3);
}

}  // namespace
