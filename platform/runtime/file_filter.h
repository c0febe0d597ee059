#pragma once
// A file dialog's filter text, "name|pattern|name|pattern", as chooser filters.

#include <string_view>
#include <vector>

#include "platform/display/display.h"

namespace runtime::detail {

// A name without a pattern after it matches every file.
std::vector<display::FileFilter> parseFileFilter(std::string_view filter);
// The 1-based index as an index into the filters; out of range selects the first.
int initialFilterIndex(int oneBased, std::size_t filterCount);

}  // namespace runtime::detail
