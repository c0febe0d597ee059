#pragma once
// Which list entry a typed text brings a list to.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::detail {

// A non-empty text: the first entry that begins with it, ASCII letters compared
// without case; nothing when none does. The empty text: the empty entry.
std::optional<int> matchingEntry(const std::vector<std::string>& entries, std::string_view text);

}  // namespace runtime::detail
