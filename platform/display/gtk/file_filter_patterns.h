#pragma once
// How a file-open dialog's filters become the file chooser's glob patterns.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace display::gtk {

// "*.png;*.jpg" -> {"*.png", "*.jpg"}, blanks around each trimmed, empty parts dropped.
// No pattern at all matches every file: {"*"}.
std::vector<std::string> splitFilterPatterns(std::string_view patterns);

// File names match filters regardless of case, as users of such dialogs expect:
// "*.png" -> "*.[pP][nN][gG]". Only ASCII letters are folded.
std::string caseInsensitiveGlob(std::string_view pattern);

// The filter to select first: the index when it names a filter, else the first.
std::size_t initialFilterIndex(int requested, std::size_t filterCount);

}  // namespace display::gtk
