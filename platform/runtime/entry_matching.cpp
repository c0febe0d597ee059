/*
 * Walks the list from the top and returns the index of the first entry that fits the text. Only A
 * to Z are folded, so bytes outside ASCII must match exactly.
 */
#include "platform/runtime/entry_matching.h"

namespace runtime::detail {
namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool beginsWith(std::string_view entry, std::string_view prefix) {
    if (prefix.size() > entry.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (asciiLower(entry[i]) != asciiLower(prefix[i])) return false;
    return true;
}

}  // namespace

std::optional<int> matchingEntry(const std::vector<std::string>& entries, std::string_view text) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Every string begins with the empty prefix, so without this split an empty text would
        // pick entry 0 whatever it holds.
        if (text.empty() ? entries[i].empty() : beginsWith(entries[i], text)) return int(i);
    }
    return std::nullopt;
}

}  // namespace runtime::detail
