// Picture bytes are shared, never copied on their way between controls, and never
// changed: a file read again is read anew, and bytes handed out keep what they held.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/win32/gdi.h"
#include "tests/runtime/runtime_fixture.h"

namespace runtime_test {
namespace {

namespace fs = std::filesystem;
using runtime::ControlKind;
namespace t = runtime::testing;

std::vector<std::uint8_t> randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> bytes(n);
    for (auto& b : bytes) b = std::uint8_t(random());
    return bytes;
}

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class PictureBytes : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        dir = fs::temp_directory_path() / ("bp_picture_bytes_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        auto f = form("PbPicture", 200, 100, runtime::Frame::None);
        f.background = runtime::White;
        f.controls.push_back(control(ControlKind::PictureBox, "left", 0, 0, 100, 100));
        f.controls.push_back(control(ControlKind::PictureBox, "right", 100, 0, 100, 100));
        runtime::registerForm(f);
        runtime::loadWindow("PbPicture", runtime::Modal::No);
    }
    void TearDown() override {
        fs::remove_all(dir);
        RuntimeTest::TearDown();
    }
    fs::path dir;
};

// Sizes around the pieces a read is made of, and one of several megabytes.
TEST_F(PictureBytes, AFileRewrittenInPlaceOrReplacedWithTheSameSizeReadsItsNewBytes) {
    for (std::size_t size : {std::size_t(1), std::size_t(4095), std::size_t(128 * 1024 + 1), std::size_t(3 << 20)}) {
        const fs::path file = dir / "picture.png";
        const auto first = randomBytes(size, 1);
        writeFile(file, first);
        const runtime::PictureBytes before = runtime::readWholeFile(file.string());
        ASSERT_EQ(before.size(), size);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), first.begin()));

        const auto second = randomBytes(size, 2);
        writeFile(file, second);  // the same file, the same size, other bytes
        const runtime::PictureBytes rewritten = runtime::readWholeFile(file.string());
        EXPECT_TRUE(std::equal(rewritten.begin(), rewritten.end(), second.begin(), second.end())) << size;

        const auto third = randomBytes(size, 3);
        writeFile(dir / "new.png", third);
        fs::rename(dir / "new.png", file);  // another file under the name
        const runtime::PictureBytes replaced = runtime::readWholeFile(file.string());
        EXPECT_TRUE(std::equal(replaced.begin(), replaced.end(), third.begin(), third.end())) << size;

        // What was read before still holds what the file held then.
        EXPECT_TRUE(std::equal(before.begin(), before.end(), first.begin(), first.end())) << size;
    }
}

TEST_F(PictureBytes, APictureFileReplacedBetweenLoadsShowsTheNewPicture) {
    const fs::path file = dir / "logo.png";
    auto red = solidPng(64, 64, 1, 0, 0);
    auto blue = solidPng(64, 64, 0, 0, 1);
    // Bytes after the end of a PNG change nothing of the picture: padded to one
    // size, only the content tells the two files apart.
    red.resize(std::max(red.size(), blue.size()), 0);
    blue.resize(red.size(), 0);
    writeFile(file, red);
    runtime::writeProperty({"PbPicture", "left"}, runtime::Picture, runtime::readWholeFile(file.string()));
    t::pump();
    EXPECT_EQ(t::pixel("PbPicture", 50, 50), win32::RGB(255, 0, 0));
    writeFile(file, blue);
    runtime::writeProperty({"PbPicture", "left"}, runtime::Picture, runtime::readWholeFile(file.string()));
    t::pump();
    EXPECT_EQ(t::pixel("PbPicture", 50, 50), win32::RGB(0, 0, 255));
}

TEST_F(PictureBytes, BytesPassedOnAreTheSameBytesAndOutliveWhoGaveThem) {
    const auto green = solidPng(40, 40, 0, 1, 0);
    {
        runtime::PictureBytes given = green;
        runtime::writeProperty({"PbPicture", "left"}, runtime::Picture, given);
    }
    const runtime::PictureBytes read = runtime::readProperty({"PbPicture", "left"}, runtime::Picture);
    EXPECT_EQ(read, runtime::PictureBytes(green));
    // Read twice, the property hands out the bytes it holds, not copies of them.
    EXPECT_EQ(runtime::readProperty({"PbPicture", "left"}, runtime::Picture).data(), read.data());
    runtime::writeProperty({"PbPicture", "right"}, runtime::Picture, read);
    // The first box lets its bytes go; the second still has them and its picture.
    runtime::writeProperty({"PbPicture", "left"}, runtime::Picture, runtime::PictureBytes{});
    t::pump();
    EXPECT_EQ(t::pixel("PbPicture", 50, 50), win32::RGB(255, 255, 255));
    EXPECT_EQ(t::pixel("PbPicture", 150, 50), win32::RGB(0, 255, 0));
    EXPECT_EQ(runtime::readProperty({"PbPicture", "right"}, runtime::Picture), runtime::PictureBytes(green));
    // The same content from other bytes shows the same.
    runtime::writeProperty({"PbPicture", "left"}, runtime::Picture, std::vector<std::uint8_t>(green));
    t::pump();
    EXPECT_EQ(t::pixel("PbPicture", 50, 50), win32::RGB(0, 255, 0));
}

TEST(PictureBytesValue, EqualByContentEmptyWithoutBytes) {
    const runtime::PictureBytes none;
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(none.begin(), none.end());
    EXPECT_EQ(none, runtime::PictureBytes(std::vector<std::uint8_t>{}));
    const runtime::PictureBytes abc{'a', 'b', 'c'};
    EXPECT_EQ(abc, (runtime::PictureBytes{'a', 'b', 'c'}));
    EXPECT_FALSE(abc == (runtime::PictureBytes{'a', 'b'}));
    EXPECT_FALSE(abc == (runtime::PictureBytes{'a', 'b', 'd'}));
    EXPECT_FALSE(abc == none);
    const auto none2 = runtime::PictureBytes::filledBy(8, [](std::uint8_t*) { return std::optional<std::size_t>(); });
    EXPECT_TRUE(none2.empty());
    const auto two = runtime::PictureBytes::filledBy(8, [](std::uint8_t* room) {
        room[0] = 'x';
        room[1] = 'y';
        return std::optional<std::size_t>(2);
    });
    EXPECT_EQ(two, (runtime::PictureBytes{'x', 'y'}));
}

}  // namespace
}  // namespace runtime_test
