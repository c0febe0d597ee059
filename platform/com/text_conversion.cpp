// Narrow text is UTF-8 here, both for CP_ACP and CP_UTF8. Malformed text (bad
// UTF-8, unpaired surrogates) converts to nothing rather than to something else.

#include <limits>
#include <string>

#include "platform/com/com.h"

namespace com {
namespace {

bool knownCodePage(UINT codePage) { return codePage == CP_ACP || codePage == CP_UTF8; }

// Length of the input in units: -1 means up to and including the terminating zero.
template <typename Char>
long long inputLength(const Char* text, int length) {
    // An explicit length is taken as it is, so zeros inside the text are converted like other
    // characters.
    if (length >= 0)
        return length;
    if (length != -1)
        return -1;
    long long n = 0;
    while (text[n] != 0)
        ++n;
    // The terminator is counted and so converted too: "ab" gives 3, and the output ends in a zero
    // of its own.
    return n + 1;
}

// Appends the code points of n bytes to out. One bad sequence fails the whole text; out may then
// hold the part before it, which the caller drops.
bool decodeUtf8(const char* text, long long n, std::u32string& out) {
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    for (long long i = 0; i < n;) {
        const unsigned char lead = s[i];
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            c = lead & 0x07;
        } else {
            // Refuses stray continuation bytes (80 to BF), C0 and C1, which could only begin
            // overlong forms, and F5 upwards, which would pass 10FFFF.
            return false;
        }
        // n - i counts the lead byte too, so a sequence cut off by the end of the input is refused
        // before any byte past it is read.
        if (n - i <= extra)
            return false;
        for (int k = 1; k <= extra; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
            c = c << 6 | (s[i + k] & 0x3F);
        }
        // Two-byte forms need no test here: the lowest lead allowed, C2, already gives 0x80.
        const bool overlong = (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000);
        if (overlong || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        out.push_back(c);
        i += extra + 1;
    }
    return true;
}

bool decodeUtf16(const char16_t* text, long long n, std::u32string& out) {
    for (long long i = 0; i < n; ++i) {
        const char16_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= n || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return false;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            out.push_back(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00));
            // Steps over the low half, which would otherwise be met again as an unpaired
            // surrogate.
            ++i;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return false;
        } else {
            out.push_back(unit);
        }
    }
    return true;
}

// Counts when capacity is 0; otherwise writes, or gives 0 when the output does not fit.
template <typename Char>
int deliver(const std::basic_string<Char>& converted, Char* out, int capacity) {
    if (converted.size() > std::size_t(std::numeric_limits<int>::max()))
        return 0;
    const int n = int(converted.size());
    if (capacity == 0)
        return n;
    // All or nothing: a buffer that is too small is left unwritten.
    if (out == nullptr || capacity < n)
        return 0;
    // Adds no terminator; there is one only if the input length included it.
    converted.copy(out, converted.size());
    return n;
}

}  // namespace

// Goes through code points, so the text is checked in full even when only counting. Callers can
// ask for the size with cchWideChar 0, then call again with a buffer. A result of 0 means failure,
// and an empty input length counts as one.
int MultiByteToWideChar(UINT codePage, DWORD, const char* text, int cbMultiByte, char16_t* wide, int cchWideChar) {
    if (!knownCodePage(codePage) || text == nullptr || cbMultiByte == 0 || cchWideChar < 0)
        return 0;
    const long long n = inputLength(text, cbMultiByte);
    std::u32string points;
    if (n < 0 || !decodeUtf8(text, n, points))
        return 0;
    std::u16string units;
    for (char32_t c : points) {
        if (c >= 0x10000) {
            // The reverse of the pairing in decodeUtf16: 0x1F600 less 0x10000 is 0xF600, whose
            // upper bits 0x3D and lower bits 0x200 give D83D DE00.
            units.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
            units.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            units.push_back(char16_t(c));
        }
    }
    return deliver(units, wide, cchWideChar);
}

int WideCharToMultiByte(UINT codePage, DWORD, const char16_t* wide, int cchWideChar, char* text, int cbMultiByte,
                        const char*, BOOL* usedDefault) {
    if (usedDefault)
        *usedDefault = win32::FALSE;  // UTF-8 holds every character
    if (!knownCodePage(codePage) || wide == nullptr || cchWideChar == 0 || cbMultiByte < 0)
        return 0;
    const long long n = inputLength(wide, cchWideChar);
    std::u32string points;
    if (n < 0 || !decodeUtf16(wide, n, points))
        return 0;
    std::string bytes;
    for (char32_t c : points) {
        if (c < 0x80) {
            bytes.push_back(char(c));
        } else if (c < 0x800) {
            bytes.push_back(char(0xC0 | (c >> 6)));
            bytes.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // The lead byte takes the top four bits and the others six each: 0x20AC becomes E2 82
            // AC.
            bytes.push_back(char(0xE0 | (c >> 12)));
            bytes.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(char(0x80 | (c & 0x3F)));
        } else {
            bytes.push_back(char(0xF0 | (c >> 18)));
            bytes.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            bytes.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            bytes.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return deliver(bytes, text, cbMultiByte);
}

}  // namespace com
