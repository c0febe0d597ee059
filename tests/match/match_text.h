#pragma once
// Texts an operator might produce, good and bad, and what a one-line box keeps of
// them: typed text loses invalid bytes, pasted text shows each as U+FFFD, and both
// lose control characters.

#include <random>
#include <string>
#include <vector>

namespace match_test {

// A text split into its valid characters and its stray bytes, in order.
struct Token {
    std::string bytes;
    bool valid = true;  // one whole character; otherwise one byte that starts none
};
std::vector<Token> tokenize(const std::string& text);

bool isControl(const std::string& character);  // below U+0020, or U+007F

// The characters a box inserts, one by one, for typed and for pasted text.
std::vector<std::string> typedCharacters(const std::string& text);
std::vector<std::string> pastedCharacters(const std::string& text);

bool isValidUtf8(const std::string& text);
std::size_t previousBoundary(const std::string& text, std::size_t at);
std::size_t nextBoundary(const std::string& text, std::size_t at);

enum class TextKind { Name, Code, Junk, Long };

// Operator text: names with Han, codes of the lists, control characters and
// stray bytes, or a text of about 10,000 characters.
std::string randomText(std::mt19937& random, TextKind kind);

}  // namespace match_test
