/*
 * Writes score texts into overlay labels and works out which side a team is on. The side is not
 * stored: sideOf reads the desk's caption at each call, so callers resolve it first and pass it
 * in. showBigScore takes its values from the counters, so these must be updated before it runs.
 */
#include "score/score_displays.h"

#include <string>

#include "platform/runtime/services.h"
#include "score/score_text.h"

namespace score {

namespace {

constexpr std::string_view controlDesk = "ControlDesk";
constexpr std::string_view banPick = "BanPickOverlay";

void write(std::string_view window, std::string_view control, std::string_view text) {
    runtime::writeProperty({window, control}, runtime::Text, text);
}

std::string_view figureLabel(Figure figure) {
    switch (figure) {
    case Figure::Wins: return "ws";
    case Figure::Draws: return "ls";
    case Figure::Losses: return "ds";
    case Figure::SmallScore: break;
    }
    // Reached for SmallScore, whose case leaves the switch.
    return "ss";
}

}  // namespace

Side otherSide(Side side) { return side == Side::Survivor ? Side::Hunter : Side::Survivor; }

bool sideCaptionReads(Team team, std::string_view literal) {
    const std::string_view label = team == Team::Home ? "nowm" : "nowk";
    return runtime::readProperty({controlDesk, label}, runtime::Text) == literal;
}

// Teams are tested independently, so two blank captions put both on Hunter; a caller that needs
// opposite sides takes otherSide of one result.
Side sideOf(Team team) { return sideCaptionReads(team, survivorCaption) ? Side::Survivor : Side::Hunter; }

std::string_view scoreOverlay(Side side) {
    return side == Side::Survivor ? "SurvivorScoreOverlay" : "HunterScoreOverlay";
}

void showSmallScore(Side side, std::int32_t value) {
    const std::string text = numberText(value);
    write(scoreOverlay(side), "ss", text);
    write(banPick, side == Side::Survivor ? "sx" : "hx", text);
}

void showFigure(Side side, Figure figure, std::int32_t value) {
    write(scoreOverlay(side), figureLabel(figure), numberText(value));
}

void showRecord(Side side, Team team) {
    write(banPick, side == Side::Survivor ? "wlds" : "wldh", recordText(team));
}

void showBigScore(Side side, Team team) {
    for (Figure figure : {Figure::Wins, Figure::Draws, Figure::Losses})
        showFigure(side, figure, counter(team, figure));
    showRecord(side, team);
}

// Leaves the counters alone; a caller must zero them itself, or the next award adds to the old
// value.
void showSmallScoresZero() {
    write("SurvivorScoreOverlay", "ss", "0");
    write("HunterScoreOverlay", "ss", "0");
    write(banPick, "sx", "0");
    write(banPick, "hx", "0");
}

}  // namespace score
