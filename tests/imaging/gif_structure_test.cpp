// GIFs are checked before gdk-pixbuf sees them: its loader meets some malformed ones
// with CRITICAL assertions and may still hand back a picture.

#include <glib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "platform/imaging/gif_structure.h"
#include "platform/imaging/picture_decoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A 2x2 GIF89a: a two-colour global table, one image at 0,0 over the whole screen.
Bytes wholeGif() {
    // The cases edit this 37-byte file at fixed offsets, so adding or removing a byte here means
    // moving the constants below.
    return {'G', 'I', 'F', '8', '9', 'a',
            2, 0, 2, 0, 0x80, 0, 0,                    // screen 2x2, global table of 2
            0xFF, 0, 0, 0, 0, 0xFF,                    // red, blue
            0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0,           // image 2x2 at 0,0
            2, 4, 0x04, 0x41, 0x10, 0x05, 0,           // LZW code size 2, one data block
            0x3B};
}
// Sizes and positions are two bytes, low byte first. Each offset names the low byte, and adding 1
// reaches the high one.
constexpr std::size_t ScreenWidthAt = 6, ScreenHeightAt = 8, ScreenPackedAt = 10;
// The image starts at 13 + 6 = 19, after the header, screen descriptor and two-colour table.
// Inserting an extension at ImageAt moves the image, so the later offsets no longer fit
// afterwards.
constexpr std::size_t ImageAt = 19, LeftAt = 20, TopAt = 22, WidthAt = 24, HeightAt = 26, ImagePackedAt = 28;
constexpr std::size_t CodeSizeAt = 29;

struct GifCase {
    const char* name;
    std::function<void(Bytes&)> change;
    bool sound;
    // GoogleTest prints a failing parameter with this; without it the report would be a dump of
    // raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const GifCase& c) { return out << c.name; }
};

// Each call starts from a fresh whole picture, so no case sees another's change.
Bytes made(const GifCase& c) {
    Bytes gif = wholeGif();
    c.change(gif);
    return gif;
}

// The packed byte 0x87 claims 2^(7+1) = 256 colours, or 768 bytes, far past the end of the file. A
// frame 2 wide at left 1 ends at 3, outside a screen of 2. Setting WidthAt + 1 to 2 makes the
// width 2 + 2 * 256 = 514. Cutting at CodeSizeAt + 4 leaves two of the four promised data bytes.
// An empty first block is accepted in a comment, but not in a graphic control extension.
const GifCase cases[] = {
    {"whole", [](Bytes&) {}, true},
    {"withoutTrailer", [](Bytes& g) { g.pop_back(); }, true},
    {"frameInsideALargerScreen", [](Bytes& g) { g[ScreenWidthAt] = 3, g[ScreenHeightAt] = 3, g[LeftAt] = 1, g[TopAt] = 1; },
     true},
    {"extensionFirst", [](Bytes& g) { g.insert(g.begin() + ImageAt, {0x21, 0xF9, 4, 0, 10, 0, 0, 0}); }, true},
    {"zeroScreenWidth", [](Bytes& g) { g[ScreenWidthAt] = 0; }, false},
    {"zeroScreenHeight", [](Bytes& g) { g[ScreenHeightAt] = 0; }, false},
    {"zeroFrameWidth", [](Bytes& g) { g[WidthAt] = 0; }, false},
    {"zeroFrameHeight", [](Bytes& g) { g[HeightAt] = 0; }, false},
    {"zeroHeightUnderAWideFrame", [](Bytes& g) { g[WidthAt + 1] = 2, g[HeightAt] = 0; }, false},
    {"frameRightOfTheScreen", [](Bytes& g) { g[LeftAt] = 1; }, false},
    {"frameBelowTheScreen", [](Bytes& g) { g[TopAt] = 1; }, false},
    {"frameFarOutside", [](Bytes& g) { g[LeftAt + 1] = 0xFF, g[TopAt + 1] = 0xFF; }, false},
    {"globalTableBeyondTheEnd", [](Bytes& g) { g[ScreenPackedAt] = 0x87; }, false},
    {"localTableBeyondTheEnd", [](Bytes& g) { g[ImagePackedAt] = 0x87; }, false},
    {"codeSizeOne", [](Bytes& g) { g[CodeSizeAt] = 1; }, false},
    {"codeSizeNine", [](Bytes& g) { g[CodeSizeAt] = 9; }, false},
    {"codeSizeTwelve", [](Bytes& g) { g[CodeSizeAt] = 12; }, false},
    {"imageDataCut", [](Bytes& g) { g.resize(CodeSizeAt + 4); }, false},
    {"imageDescriptorCut", [](Bytes& g) { g.resize(ImageAt + 6); }, false},
    {"extensionCut", [](Bytes& g) { g.resize(ImageAt), g.insert(g.end(), {0x21, 0xF9, 4, 0, 10}); }, false},
    {"unknownBlock", [](Bytes& g) { g[ImageAt] = 0x99; }, false},
    {"noImage", [](Bytes& g) { g.resize(ImageAt), g.insert(g.end(), {0x21, 0xF9, 4, 0, 10, 0, 0, 0, 0x3B}); }, false},
    {"screenDescriptorCut", [](Bytes& g) { g.resize(ScreenPackedAt); }, false},
    {"commentFirst", [](Bytes& g) { g.insert(g.begin() + ImageAt, {0x21, 0xFE, 0, 0x21, 0xFE, 2, 'h', 'i', 0}); }, true},
    {"emptyGraphicControlBlock", [](Bytes& g) { g.insert(g.begin() + ImageAt, {0x21, 0xF9, 0, 0x21, 0xF9, 4, 0, 10, 0, 0, 0}); },
     false},
    {"shortApplicationBlock", [](Bytes& g) { g.insert(g.begin() + ImageAt, {0x21, 0xFF, 3, 'N', 'E', 'T', 0}); }, false},
    {"wholeApplicationBlock",
     [](Bytes& g) {
         // The first block of an application extension has to be 11 bytes long, here NETSCAPE2.0.
         // A 3-byte block and the terminating zero follow.
         g.insert(g.begin() + ImageAt,
                  {0x21, 0xFF, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0});
     },
     true},
};

