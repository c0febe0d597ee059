// Number text, record text and the wrap-around of a counter.

#include <limits>

#include "score/score_state.h"
#include "score/score_text.h"

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();

// The arguments go in as wins, draws, losses, but the text shows draws behind the L and losses
// behind the D: 3, 1, 2 gives "W3 L1 D2".
TEST(ScoreText, RecordTextPutsDrawsAfterLAndLossesAfterD) {
    const struct {
        std::int32_t wins, draws, losses;
        const char* text;
    } rows[] = {
        {0, 0, 0, "W0 L0 D0"},
        {3, 1, 2, "W3 L1 D2"},
        {-1, 0, 0, "W-1 L0 D0"},
        {0, -12, 7, "W0 L-12 D7"},
        {Max, Min, 0, "W2147483647 L-2147483648 D0"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(score::recordText(row.wins, row.draws, row.losses), row.text);
}

// Min has no positive int32 counterpart, so a conversion that negated it first would fail on this
// value.
TEST(ScoreText, NumberTextIsPlainDecimal) {
    EXPECT_EQ(score::numberText(0), "0");
    EXPECT_EQ(score::numberText(25), "25");
    EXPECT_EQ(score::numberText(-1), "-1");
    EXPECT_EQ(score::numberText(Min), "-2147483648");
}

// The sum wraps modulo 2^32 rather than running into signed overflow, which C++ leaves undefined:
// Max - 2 plus 5 passes Max by three and lands on Min + 2.
TEST(ScoreState, AddingWrapsInsteadOfOverflowing) {
    const struct {
        std::int32_t from, step, to;
    } rows[] = {{Max, 1, Min}, {Min, -1, Max}, {Max - 2, 5, Min + 2}, {-1, 1, 0}, {0, -1, -1}};
    for (const auto& row : rows) {
        std::int32_t counter = row.from;
        score::addTo(counter, row.step);
        EXPECT_EQ(counter, row.to) << row.from << " + " << row.step;
    }
}

}  // namespace
