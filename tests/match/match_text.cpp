/*
 * Splits text into UTF-8 characters and stray bytes, and makes the random input for the boxes. One
 * decoder decides what counts as a character: tokenizing cuts text with it, the typed and pasted
 * views filter those tokens, and the validity check stops at the first byte it rejects. The two
 * boundary functions look only at continuation bits, so they are sure to agree with the tokens
 * only on valid text. Random texts draw solely from the caller's generator.
 */
#include "match_text.h"

#include <array>

#include "forms/lists/character_lists.h"

namespace match_test {
namespace {

// Byte length of the character that starts at i, or 0 when none does. i must be below s.size(),
// since the lead byte is read unchecked.
std::size_t sequenceLength(const std::string& s, std::size_t i) {
    const auto* data = reinterpret_cast<const unsigned char*>(s.data());
    auto byte = [data](std::size_t k) { return data[k]; };
    const unsigned char c = byte(i);
    std::size_t length;
    // Smallest code point that needs this length; a smaller result is an overlong form.
    char32_t min;
    char32_t cp;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0) {
        length = 2, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, cp = c & 0x07;
    } else {
        return 0;
    }
    // Must come before the loop, so that a character cut off by the end of the text gives 0
    // instead of a read past the data.
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // C0 AF decodes to 0x2F, below the minimum of 0x80, and ED A0 80 to the surrogate 0xD800, so
    // both give 0.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

template <typename T>
const T& pick(std::mt19937& random, const std::vector<T>& from) {
    // The list must not be empty: size() - 1 would wrap round and the index could run past the
    // end.
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

const std::vector<std::string>& namePieces() {
    static const std::vector<std::string> pieces{
        "狼队", "Gr", "战队", "A", "z", "7", " ", "小明", "ü", "é", "😀", "-", "_", "队长", "Ω", "ｱ", "1", "Q"};
    return pieces;
}

// Control characters and bytes that start no character: every one is a fault
// a box must survive.
const std::vector<std::string>& badPieces() {
    static const std::vector<std::string> pieces{
        "\t", "\n", "\r", "\x01", "\x1b", "\x7f", "\x08",
        "\xff", "\xfe", "\x80", "\xbf", "\xc0\xaf", "\xe4\xb8", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc2\x85"};
    return pieces;
}

// The leading ASCII run of a list entry; empty when the entry starts with any other byte.
std::string codeOf(const std::string& entry) {
    std::size_t n = 0;
    while (n < entry.size() && static_cast<unsigned char>(entry[n]) < 0x80) ++n;
    return entry.substr(0, n);
}

}  // namespace

// The tokens joined together give the text back byte for byte. A rejected byte advances by just
// one, so a cut-off E4 B8 becomes two stray tokens and a valid character right after it is still
// found.
std::vector<Token> tokenize(const std::string& text) {
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceLength(text, i);
        if (n == 0) {
            tokens.push_back({text.substr(i, 1), false});
            ++i;
        } else {
            tokens.push_back({text.substr(i, n), true});
            i += n;
        }
    }
    return tokens;
}

// Looks at one-byte characters only: U+0085, stored as C2 85, has size 2 and does not count.
bool isControl(const std::string& character) {
    const auto c = static_cast<unsigned char>(character[0]);
    return character.size() == 1 && (c < 0x20 || c == 0x7F);
}

std::vector<std::string> typedCharacters(const std::string& text) {
    std::vector<std::string> out;
    for (const Token& t : tokenize(text))
        if (t.valid && !isControl(t.bytes) && t.bytes != std::string(1, '\0')) out.push_back(t.bytes);
    return out;
}

// For A, a tab and a cut-off E4 B8 this gives A and two U+FFFD, one for each stray byte;
// typedCharacters gives A alone.
std::vector<std::string> pastedCharacters(const std::string& text) {
    std::vector<std::string> out;
    for (const Token& t : tokenize(text)) {
        if (!t.valid)
            out.push_back("\xEF\xBF\xBD");
        else if (!isControl(t.bytes))
            out.push_back(t.bytes);
    }
    return out;
}

bool isValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        // ASCII runs are the common case; skip them without decoding.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const std::size_t n = sequenceLength(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

// at must not exceed text.size(). In "A狼" (4 bytes), 4 steps back over two continuation bytes to
// 1.
std::size_t previousBoundary(const std::string& text, std::size_t at) {
    if (at == 0) return 0;
    --at;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

std::size_t nextBoundary(const std::string& text, std::size_t at) {
    if (at >= text.size()) return text.size();
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

std::string randomText(std::mt19937& random, TextKind kind) {
    std::uniform_int_distribution<int> percent(0, 99);
    std::string out;
    switch (kind) {
    case TextKind::Name: {
        const int pieces = std::uniform_int_distribution<int>(1, 4)(random);
        for (int i = 0; i < pieces; ++i) out += pick(random, namePieces());
        break;
    }
    case TextKind::Code: {
        const auto& list = percent(random) < 50 ? forms::survivorList() : forms::hunterList();
        std::string code = codeOf(pick(random, list));
        // Keeps a random prefix of at least one character; an empty code is left alone because the
        // range 1 to 0 is not a valid one.
        if (!code.empty()) code.resize(std::uniform_int_distribution<std::size_t>(1, code.size())(random));
        if (percent(random) < 15)
            for (char& c : code) c = char(c - 'a' + 'A');
        if (percent(random) < 10) code += "q";  // matches nothing
        out = code;
        break;
    }
    // Pieces are joined as bytes, so neighbours can combine: E4 B8 followed by 80 is the valid
    // character U+4E00.
    case TextKind::Junk: {
        const int pieces = std::uniform_int_distribution<int>(1, 6)(random);
        for (int i = 0; i < pieces; ++i)
            out += percent(random) < 60 ? pick(random, badPieces()) : pick(random, namePieces());
        break;
    }
    case TextKind::Long: {
        static const std::array<std::string, 4> fill{"长", "W", "名字", "x"};
        // The limit is in bytes: 30,000 for the three-byte "长", 10,000 for "W", and 60,000 / 2 =
        // 30,000 for the two-character "名字", so each comes to 10,000 characters.
        const std::string& piece = fill[std::uniform_int_distribution<std::size_t>(0, fill.size() - 1)(random)];
        while (out.size() < 10000 * piece.size() / (piece.size() == 6 ? 2 : 1)) out += piece;
        break;
    }
    }
    return out;
}

}  // namespace match_test
