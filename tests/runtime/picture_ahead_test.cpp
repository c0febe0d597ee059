// A picture decoded ahead is what the load that follows finds, and only while its
// bytes are those it read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/imaging/content_cache.h"
#include "platform/imaging/picture_decoder.h"
#include "platform/runtime/picture_ahead.h"
#include "platform/runtime/services.h"
#include "tests/support/test_pictures.h"

namespace {

namespace fs = std::filesystem;

// Tells sharing from decoding again by counting the decoded pictures alive. Tests compare with the
// count taken in SetUp, so pictures already held elsewhere do not matter.
class PictureAheadTest : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("bp_ahead_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        path = (dir / "kj空军.png").string();
        write(testpictures::softNoisePng(48, 40));
        before = imaging::detail::decodedPicturesAlive();
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const testpictures::Bytes& bytes) const {
        // The temporary stream truncates the old file and is closed at the end of the statement,
        // so the next read sees the complete new bytes.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    fs::path dir;
    std::string path;
    std::size_t before = 0;
};

TEST_F(PictureAheadTest, TheLoadThatFollowsSharesWhatWasDecodedAhead) {
    runtime::PictureAhead ahead(path);
    ahead.wait();
    EXPECT_EQ(imaging::detail::decodedPicturesAlive(), before + 1);
    const imaging::Pixels loaded = imaging::decode(runtime::readWholeFile(path));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.width(), 48);
    // Both the ahead object and loaded are alive, yet the count has grown by one: they share a
    // single decoded picture.
    EXPECT_EQ(imaging::detail::decodedPicturesAlive(), before + 1);
}

TEST_F(PictureAheadTest, AFileReplacedAfterwardsIsDecodedAnew) {
    runtime::PictureAhead ahead(path);
    ahead.wait();
    write(testpictures::softNoisePng(20, 10));
    const imaging::Pixels loaded = imaging::decode(runtime::readWholeFile(path));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded.width(), 20);
    // Two now: the 48 pixel wide picture still held by ahead and the 20 pixel wide one just
    // decoded.
    EXPECT_EQ(imaging::detail::decodedPicturesAlive(), before + 2);
}

TEST_F(PictureAheadTest, NothingIsKeptOnceItIsGoneOrWhenThereIsNoPicture) {
    { runtime::PictureAhead ahead(path); }
    // The object was destroyed without wait(), so its destructor must leave nothing behind even if
    // decoding had not finished.
    EXPECT_EQ(imaging::detail::decodedPicturesAlive(), before);
    runtime::PictureAhead missing((dir / "none.png").string());
    // This source file is text, and if its path does not resolve at run time the file is merely
    // missing; neither yields a picture.
    runtime::PictureAhead notAPicture(__FILE__);
    missing.wait();
    notAPicture.wait();
    EXPECT_EQ(imaging::detail::decodedPicturesAlive(), before);
}

}  // namespace
