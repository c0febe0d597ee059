// A bitmap's header announces a colour table that the loader reserves memory for
// before it reads any: one that runs past the end of the file is no picture.

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/imaging/picture_decoder.h"
#include "tests/support/test_pictures.h"

namespace {

using testpictures::Bytes;

constexpr std::size_t ColoursUsedAt = 46;

void setColoursUsed(Bytes& bmp, std::uint32_t colours) {
    for (int i = 0; i < 4; ++i)
        bmp[ColoursUsedAt + i] = std::uint8_t(colours >> (8 * i));
}

TEST(BitmapHeader, AColourTableMustEndInsideTheFile) {
    Bytes bmp = testpictures::solidBmp(4, 2, 0x3264C8);
    ASSERT_GT(bmp.size(), ColoursUsedAt + 4);
    ASSERT_TRUE(imaging::decode(bmp));
    const std::uint32_t fits = std::uint32_t((bmp.size() - 54) / 4);
    struct Case {
        std::uint32_t colours;
        bool decodes;
    };
    for (const Case c : {Case{0, true}, Case{fits + 1, false}, Case{0xEF143944u, false}, Case{0xFFFFFFFFu, false}}) {
        setColoursUsed(bmp, c.colours);
        EXPECT_EQ(bool(imaging::decode(bmp)), c.decodes) << c.colours << " colours";
    }
}

}  // namespace
