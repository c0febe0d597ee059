// The manual window: each of its sixteen buttons corrects one counter by one and
// rewrites the two displays of that counter's figure on the team's side. The button
// is recognised by its caption, which names team, figure and step; its stored name
// plays no part.

#include <array>
#include <string>
#include <string_view>

#include "platform/runtime/services.h"
#include "score/score_displays.h"
#include "score/score_handlers.h"
#include "score/score_state.h"

namespace score {

namespace {

struct CounterButton {
    std::string_view caption;
    Team team;
    Figure figure;
    std::int32_t step;
};

constexpr std::array<CounterButton, 16> counterButtons{{
    {"主场胜+1", Team::Home, Figure::Wins, +1},
    {"主场胜-1", Team::Home, Figure::Wins, -1},
    {"主场平+1", Team::Home, Figure::Draws, +1},
    {"主场平-1", Team::Home, Figure::Draws, -1},
    {"主场负+1", Team::Home, Figure::Losses, +1},
    {"主场负-1", Team::Home, Figure::Losses, -1},
    {"主场小比分+1", Team::Home, Figure::SmallScore, +1},
    {"主场小比分-1", Team::Home, Figure::SmallScore, -1},
    {"客场胜+1", Team::Away, Figure::Wins, +1},
    {"客场胜-1", Team::Away, Figure::Wins, -1},
    {"客场平+1", Team::Away, Figure::Draws, +1},
    {"客场平-1", Team::Away, Figure::Draws, -1},
    {"客场负+1", Team::Away, Figure::Losses, +1},
    {"客场负-1", Team::Away, Figure::Losses, -1},
    {"客场小比分+1", Team::Away, Figure::SmallScore, +1},
    {"客场小比分-1", Team::Away, Figure::SmallScore, -1},
}};

}  // namespace

void adjustCounter(const runtime::Event& event) {
    const std::string caption = runtime::readProperty({event.window, event.control}, runtime::Text);
    for (const CounterButton& button : counterButtons) {
        if (button.caption != caption)
            continue;
        std::int32_t& value = counter(button.team, button.figure);
        addTo(value, button.step);
        const Side side = sideOf(button.team);
        if (button.figure == Figure::SmallScore) {
            showSmallScore(side, value);
        } else {
            showFigure(side, button.figure, value);
            showRecord(side, button.team);
        }
        return;
    }
}

// Modal: returns when the operator has closed the window; nothing follows.
void openManualScoreWindow(const runtime::Event&) {
    runtime::loadWindow("ManualScoreWindow", runtime::Modal::Yes);
}

}  // namespace score
