#pragma once
// One placeholder picture for the sample folder: the entry's name on a rounded,
// semi-transparent card.

#include "tools/tool_drawing.h"

#include <string>
#include <string_view>

namespace tools {

struct EntryName {
    std::string code;     // "js1", "bb", or empty for a map
    std::string chinese;  // "祭司", "26号守卫", "红教堂"
};

// Splits a list entry into its pinyin code (with a clash digit) and its Chinese name.
EntryName splitEntry(std::string_view entry);

// hueDegrees picks the card's colour; keep it away from green, which is the key colour.
Canvas drawSampleCard(std::string_view entry, int width, int height, double hueDegrees);

}  // namespace tools
