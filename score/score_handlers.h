#pragma once
// Score keeping's event handlers, as the forms bind them.

#include "platform/runtime/form.h"

namespace ScorePanel {
void onCreated(const runtime::Event& event);
}

namespace score {

// Round results on the score panel.
void onFourEscaped(const runtime::Event& event);   // 四跑
void onThreeEscaped(const runtime::Event& event);  // 三跑
void onDraw(const runtime::Event& event);          // 平局
void onThreeCaught(const runtime::Event& event);   // 三抓
void onFourCaught(const runtime::Event& event);    // 四抓

// Settlement and resets.
void settleBigScore(const runtime::Event& event);         // 大比分结算
void resetAllScores(const runtime::Event& event);         // 总清零
void openManualScoreWindow(const runtime::Event& event);  // 打开手动控制面板
void resetSmallScores(const runtime::Event& event);       // 小比分清零 on the manual window

// The sixteen counter buttons of the manual window; the button's caption says which.
void adjustCounter(const runtime::Event& event);

}  // namespace score