class GifStructure : public ::testing::TestWithParam<GifCase> {};

TEST_P(GifStructure, IsSoundOnlyWhenWhole) {
    EXPECT_EQ(imaging::detail::gifStructureIsSound(made(GetParam())), GetParam().sound);
}

INSTANTIATE_TEST_SUITE_P(, GifStructure, ::testing::ValuesIn(cases));

// Counts what the libraries below log at CRITICAL or as a warning while it lives.
class LogCounter {
public:
    // GLib's default handler is global to the process and gets this object as its data, so the
    // object has to stay at its address while installed.
    LogCounter() { previous_ = g_log_set_default_handler(count, this); }
    // GLib returned only the old function, not its data, so null goes back with it. Counters
    // should therefore follow one another, not nest.
    ~LogCounter() { g_log_set_default_handler(previous_, nullptr); }
    LogCounter(const LogCounter&) = delete;
    LogCounter& operator=(const LogCounter&) = delete;
    int complaints() const { return complaints_; }
    const std::string& last() const { return last_; }

private:
    static void count(const char* domain, GLogLevelFlags level, const char* message, gpointer self) {
        auto* counter = static_cast<LogCounter*>(self);
        // The level is a set of bits that can carry flags besides the severity, so it is masked,
        // not compared.
        if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
            ++counter->complaints_;
            // GLib passes a null domain for messages logged without one, and std::string must not
            // be built from null.
            counter->last_ = std::string(domain ? domain : "") + ": " + message;
        }
    }
    GLogFunc previous_;
    int complaints_ = 0;
    std::string last_;
};

TEST(GifDecode, SoundGifsDecodeAndOthersGiveNoPictureWithoutAComplaint) {
    for (const GifCase& c : cases) {
        // A new counter for each case, installed before decoding, ties a complaint to the file
        // that caused it.
        LogCounter log;
        const imaging::Pixels pixels = imaging::decode(made(c));
        EXPECT_EQ(log.complaints(), 0) << c.name << ": " << log.last();
        // Without its trailer the file passes the structure check, but whether it yields a picture
        // is left open here; only silence is required.
        if (c.sound && std::string(c.name) != "withoutTrailer") {
            ASSERT_TRUE(pixels) << c.name;
            // The picture takes the size of the screen, not of the frame: a 2x2 frame on a 3x3
            // screen gives width 3.
            EXPECT_EQ(pixels.width(), c.name == std::string("frameInsideALargerScreen") ? 3 : 2) << c.name;
        } else if (!c.sound) {
            EXPECT_FALSE(pixels) << c.name;
        }
    }
}

// Inputs that once brought gdk-pixbuf's loader to CRITICAL assertions.
TEST(GifDecode, FilesThatReachedCriticalsGiveNoPictureQuietly) {
    for (const char* name : {"zero_height_frame.gif", "empty_first_extension_block.gif"}) {
        std::ifstream in(std::string(BP_TEST_DATA_DIR) + "/gif/" + name, std::ios::binary);
        const Bytes gif{std::istreambuf_iterator<char>(in), {}};
        // A file that could not be opened reads as empty and would pass the refusals below. More
        // than 13 bytes means there is something after the header and screen descriptor.
        ASSERT_GT(gif.size(), 13u) << name;
        EXPECT_FALSE(imaging::detail::gifStructureIsSound(gif)) << name;
        LogCounter log;
        EXPECT_FALSE(imaging::decode(gif)) << name;
        EXPECT_EQ(log.complaints(), 0) << name << ": " << log.last();
    }
}

}  // namespace
