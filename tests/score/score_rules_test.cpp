// Round results, settlement, resets and manual corrections: from a fresh panel, a
// few steps, then every counter and every score display.

#include <cctype>
#include <functional>
#include <utility>
#include <vector>

#include "score_test_support.h"

namespace score_test {
namespace {

// Declared early because the two types need each other: a case holds functions that take the
// fixture, and the fixture runs cases.
class ScoreRules;

// A row lists only what differs from a fresh panel. Omitted trailing counters are zero, so {5, 0}
// also demands that no win, draw or loss was counted.
struct ScoreCase {
    const char* what;
    bool homeOnSurvivor;
    std::vector<std::function<void(ScoreRules&)>> steps;
    score::ScoreState counters;  // small home, small away, home W D L, away W D L
    std::vector<std::pair<Display, const char*>> shown;  // every other display keeps its stored text
};

// GoogleTest finds this by its name and the argument's namespace, and then prints the row's
// description in place of the object's raw bytes.
void PrintTo(const ScoreCase& c, std::ostream* out) { *out << c.what; }

class ScoreRules : public ScoreKeeping {
public:
    // Sets the sides first, so a step that changes the captions overrides them. Expected texts
    // start from the stored ones and take the row's entries on top, which means a stray write to
    // an unlisted display fails the row too.
    void run(const ScoreCase& c) {
        homeOnSurvivor(c.homeOnSurvivor);
        for (const auto& step : c.steps)
            step(*this);
        EXPECT_EQ(score::scoreState(), c.counters);
        Displays expected = storedDisplays();
        for (const auto& [display, text] : c.shown)
            expected[display] = text;
        const Displays actual = readDisplays();
        // Goes through all displays without stopping at the first difference, and names the window
        // and control of each one that is wrong.
        for (int i = 0; i < DisplayCount; ++i)
            EXPECT_EQ(actual[i], expected[i])
                << displayRefs[i].window << " " << displayRefs[i].control << "\nall: " << describe(actual);
    }
    // The steps are lambdas outside the class, so they reach the panel, the manual window and the
    // captions through these public members.
    void click(std::string_view caption) { panel(caption); }
    void correct(std::string_view caption) { manual(caption); }
    void captions(std::string_view nowm, std::string_view nowk) { sideCaptions(nowm, nowk); }
};

// The step holds a view of the caption, not a copy. The tables pass string literals, which last
// for the whole program; a temporary string would be gone by the time the step runs.
auto P(std::string_view caption, int times = 1) {
    return [caption, times](ScoreRules& t) {
        for (int i = 0; i < times; ++i)
            t.click(caption);
    };
}
auto M(std::string_view caption, int times = 1) {
    return [caption, times](ScoreRules& t) {
        for (int i = 0; i < times; ++i)
            t.correct(caption);
    };
}
// Sets the two side captions independently, which allows pairs that a normal side choice never
// gives, such as both teams on the same side.
auto Captions(std::string_view nowm, std::string_view nowk) {
    return [nowm, nowk](ScoreRules& t) { t.captions(nowm, nowk); };
}

constexpr bool HomeSurvivor = true;
constexpr bool HomeHunter = false;

// Points go to the side and from there to the team: with Home on Hunter, "四跑" gives {0, 5} while
// the survivor displays show 5. In the rows with a trailing space, nowm matches neither side name,
// so Home is treated as the other side and Away gets the 5.
const ScoreCase roundResults[] = {
    {"four escaped, Home on Survivor", HomeSurvivor, {P("四跑")}, {5, 0}, {{Sss, "5"}, {Sx, "5"}}},
    {"four escaped, Home on Hunter", HomeHunter, {P("四跑")}, {0, 5}, {{Sss, "5"}, {Sx, "5"}}},
    {"three escaped after a side swap", HomeHunter, {P("三跑")}, {2, 3},
     {{Sss, "3"}, {Sx, "3"}, {Hss, "2"}, {Hx, "2"}}},
    {"four escaped then draw", HomeSurvivor, {P("四跑"), P("平局")}, {7, 2},
     {{Sss, "7"}, {Sx, "7"}, {Hss, "2"}, {Hx, "2"}}},
    {"draw with Home on Hunter", HomeHunter, {P("平局")}, {2, 2}, {{Sss, "2"}, {Sx, "2"}, {Hss, "2"}, {Hx, "2"}}},
    {"three caught, Home on Survivor", HomeSurvivor, {P("三抓")}, {2, 3},
     {{Sss, "2"}, {Sx, "2"}, {Hss, "3"}, {Hx, "3"}}},
    {"three caught, Home on Hunter", HomeHunter, {P("三抓")}, {3, 2}, {{Sss, "2"}, {Sx, "2"}, {Hss, "3"}, {Hx, "3"}}},
    {"four caught, Home on Survivor", HomeSurvivor, {P("四抓")}, {0, 5}, {{Hss, "5"}, {Hx, "5"}}},
    {"five four-caught have no ceiling", HomeHunter, {P("四抓", 5)}, {25, 0}, {{Hss, "25"}, {Hx, "25"}}},
    {"negative small score then four escaped", HomeSurvivor, {M("主场小比分-1"), P("四跑")}, {4, 0},
     {{Sss, "4"}, {Sx, "4"}}},
    // The caught results test nowm against "监管者", the escaped ones against "求生者".
    {"nowm compared as a whole text when escaped", HomeSurvivor, {Captions("求生者 ", "监管者"), P("四跑")}, {0, 5},
     {{Sss, "5"}, {Sx, "5"}}},
    {"nowm compared as a whole text when caught", HomeHunter, {Captions("监管者 ", "求生者"), P("四抓")}, {0, 5},
     {{Hss, "5"}, {Hx, "5"}}},
};

// Settling compares the small scores, books the result for both teams and clears them. In the row
// that settles twice, 5:0 counts a Home win and the remaining 0:0 counts a draw, giving {0, 0, 1,
// 1, 0, 0, 1, 1}. Cleared small scores are not listed as shown because zero matches the stored
// text.
const ScoreCase settlements[] = {
    {"Home 7 Away 2 on Survivor", HomeSurvivor, {P("四跑"), P("平局"), P("大比分结算")}, {0, 0, 1, 0, 0, 0, 0, 1},
     {{Sws, "1"}, {Wlds, "W1 L0 D0"}, {Hds, "1"}, {Wldh, "W0 L0 D1"}}},
    {"equal small scores are a draw", HomeSurvivor, {P("四跑"), P("四抓"), P("大比分结算")}, {0, 0, 0, 1, 0, 0, 1, 0},
     {{Sls, "1"}, {Wlds, "W0 L1 D0"}, {Hls, "1"}, {Wldh, "W0 L1 D0"}}},
    {"settling twice counts a 0:0 draw", HomeSurvivor, {P("四跑"), P("大比分结算", 2)}, {0, 0, 1, 1, 0, 0, 1, 1},
     {{Sws, "1"}, {Sls, "1"}, {Wlds, "W1 L1 D0"}, {Hls, "1"}, {Hds, "1"}, {Wldh, "W0 L1 D1"}}},
    {"the comparison is signed", HomeSurvivor, {M("主场小比分-1"), P("大比分结算")}, {0, 0, 0, 0, 1, 1, 0, 0},
     {{Sds, "1"}, {Wlds, "W0 L0 D1"}, {Hws, "1"}, {Wldh, "W1 L0 D0"}}},
    {"Home on Hunter gets the hunter displays", HomeHunter, {P("四跑"), P("大比分结算")}, {0, 0, 0, 0, 1, 1, 0, 0},
     {{Hds, "1"}, {Wldh, "W0 L0 D1"}, {Sws, "1"}, {Wlds, "W1 L0 D0"}}},
    {"total reset clears everything", HomeHunter,
     {P("四跑"), P("大比分结算"), P("三抓"), M("客场平+1"), P("总清零")}, {}, {}},
    {"small-score reset keeps the big score", HomeSurvivor,
     {P("四跑"), P("大比分结算"), P("三跑"), M("小比分清零")}, {0, 0, 1, 0, 0, 0, 0, 1},
     {{Sws, "1"}, {Wlds, "W1 L0 D0"}, {Hds, "1"}, {Wldh, "W0 L0 D1"}}},
};

// Corrections move one counter by one, with no floor at zero. In the last two rows both captions
// name the same side, so the side where the figure appears tells which caption the button has
// read.
const ScoreCase corrections[] = {
    {"home wins below zero", HomeSurvivor, {M("主场胜-1")}, {0, 0, -1}, {{Sws, "-1"}, {Wlds, "W-1 L0 D0"}}},
    {"away draw on Hunter", HomeSurvivor, {M("客场平+1")}, {0, 0, 0, 0, 0, 0, 1}, {{Hls, "1"}, {Wldh, "W0 L1 D0"}}},
    {"away loss on Survivor", HomeHunter, {M("客场胜+1", 2), M("客场负+1")}, {0, 0, 0, 0, 0, 2, 0, 1},
     {{Sws, "2"}, {Sds, "1"}, {Wlds, "W2 L0 D1"}}},
    {"home small score on Hunter", HomeHunter, {M("主场小比分+1")}, {1, 0}, {{Hss, "1"}, {Hx, "1"}}},
    {"away small score below zero", HomeSurvivor, {M("客场小比分-1")}, {0, -1}, {{Hss, "-1"}, {Hx, "-1"}}},
    {"plus one then minus one restores", HomeSurvivor, {M("主场负+1"), M("主场负-1")}, {}, {}},
    {"home losses on Survivor", HomeSurvivor, {M("主场负+1"), M("主场平+1"), M("主场胜+1")}, {0, 0, 1, 1, 1},
     {{Sws, "1"}, {Sls, "1"}, {Sds, "1"}, {Wlds, "W1 L1 D1"}}},
    // Each team's button reads its own caption: Away reads nowk, Home reads nowm.
    {"away button reads nowk", HomeSurvivor, {Captions("求生者", "求生者"), M("客场胜+1")}, {0, 0, 0, 0, 0, 1},
     {{Sws, "1"}, {Wlds, "W1 L0 D0"}}},
    {"home button reads nowm", HomeSurvivor, {Captions("监管者", "监管者"), M("主场平+1")}, {0, 0, 0, 1},
     {{Hls, "1"}, {Wldh, "W0 L1 D0"}}},
};

// Three otherwise empty fixtures, because each parameterised suite is tied to its own table and
// reports under its own name.
class RoundResults : public ScoreRules, public ::testing::WithParamInterface<ScoreCase> {};
class Settlement : public ScoreRules, public ::testing::WithParamInterface<ScoreCase> {};
class ManualCorrection : public ScoreRules, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(RoundResults, CountersAndDisplays) { run(GetParam()); }
TEST_P(Settlement, CountersAndDisplays) { run(GetParam()); }
TEST_P(ManualCorrection, CountersAndDisplays) { run(GetParam()); }

// GoogleTest accepts only letters, digits and underscores here, and names must be unique within a
// suite. "four escaped, Home on Survivor" becomes "four_escaped__Home_on_Survivor", so two
// descriptions that differ only in punctuation would collide.
std::string caseName(const ::testing::TestParamInfo<ScoreCase>& info) {
    std::string name;
    // The cast matters for non-ASCII text: a negative char passed to isalnum is undefined
    // behaviour.
    for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// A row added to a table becomes a test of its own with no other change, named after its
// description.
INSTANTIATE_TEST_SUITE_P(Cases, RoundResults, ::testing::ValuesIn(roundResults), caseName);
INSTANTIATE_TEST_SUITE_P(Cases, Settlement, ::testing::ValuesIn(settlements), caseName);
INSTANTIATE_TEST_SUITE_P(Cases, ManualCorrection, ::testing::ValuesIn(corrections), caseName);

}  // namespace
}  // namespace score_test
