// The manual score window: sixteen counter buttons in a 4x4 grid and the small-score
// reset. The counter buttons are stored as 按钮1 to 按钮16, row by row; adjustCounter
// goes by their captions, never by these names.

#include "forms/control_rows.h"
#include "forms/form_builders.h"
#include "forms/framed_window.h"
#include "score/score_handlers.h"

namespace forms {

using namespace rows;

runtime::FormDesc manualScoreForm() {
    runtime::FormDesc form = framedWindow("ManualScoreWindow", "手动控制", 598, 312);

    struct Row {
        int y;
        const char* figure;
    };
    constexpr Row gridRows[] = {{8, "胜"}, {80, "平"}, {144, "负"}, {208, "小比分"}};
    struct Column {
        int x;
        const char* team;
        const char* step;
    };
    constexpr Column gridColumns[] = {{8, "主场", "+1"}, {112, "主场", "-1"}, {248, "客场", "+1"}, {352, "客场", "-1"}};

    int number = 0;
    for (const Row& row : gridRows)
        for (const Column& column : gridColumns)
            form.controls.push_back(button("按钮" + std::to_string(++number), {column.x, row.y, 96, 48},
                                           std::string(column.team) + row.figure + column.step,
                                           score::adjustCounter));
    form.controls.push_back(button("小比分清零", {464, 80, 104, 64}, "小比分清零", score::resetSmallScores));
    return form;
}

}  // namespace forms
