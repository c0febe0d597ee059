/*
 * Turns score values into display strings: the team overload of the record text reads that team's
 * three counters and hands them to the overload that joins them through numberText.
 */
#include "score/score_text.h"

#include "platform/runtime/services.h"

namespace score {

std::string numberText(std::int32_t value) { return runtime::toText(value); }

std::string recordText(std::int32_t wins, std::int32_t draws, std::int32_t losses) {
    return std::string("W").append(numberText(wins)).append(" L").append(numberText(draws)).append(" D").append(numberText(losses));
}

std::string recordText(Team team) {
    return recordText(counter(team, Figure::Wins), counter(team, Figure::Draws), counter(team, Figure::Losses));
}

}  // namespace score
