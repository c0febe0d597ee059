#pragma once
// Row builders for the form tables: one call per control, in the order of a layout
// table, so that each form file reads like its table.

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/form.h"

namespace forms::rows {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

enum class Shown { No, Yes };

// The font every overlay and score-window text uses: GB2312, output precision 3,
// clip precision 2, quality 1; pitch-and-family 0x31 for "黑体", 0x22 for the YaHei faces.
runtime::Font overlayFont(std::string face, int height, int weight);

runtime::ControlDesc groupBox(std::string name, Rect place, std::string caption);
runtime::ControlDesc label(std::string name, Rect place, std::string caption);
runtime::ControlDesc editBox(std::string name, Rect place);
runtime::ControlDesc comboBox(std::string name, Rect place, const std::vector<std::string>& entries);
runtime::ControlDesc button(std::string name, Rect place, std::string caption, runtime::Handler onClick);
runtime::ControlDesc pictureBox(std::string name, Rect place, Shown shown = Shown::Yes);
runtime::ControlDesc fileDialog(std::string name);
runtime::ControlDesc transparentLabel(std::string name, Rect place, std::string caption, runtime::Font font,
                                      runtime::Align align, runtime::Color colour = runtime::Black);

// The same row, placed within a group box.
runtime::ControlDesc in(std::string groupBox, runtime::ControlDesc row);

}  // namespace forms::rows
