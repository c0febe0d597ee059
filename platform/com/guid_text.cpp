/*
 * Turns the braced text form of a GUID into its binary fields. CLSIDFromString checks length and
 * punctuation first, then reads each group of hex digits at its fixed offset. The fields gather in
 * a local that is copied out only at the end, so a failure leaves the caller's clsid untouched.
 */
#include "platform/com/com.h"

namespace com {
namespace {

int hexValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Reads `digits` hex digits at text[at]; false if any is not a hex digit.
bool readHex(LPCOLESTR text, int at, int digits, std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < digits; ++i) {
        const int v = hexValue(text[at + i]);
        if (v < 0)
            return false;
        // Each digit adds four bits: "1F" gives 1, then 1 << 4 | 15 = 31.
        value = value << 4 | std::uint64_t(v);
    }
    return true;
}

}  // namespace

HRESULT CLSIDFromString(LPCOLESTR text, CLSID* clsid) {
    if (text == nullptr || clsid == nullptr)
        return E_INVALIDARG;
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}": check the length first, so that
    // no character past a shorter text's terminator is read.
    constexpr int Length = 38;
    for (int i = 0; i < Length; ++i)
        if (text[i] == 0)
            return CO_E_CLASSSTRING;
    if (text[Length] != 0 || text[0] != u'{' || text[37] != u'}' || text[9] != u'-' || text[14] != u'-' ||
        text[19] != u'-' || text[24] != u'-')
        return CO_E_CLASSSTRING;

    CLSID parsed;
    std::uint64_t v = 0;
    if (!readHex(text, 1, 8, v))
        return CO_E_CLASSSTRING;
    parsed.Data1 = std::uint32_t(v);
    if (!readHex(text, 10, 4, v))
        return CO_E_CLASSSTRING;
    parsed.Data2 = std::uint16_t(v);
    if (!readHex(text, 15, 4, v))
        return CO_E_CLASSSTRING;
    parsed.Data3 = std::uint16_t(v);
    // Text offsets of the last eight bytes, two digits each. The step from 22 to 25 passes the
    // hyphen at 24.
    constexpr int ByteAt[8] = {20, 22, 25, 27, 29, 31, 33, 35};
    for (int i = 0; i < 8; ++i) {
        if (!readHex(text, ByteAt[i], 2, v))
            return CO_E_CLASSSTRING;
        parsed.Data4[i] = std::uint8_t(v);
    }
    *clsid = parsed;
    return S_OK;
}

}  // namespace com
