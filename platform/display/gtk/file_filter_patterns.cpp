/*
 * Works on text alone and keeps no state: filter text is cut at semicolons into trimmed patterns,
 * a pattern is rewritten letter by letter so that a glob matches both cases, and a requested
 * filter index is forced into range.
 */
#include "platform/display/gtk/file_filter_patterns.h"

namespace display::gtk {

namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::vector<std::string> splitFilterPatterns(std::string_view patterns) {
    std::vector<std::string> result;
    // The last part has no semicolon after it, so substr takes the rest and the loop ends before
    // remove_prefix could count from npos. "a; ;b" gives "a" and "b".
    while (true) {
        const std::size_t semicolon = patterns.find(';');
        const std::string_view part = trimmed(patterns.substr(0, semicolon));
        if (!part.empty()) result.emplace_back(part);
        if (semicolon == std::string_view::npos) break;
        patterns.remove_prefix(semicolon + 1);
    }
    if (result.empty()) result.emplace_back("*");
    return result;
}

std::string caseInsensitiveGlob(std::string_view pattern) {
    std::string glob;
    bool inClass = false;  // letters inside a [...] the user wrote stay as written
    for (char c : pattern) {
        if (!inClass && isAsciiLetter(c)) {
            glob += '[';
            glob += lower(c);
            glob += upper(c);
            glob += ']';
            continue;
        }
        // The brackets themselves are copied too: "[a-c]x" becomes "[a-c][xX]".
        if (c == '[') inClass = true;
        if (c == ']') inClass = false;
        glob += c;
    }
    return glob;
}

std::size_t initialFilterIndex(int requested, std::size_t filterCount) {
    // The sign is tested before the cast, which would turn -1 into a huge index. Without filters
    // the result is still 0.
    if (requested < 0 || std::size_t(requested) >= filterCount) return 0;
    return std::size_t(requested);
}

}  // namespace display::gtk
