/*
 * Checks the module's start-up data, its text conversion and the loader window's procedure. The
 * window tests put plain values or handles into window properties, then act on the window through
 * the headless display's input sink or DestroyWindow, and pump so that waiting messages arrive.
 * Results are read back as window positions or as counts of live images and memory blocks,
 * compared with counts taken at the start of the test. The frame dimension buffer is shared by the
 * whole module, so the test that releases it has to start the module again before it ends.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "picture/image_from_bytes.h"
#include "picture/picture_memory.h"
#include "picture/picture_module.h"
#include "picture/window_properties.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win32/cairo_bridge.h"
#include "tests/picture/picture_fixture.h"
#include "tests/support/test_pictures.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace key = picture::key;

class PictureModule : public picturetest::PictureTest {};

TEST_F(PictureModule, FrameDimensionIdHoldsTheTimeDimension) {
    const std::uint8_t expected[16] = {0x6D, 0xBD, 0xED, 0x6A, 0xB5, 0x3F, 0x8A, 0x41,
                                       0x83, 0xA6, 0x7F, 0x45, 0x22, 0x9D, 0xC8, 0x72};
    const std::uint8_t* id = picture::frameDimensionId();
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(Bytes(id, id + 16), Bytes(expected, expected + 16));
}

TEST_F(PictureModule, DecodingAfterTheIdIsReleasedStillWorks) {
    picture::releaseFrameDimensionId();
    // The second release finds the buffer already gone and must leave the pointer null.
    picture::releaseFrameDimensionId();
    EXPECT_EQ(picture::frameDimensionId(), nullptr);
    gdiplus::GpImage* image = picture::loadImageFromBytes(testpictures::twoFrameGifOwnPalettes());
    EXPECT_NE(image, nullptr);
    picture::disposePicture(image);
    picture::initPictureModule();  // a second start-up makes a fresh buffer
    ASSERT_NE(picture::frameDimensionId(), nullptr);
    EXPECT_EQ(picture::frameDimensionId()[0], 0x6D);
}

TEST(AnsiToWide, TwoBytesPerUtf16CodeUnitWithTheTerminatingZero) {
    // Each code unit is stored low byte first. The last case is U+20000: less 0x10000 it leaves
    // 0x10000, whose upper ten bits give 0xD840 and lower ten 0xDC00, hence 40 D8 00 DC.
    const std::pair<const char*, Bytes> cases[] = {
        {"abc", {0x61, 0x00, 0x62, 0x00, 0x63, 0x00, 0x00, 0x00}},
        {"", {0x00, 0x00}},
        {"中文", {0x2D, 0x4E, 0x87, 0x65, 0x00, 0x00}},  // 6 bytes of input, 2 code units
        {"𠀀", {0x40, 0xD8, 0x00, 0xDC, 0x00, 0x00}},  // a surrogate pair
    };
    for (const auto& [text, wide] : cases)
        EXPECT_EQ(picture::ansiToWide(text), wide) << text;
    // Null gives no bytes at all, whereas the empty text above still gives its two-byte
    // terminator.
    EXPECT_TRUE(picture::ansiToWide(nullptr).empty());
}

// A framed-less loader window of 200x150 at (100, 100).
class LoaderWindow : public picturetest::PictureTest {
protected:
    win32::HWND makeLoader() {
        win32::HWND w = win32::CreateWindowExA(0, picture::LoaderClassName, "loader", win32::WS_POPUP | win32::WS_VISIBLE,
                                               100, 100, 200, 150, nullptr, nullptr, nullptr, nullptr);
        pump();
        return w;
    }
    // Expects the window to start at (100, 100). Points are client coordinates, so once the window
    // has moved the release point must be shifted back by the same distance: moved by (30, 20), a
    // drag to (80, 70) is released at (50, 50). A window that stayed put gets the release at (80,
    // 70).
    void drag(win32::HWND w, int fromX, int fromY, int toX, int toY) {
        display::InputSink* sink = display::headless().sink();
        const display::NativeId native = win32::bridge::nativeWindow(w);
        sink->mouseMove(native, fromX, fromY, 0);
        sink->mouseButton(native, display::MouseButton::Left, true, fromX, fromY, display::ModLeftButton);
        pump();
        sink->mouseMove(native, toX, toY, display::ModLeftButton);
        pump();
        win32::RECT r;
        win32::GetWindowRect(w, &r);
        sink->mouseButton(native, display::MouseButton::Left, false, toX - int(r.left - 100), toY - int(r.top - 100), 0);
        pump();
    }
    static win32::POINT placeOf(win32::HWND w) {
        win32::RECT r;
        win32::GetWindowRect(w, &r);
        return {r.left, r.top};
    }
};

TEST_F(LoaderWindow, TheClassIsRegisteredWithItsProcedure) {
    win32::HWND w = makeLoader();
    ASSERT_TRUE(win32::IsWindow(w));
    // Nothing has been attached to this window, so the procedure can only come from the class.
    EXPECT_EQ(reinterpret_cast<win32::WNDPROC>(win32::GetWindowLongA(w, win32::GWL_WNDPROC)),
              &picture::loaderDialogProc);
}

TEST_F(LoaderWindow, HitMoveOneDragsTheWindowByItsClientArea) {
    win32::HWND w = makeLoader();
    picture::writeProperty(w, key::HitMove, 1);
    // The pointer travels 80 - 50 = 30 across and 70 - 50 = 20 down, which takes the window from
    // (100, 100) to (130, 120).
    drag(w, 50, 50, 80, 70);
    const win32::POINT moved = placeOf(w);
    EXPECT_EQ(moved.x, 130);
    EXPECT_EQ(moved.y, 120);
}

TEST_F(LoaderWindow, AnyOtherHitMoveValueDoesNotDrag) {
    // 2 and -1 show that the property is compared with exactly 1 and not merely tested for being
    // non-zero.
    for (std::intptr_t value : {0, 2, -1}) {
        win32::HWND w = makeLoader();
        picture::writeProperty(w, key::HitMove, value);
        drag(w, 50, 50, 80, 70);
        EXPECT_EQ(placeOf(w).x, 100) << value;
        EXPECT_EQ(placeOf(w).y, 100) << value;
        win32::DestroyWindow(w);
        pump();
    }
}

std::atomic<int> ticks{0};
// Never returns, so the counter can stop only when the thread is ended from outside.
win32::DWORD ticking(void*) {
    for (;;) {
        ++ticks;
        win32::Sleep(1);
    }
}

TEST_F(LoaderWindow, DestructionEndsTheThreadDisposesThePictureAndFreesTheBlock) {
    const std::size_t images = gdiplus::GdipImagesAlive();
    const std::size_t blocks = com::GlobalBlocksAlive();
    win32::HWND w = makeLoader();
    win32::HANDLE thread = win32::CreateThread(nullptr, 0, ticking, nullptr, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    picture::writeProperty(w, key::Thread, reinterpret_cast<std::intptr_t>(thread));
    picture::writeProperty(w, key::Image,
                           reinterpret_cast<std::intptr_t>(picture::loadImageFromBytes(testpictures::solidPng(4, 4, 0xFF0000FF))));
    picture::writeProperty(w, key::Stream, reinterpret_cast<std::intptr_t>(com::GlobalAlloc(com::GMEM_FIXED, 64)));
    ASSERT_EQ(gdiplus::GdipImagesAlive(), images + 1);
    // The 64-byte allocation is one of the two blocks. Both must be gone after destruction.
    ASSERT_EQ(com::GlobalBlocksAlive(), blocks + 2);
    // Without a first tick, a thread that had not yet run would look like one that was stopped.
    while (ticks.load() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    win32::DestroyWindow(w);
    pump();
    EXPECT_EQ(gdiplus::GdipImagesAlive(), images);
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
    // Gives a tick still under way time to land before the first reading. A living thread,
    // sleeping 1 ms per round, would then raise the counter within the next 50 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int stopped = ticks.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(ticks.load(), stopped);
}

TEST_F(LoaderWindow, DestructionWithoutPropertiesDoesOnlyTheDefault) {
    const std::size_t images = gdiplus::GdipImagesAlive();
    const std::size_t blocks = com::GlobalBlocksAlive();
    win32::HWND w = makeLoader();
    win32::DestroyWindow(w);
    pump();
    EXPECT_FALSE(win32::IsWindow(w));
    EXPECT_EQ(gdiplus::GdipImagesAlive(), images);
    EXPECT_EQ(com::GlobalBlocksAlive(), blocks);
}

}  // namespace
