#pragma once
// Headless windows for the picture control's tests: a top-level parent that paints
// a known background over its whole client area, children, pumping and pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/win32/win32.h"

namespace picturetest {

// The parent's background: the left half blue, the right half green.
constexpr std::uint32_t LeftColour = 0x0000FF;
constexpr std::uint32_t RightColour = 0x00FF00;
// What the helper child windows paint.
constexpr std::uint32_t ChildColour = 0xFF00FF;
// What the parent's own procedure answers to notifications, commands and colour messages.
constexpr win32::LRESULT ParentAnswer = 77;

class PictureTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A frameless, visible top-level window with WS_CLIPCHILDREN, as the overlays are.
    win32::HWND makeParent(int width, int height);
    // A child of the runtime's kind: "Static" with WS_CLIPSIBLINGS.
    win32::HWND makeStatic(win32::HWND parent, int x, int y, int width, int height);
    // A child that paints ChildColour over its whole client area.
    win32::HWND makeSolidChild(win32::HWND parent, int x, int y, int width, int height);

    // Delivers every waiting message and paints what is damaged.
    static void pump();
    // 0xRRGGBB of the top-level surface at (x, y) in the top-level's client coordinates.
    static std::uint32_t pixel(win32::HWND topLevel, int x, int y);

public:
    static int parentPaints;  // WM_PAINT of any test parent
    // WM_NOTIFY, WM_COMMAND and WM_CTLCOLOR* that reached a parent's own procedure.
    static std::vector<win32::UINT> parentReceived;
};

// Whether two colours differ by at most tolerance in each channel.
bool near(std::uint32_t a, std::uint32_t b, int tolerance = 2);
// What the parent painted at x of a parent of that width.
inline std::uint32_t background(int x, int parentWidth) { return x < parentWidth / 2 ? LeftColour : RightColour; }

}  // namespace picturetest
