/*
 * Checks the text conversions: GUID text into the 16 bytes of a CLSID, and UTF-8 to UTF-16 and
 * back. The conversion tests follow the usual two-step use, a first call with no buffer to get the
 * size and a second one to fill it. Malformed input must fail as a whole, without being repaired
 * or partly stored.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/com/com.h"

namespace {

using namespace com;

TEST(ClsidFromString, FillsTheGuidInItsMemoryLayout) {
    CLSID id;
    ASSERT_EQ(CLSIDFromString(u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}", &id), S_OK);
    // The first three fields are stored low byte first, so 6AEDBD6D becomes 6D BD ED 6A and 3FB5
    // becomes B5 3F; the last eight bytes keep the order of the text.
    const std::uint8_t expected[16] = {0x6D, 0xBD, 0xED, 0x6A, 0xB5, 0x3F, 0x8A, 0x41,
                                       0x83, 0xA6, 0x7F, 0x45, 0x22, 0x9D, 0xC8, 0x72};
    static_assert(sizeof id == 16);
    EXPECT_EQ(std::memcmp(&id, expected, 16), 0);
    ASSERT_EQ(CLSIDFromString(u"{6aedbd6d-3fb5-418a-83a6-7f45229dc872}", &id), S_OK);
    EXPECT_EQ(std::memcmp(&id, expected, 16), 0);
}

TEST(ClsidFromString, MalformedTextIsRefusedAndLeavesTheGuidAlone) {
    // Faults sit at different places, from an empty text to a blank in place of the very last
    // digit, so a parser that stores fields as it goes would be caught by the marker in Data1.
    for (const char16_t* text :
         {u"", u"{", u"6AEDBD6D-3FB5-418A-83A6-7F45229DC872", u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC872",
          u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}x", u"{6AEDBD6D+3FB5-418A-83A6-7F45229DC872}",
          u"{6AEDBD6G-3FB5-418A-83A6-7F45229DC872}", u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC87 }"}) {
        CLSID id;
        id.Data1 = 42;
        EXPECT_EQ(CLSIDFromString(text, &id), CO_E_CLASSSTRING);
        EXPECT_EQ(id.Data1, 42u);
    }
    CLSID id;
    // Null pointers get a different code from malformed text.
    EXPECT_EQ(CLSIDFromString(nullptr, &id), E_INVALIDARG);
    EXPECT_EQ(CLSIDFromString(u"{6AEDBD6D-3FB5-418A-83A6-7F45229DC872}", nullptr), E_INVALIDARG);
}

// The wide text is given as a list of units because building the string from a literal would drop
// the final zero, which the counts include.
struct Conversion {
    const char* narrow;
    std::u16string wide;  // with the terminating zero
};

class MultiByte : public testing::TestWithParam<Conversion> {};

TEST_P(MultiByte, CountsThenConvertsWithTheTerminator) {
    const auto& [narrow, wide] = GetParam();
    // With a length of -1 the input runs to its zero, and the zero is counted: "abc" gives 4.
    const int n = MultiByteToWideChar(CP_ACP, 0, narrow, -1, nullptr, 0);
    ASSERT_EQ(n, int(wide.size()));
    std::u16string out(std::size_t(n), u'#');
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, narrow, -1, out.data(), n), n);
    EXPECT_EQ(out, wide);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, narrow, -1, out.data(), n), n);

    // And back.
    const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
    // Here bytes are counted: two Chinese characters take 6, plus 1 for the zero.
    ASSERT_EQ(bytes, int(std::strlen(narrow) + 1));
    std::string back(std::size_t(bytes), '#');
    // Starts as TRUE so that FALSE has to come from the call.
    win32::BOOL usedDefault = win32::TRUE;
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, wide.data(), -1, back.data(), bytes, nullptr, &usedDefault), bytes);
    EXPECT_STREQ(back.c_str(), narrow);
    EXPECT_EQ(usedDefault, win32::FALSE);
}

// The last text needs four bytes in UTF-8 and a surrogate pair in UTF-16, so its count is 3 with
// the zero.
INSTANTIATE_TEST_SUITE_P(Texts, MultiByte,
                         testing::Values(Conversion{"abc", {u'a', u'b', u'c', 0}}, Conversion{"", {0}},
                                         // Two units for six bytes: units are counted, not bytes.
                                         Conversion{"监管", {u'监', u'管', 0}},
                                         Conversion{"zqj作曲家", {u'z', u'q', u'j', u'作', u'曲', u'家', 0}},
                                         Conversion{"\xF0\x9F\x98\x80", {0xD83D, 0xDE00, 0}}));

// Six bytes cover the first two of three characters at three bytes each. No zero is added, so
// out[2] keeps its filler.
TEST(MultiByte, ExplicitLengthHasNoTerminator) {
    char16_t out[4] = {u'#', u'#', u'#', u'#'};
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "求生者", 6, nullptr, 0), 2);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "求生者", 6, out, 4), 2);
    EXPECT_EQ(out[0], u'求');
    EXPECT_EQ(out[1], u'生');
    EXPECT_EQ(out[2], u'#');
}

TEST(MultiByte, RefusesSmallBuffersBadTextAndBadArguments) {
    char16_t out[8];
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, out, 3), 0);  // no room for the zero
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "求", 2, out, 8), 0);     // cut inside a character
    // Ill-formed UTF-8 of several kinds: an overlong form, an encoded surrogate, a byte that
    // cannot occur, a stray continuation byte and a value above U+10FFFF.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xFF", "a\x80z", "\xF4\x90\x80\x80"})
        EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bad, -1, nullptr, 0), 0) << bad;
    EXPECT_EQ(MultiByteToWideChar(936, 0, "abc", -1, nullptr, 0), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, nullptr, -1, nullptr, 0), 0);
    // A length of 0 is an error, not an empty text, and -1 is the one negative length with a
    // meaning.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", 0, nullptr, 0), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -2, nullptr, 0), 0);
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "abc", -1, out, -1), 0);
    // A high surrogate followed by a letter has no UTF-8 form; the call fails instead of putting
    // in a substitute.
    const char16_t lone[] = {0xD800, u'a', 0};
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, lone, -1, nullptr, 0, nullptr, nullptr), 0);
}

}  // namespace
