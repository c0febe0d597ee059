// Long random sequences of round results, settlements, resets, manual corrections and
// side swaps against a small model of the counters. After every step each display
// shows the figure of the team now on its side. BP_SCORE_SEED replays a failing run.

#include <cstdlib>
#include <random>
#include <string>

#include "score_test_support.h"

namespace score_test {
namespace {

// What the counters must hold, computed apart from the code under test.
struct Model {
    // Index 0 is Home and 1 is Away in all four arrays, the same numbering as in the team helpers
    // and the correction table.
    std::int64_t small[2] = {0, 0};  // [0] Home, [1] Away
    std::int64_t wins[2] = {0, 0};
    std::int64_t draws[2] = {0, 0};
    std::int64_t losses[2] = {0, 0};
    bool homeOnSurvivor = true;

    int survivorTeam() const { return homeOnSurvivor ? 0 : 1; }
    // With Home on Hunter, the survivor side gives 1 (Away) and the hunter side gives 0 (Home); a
    // swap changes only this mapping and moves no counter.
    int teamOn(bool survivorSide) const { return survivorSide == homeOnSurvivor ? 0 : 1; }

    // The order is positional: both small scores, then wins, draws and losses for Home, then the
    // same for Away. The narrowing loses nothing here, as 400 steps of at most 5 points stay far
    // inside 32 bits.
    score::ScoreState state() const {
        return {std::int32_t(small[0]), std::int32_t(small[1]), std::int32_t(wins[0]),  std::int32_t(draws[0]),
                std::int32_t(losses[0]), std::int32_t(wins[1]), std::int32_t(draws[1]), std::int32_t(losses[1])};
    }
};

// Points are tied to the side played and not to a team; the step turns sides into teams through
// the model.
struct RoundRow {
    const char* caption;
    int survivorPoints;
    int hunterPoints;
};
constexpr RoundRow rounds[] = {{"四跑", 5, 0}, {"三跑", 3, 2}, {"平局", 2, 2}, {"三抓", 2, 3}, {"四抓", 0, 5}};

struct CorrectionRow {
    const char* caption;
    int team;
    // Letters of the counter itself: D is draws and L is losses. The displayed record uses the
    // same two letters the other way round.
    char figure;  // W, D, L, S
    int step;
};
constexpr CorrectionRow corrections[] = {
    {"主场胜+1", 0, 'W', 1},     {"主场胜-1", 0, 'W', -1},     {"主场平+1", 0, 'D', 1},
    {"主场平-1", 0, 'D', -1},    {"主场负+1", 0, 'L', 1},      {"主场负-1", 0, 'L', -1},
    {"主场小比分+1", 0, 'S', 1}, {"主场小比分-1", 0, 'S', -1}, {"客场胜+1", 1, 'W', 1},
    {"客场胜-1", 1, 'W', -1},    {"客场平+1", 1, 'D', 1},      {"客场平-1", 1, 'D', -1},
    {"客场负+1", 1, 'L', 1},     {"客场负-1", 1, 'L', -1},     {"客场小比分+1", 1, 'S', 1},
    {"客场小比分-1", 1, 'S', -1},
};

// Draws follow the L and losses follow the D. One win, no draws and two losses read "W1 L0 D2".
std::string record(const Model& m, int team) {
    return std::string("W").append(std::to_string(m.wins[team])).append(" L").append(std::to_string(m.draws[team]))
        .append(" D").append(std::to_string(m.losses[team]));
}

// Builds the full set of texts from the counters alone, without regard to earlier steps. Each
// small score appears twice, once in the side's score window and once in the ban-pick window.
Displays expectedDisplays(const Model& m) {
    Displays d;
    for (bool survivorSide : {true, false}) {
        const int t = m.teamOn(survivorSide);
        d[survivorSide ? Sss : Hss] = std::to_string(m.small[t]);
        d[survivorSide ? Sx : Hx] = std::to_string(m.small[t]);
        d[survivorSide ? Sws : Hws] = std::to_string(m.wins[t]);
        d[survivorSide ? Sls : Hls] = std::to_string(m.draws[t]);
        d[survivorSide ? Sds : Hds] = std::to_string(m.losses[t]);
        d[survivorSide ? Wlds : Wldh] = record(m, t);
    }
    return d;
}

class RandomScoreKeeping : public ScoreKeeping {
protected:
    // The desk's side swap: both captions and every side-bound score text exchanged.
    void swapSides() {
        model.homeOnSurvivor = !model.homeOnSurvivor;
        homeOnSurvivor(model.homeOnSurvivor);
        // All texts are read before the first write. Exchanging in place would overwrite a text
        // that its mirror display still needs, and both sides would end up alike.
        const Displays before = readDisplays();
        for (int i = 0; i < DisplayCount; ++i)
            rt::writeProperty(displayRefs[i], rt::Text, before[mirrorDisplay[i]]);
        drive::pump();
    }

