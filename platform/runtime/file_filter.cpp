/*
 * Cuts the filter text at its bars, pairs the pieces into names and patterns, and turns a 1-based
 * choice into an index into those pairs.
 */
#include "platform/runtime/file_filter.h"

#include <string>

namespace runtime::detail {

std::vector<display::FileFilter> parseFileFilter(std::string_view filter) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // `<=` allows one more round after a final bar: "A|*.a|" gives "A", "*.a" and "", and the pair
    // loop drops that lone empty name.
    while (start <= filter.size()) {
        std::size_t bar = filter.find('|', start);
        if (bar == std::string_view::npos) bar = filter.size();
        parts.emplace_back(filter.substr(start, bar - start));
        start = bar + 1;
    }
    std::vector<display::FileFilter> filters;
    for (std::size_t i = 0; i < parts.size(); i += 2) {
        display::FileFilter f;
        f.name = parts[i];
        if (i + 1 < parts.size()) f.patterns = parts[i + 1];
        if (f.name.empty() && f.patterns.empty()) continue;
        filters.push_back(std::move(f));
    }
    return filters;
}

int initialFilterIndex(int oneBased, std::size_t filterCount) {
    // Also gives 0 when there are no filters at all.
    if (oneBased < 1 || std::size_t(oneBased) > filterCount) return 0;
    return oneBased - 1;
}

}  // namespace runtime::detail
