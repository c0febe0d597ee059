// The score panel: the five round results, the settlement, the total reset and the
// manual window. Its buttons are stored under their captions.

#include "forms/control_rows.h"
#include "forms/form_builders.h"
#include "forms/framed_window.h"
#include "score/score_handlers.h"

namespace forms {

using namespace rows;

runtime::FormDesc scorePanelForm() {
    runtime::FormDesc form = framedWindow("ScorePanel", "比分面板", 568, 268);
    form.onCreated = ScorePanel::onCreated;
    form.controls = {
        button("四跑", {24, 40, 128, 48}, "四跑", score::onFourEscaped),
        button("三跑", {24, 104, 128, 48}, "三跑", score::onThreeEscaped),
        button("平局", {160, 64, 104, 48}, "平局", score::onDraw),
        button("四抓", {272, 32, 120, 48}, "四抓", score::onFourCaught),
        button("三抓", {272, 104, 120, 56}, "三抓", score::onThreeCaught),
        button("大比分结算", {136, 176, 144, 40}, "大比分结算", score::settleBigScore),
        button("总清零", {416, 24, 112, 64}, "总清零", score::resetAllScores),
        button("打开手动控制面板", {416, 104, 112, 32}, "打开手动控制面板", score::openManualScoreWindow),
    };
    return form;
}

}  // namespace forms