    // Applies one random action to the model and to the program, and returns its caption for the
    // trace. Out of 100, rounds take 40, settlements 10, total resets 3, small-score resets 4,
    // corrections 33 and side swaps 10, so resets are rare enough for scores to build up.
    std::string step(std::mt19937& random) {
        const int kind = int(random() % 100);
        if (kind < 40) {
            const RoundRow& r = rounds[random() % std::size(rounds)];
            model.small[model.survivorTeam()] += r.survivorPoints;
            model.small[1 - model.survivorTeam()] += r.hunterPoints;
            panel(r.caption);
            return r.caption;
        }
        if (kind < 50) {
            // Codes the outcome from Home's view: 0 is a win, 1 a loss, 2 a draw. A draw is
            // counted for both teams.
            const int home = model.small[0] > model.small[1] ? 0 : model.small[0] < model.small[1] ? 1 : 2;
            if (home == 0) {
                ++model.wins[0];
                ++model.losses[1];
            } else if (home == 1) {
                ++model.losses[0];
                ++model.wins[1];
            } else {
                ++model.draws[0];
                ++model.draws[1];
            }
            model.small[0] = model.small[1] = 0;
            panel("大比分结算");
            return "大比分结算";
        }
        if (kind < 53) {
            // A total reset clears the counters but not the sides, so the side flag is carried
            // into the fresh model.
            model = Model{.homeOnSurvivor = model.homeOnSurvivor};
            panel("总清零");
            return "总清零";
        }
        if (kind < 57) {
            model.small[0] = model.small[1] = 0;
            manual("小比分清零");
            return "小比分清零";
        }
        if (kind < 90) {
            const CorrectionRow& c = corrections[random() % std::size(corrections)];
            // Picks the array for the figure, with S falling through to the small scores; the team
            // then indexes it.
            std::int64_t* figure = c.figure == 'W' ? model.wins : c.figure == 'D' ? model.draws
                                 : c.figure == 'L' ? model.losses : model.small;
            figure[c.team] += c.step;
            manual(c.caption);
            return c.caption;
        }
        swapSides();
        return "换边";
    }

    Model model;
};

TEST_F(RandomScoreKeeping, EveryDisplayFollowsTheTeamOnItsSide) {
    const char* given = std::getenv("BP_SCORE_SEED");
    // A given seed is read as a decimal number. The steps use the generator's raw output, whose
    // sequence the C++ standard fixes for a seed, so a replay makes the same choices.
    const unsigned seed = given ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    SCOPED_TRACE("BP_SCORE_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    std::string steps;
    for (int i = 0; i < 400; ++i) {
        // The caption is added before the checks, so a failure message ends with the step that
        // caused it.
        steps += step(random) + " ";
        // Counters are compared before displays, and ASSERT stops at the first mismatch: a wrong
        // counter is reported as such and not as a wrong text.
        ASSERT_EQ(score::scoreState(), model.state()) << "after " << steps;
        const Displays actual = readDisplays();
        ASSERT_EQ(actual, expectedDisplays(model)) << "after " << steps << "\nshown: " << describe(actual);
    }
}

}  // namespace
}  // namespace score_test
