#pragma once
// The match score: eight signed 32-bit counters, two small scores and each team's
// wins, draws and losses. Counters belong to a team; displays belong to a side.

#include <cstdint>

namespace score {

enum class Team { Home, Away };
enum class Figure { Wins, Draws, Losses, SmallScore };

struct ScoreState {
    std::int32_t homeSmallScore = 0;
    std::int32_t awaySmallScore = 0;
    std::int32_t homeWins = 0;
    std::int32_t homeDraws = 0;
    std::int32_t homeLosses = 0;
    std::int32_t awayWins = 0;
    std::int32_t awayDraws = 0;
    std::int32_t awayLosses = 0;
    friend bool operator==(const ScoreState&, const ScoreState&) = default;
};

// The program-wide counters; only score keeping changes them.
ScoreState& scoreState();

std::int32_t& counter(Team team, Figure figure);

// Adds the step with two's-complement wrap-around: no bound applies to a counter,
// and passing the 32-bit range wraps instead of being undefined.
void addTo(std::int32_t& counter, std::int32_t step);

// All eight to 0: the wins, draws and losses of Home, then of Away, then both small scores.
void zeroAllCounters();

// A new run of the program: every counter at 0 and the panel not yet opened.
void beginRun();
// Whether the score panel was opened before in this run; the first opening zeroes the
// counters, a later one must keep them.
bool panelOpenedBefore();
void notePanelOpened();

}  // namespace score
