/*
 * Loads small forms and reads single pixels back to check what the runtime paints: backgrounds,
 * labels, button captions and picture boxes. Each test describes a form, registers it, loads its
 * window and then compares exact colours at chosen points or searches a rectangle for dark pixels,
 * which stand for text. Every form has its own name, and background pictures are static data,
 * because a registration outlives the test that made it and holds only a view of the bytes.
 */
#include <span>
#include <string>
#include <vector>

#include "platform/win32/gdi.h"
#include "platform/win32/window.h"
#include "tests/runtime/runtime_fixture.h"

namespace runtime_test {
namespace {

using runtime::ControlKind;
namespace t = runtime::testing;

constexpr win32::COLORREF GreenPixel = win32::RGB(0, 255, 0);

// An overlay background in miniature: the left half opaque blue, the right half transparent.
std::vector<std::uint8_t> halfBluePicture() {
    // The surface starts fully transparent and only the left 100 columns are filled, so the right
    // half keeps alpha 0 and lets the colour beneath show.
    return pngBytes(200, 100, [](cairo_t* cr) {
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_rectangle(cr, 0, 0, 100, 100);
        cairo_fill(cr);
    });
}

class Painting : public RuntimeTest {
protected:
    // A registered form keeps pointing at its picture, as the program's own forms
    // point at pictures that live as long as it does: later start-ups prepare it.
    static const std::vector<std::uint8_t>& picture() {
        // Built once on first use and kept until the program ends; a member vector would die with
        // each test's fixture while registered forms still point at it.
        static const std::vector<std::uint8_t> bytes = halfBluePicture();
        return bytes;
    }
    // A view without ownership, valid because the vector behind it is static and never changed.
    std::span<const std::uint8_t> background = picture();
};

TEST_F(Painting, BackgroundPictureIsStretchedOverTheColour) {
    auto f = form("PtOverlay", 400, 300, runtime::Frame::None);
    f.background = runtime::Green;
    f.backgroundPicture = background;
    runtime::registerForm(f);
    runtime::loadWindow("PtOverlay", runtime::Modal::No);
    // Stretched twice wide and three times high: blue up to x = 200, green beyond.
    EXPECT_EQ(t::pixel("PtOverlay", 10, 10), win32::RGB(0, 0, 255));
    // The samples at x = 190 and 210 stay clear of the edge at 200, where scaling may blend the
    // two halves.
    EXPECT_EQ(t::pixel("PtOverlay", 190, 290), win32::RGB(0, 0, 255));
    EXPECT_EQ(t::pixel("PtOverlay", 210, 10), GreenPixel);
    EXPECT_EQ(t::pixel("PtOverlay", 399, 299), GreenPixel);
}

TEST_F(Painting, UndecodableBackgroundShowsTheColour) {
    // Begins like a PNG but breaks off within the signature, so decoding fails. It is static for
    // the same reason as picture().
    static const std::uint8_t junk[] = {0x89, 'P', 'N', 'G', 0, 1, 2};
    auto f = form("PtJunk", 100, 100, runtime::Frame::None);
    f.background = runtime::Green;
    f.backgroundPicture = junk;
    runtime::registerForm(f);
    runtime::loadWindow("PtJunk", runtime::Modal::No);
    EXPECT_EQ(t::pixel("PtJunk", 50, 50), GreenPixel);
}

// The picture control invalidates the overlay without an erase and relies on it
// painting its whole background there.
TEST_F(Painting, RepaintWithoutEraseStillPaintsTheBackground) {
    auto f = form("PtNoErase", 400, 300, runtime::Frame::None);
    f.background = runtime::Green;
    f.backgroundPicture = background;
    runtime::registerForm(f);
    runtime::loadWindow("PtNoErase", runtime::Modal::No);
    // Finishes the first painting now, so that a paint still pending from loading cannot cover the
    // black and make the test pass by accident.
    t::pump();
    win32::HWND hwnd = runtime::windowHandle("PtNoErase");
    {
        win32::HDC dc = win32::GetDC(hwnd);
        win32::RECT all{0, 0, 400, 300};
        // Black is neither the background colour nor in the picture, so any spot the repaint
        // misses stays recognisable.
        win32::FillRect(dc, &all, win32::GetStockObject(win32::BLACK_BRUSH));
        win32::ReleaseDC(hwnd, dc);
    }
    win32::RECT area{150, 50, 250, 150};
    // FALSE asks for no erase. The area straddles x = 200, so the two samples inside it check both
    // the picture and the colour under its transparent half.
    win32::InvalidateRect(hwnd, &area, win32::FALSE);
    EXPECT_EQ(t::pixel("PtNoErase", 160, 60), win32::RGB(0, 0, 255));
    EXPECT_EQ(t::pixel("PtNoErase", 240, 140), GreenPixel);
}

TEST_F(Painting, TransparentLabelDrawsItsCaptionOverTheBackground) {
    auto f = form("PtLabel", 400, 300, runtime::Frame::None);
    f.background = runtime::Green;
    f.controls.push_back(control(ControlKind::TransparentLabel, "name", 20, 20, 200, 40, "选手一"));
    f.controls.back().font.face = "黑体";
    f.controls.back().font.height = 24;
    f.controls.back().font.weight = 700;
    f.controls.back().align = runtime::Align::Center;
    runtime::registerForm(f);
    runtime::loadWindow("PtLabel", runtime::Modal::No);
    // Green is not dark, since its green channel is 255, so a dark pixel here can only come from
    // the caption.
    EXPECT_TRUE(anyDark("PtLabel", 20, 20, 220, 60));
    EXPECT_EQ(t::pixel("PtLabel", 22, 22), GreenPixel);  // only the caption is drawn
    runtime::writeProperty({"PtLabel", "name"}, runtime::Text, "");
    EXPECT_FALSE(anyDark("PtLabel", 20, 20, 220, 60));  // the old caption's area was repainted
}

TEST_F(Painting, CaptionWiderThanItsBoxIsNotCut) {
    auto f = form("PtWide", 300, 200, runtime::Frame::None);
    f.background = runtime::White;
    // The box spans x = 50 to 97, wide enough for the single digit it starts with but not for
    // "100" at this font height.
    f.controls.push_back(control(ControlKind::TransparentLabel, "sx", 50, 20, 48, 64, "0"));
    f.controls.back().font.height = 56;
    f.controls.back().font.weight = 700;
    runtime::registerForm(f);
    runtime::loadWindow("PtWide", runtime::Modal::No);
    runtime::writeProperty({"PtWide", "sx"}, runtime::Text, "100");
    // The search starts at x = 100, past the right edge, so it finds only what is drawn outside
    // the box.
    EXPECT_TRUE(anyDark("PtWide", 100, 20, 200, 84));  // the digits beyond the box's right edge
}

TEST_F(Painting, LabelsLieBeneathChildWindows) {
    auto f = form("PtBeneath", 300, 200, runtime::Frame::None);
    f.background = runtime::Green;
    // The picture box covers the whole form and comes first in the list; the label added after it
    // must still end up hidden, so list order does not decide here.
    f.controls.push_back(control(ControlKind::PictureBox, "pic", 0, 0, 300, 200));
    f.controls.push_back(control(ControlKind::TransparentLabel, "tl", 10, 10, 200, 40, "文字文字"));
    runtime::registerForm(f);
    runtime::loadWindow("PtBeneath", runtime::Modal::No);
    EXPECT_FALSE(anyDark("PtBeneath", 10, 10, 210, 50));
}

TEST_F(Painting, ButtonCaptionWrapsOntoASecondLine) {
    auto f = form("PtButton", 300, 200);
    // The button covers x 10 to 81 and y 10 to 41. The row probe stays three pixels inside its
    // left and right edges, and the loop one pixel inside top and bottom, to keep the border out
    // of the count.
    f.controls.push_back(control(ControlKind::Button, "logo", 10, 10, 72, 32, "换主场队伍LOGO"));
    runtime::registerForm(f);
    runtime::loadWindow("PtButton", runtime::Modal::No);
    // Text in the upper and in the lower half, with a line between that has none.
    auto rowHasText = [](int y) { return anyDark("PtButton", 13, y, 79, y + 1); };
    int firstRow = -1, lastRow = -1;
    for (int y = 11; y < 41; ++y)
        if (rowHasText(y)) {
            // The first hit fixes firstRow and each later hit moves lastRow, so together they
            // enclose all rows with text.
            if (firstRow < 0) firstRow = y;
            lastRow = y;
        }
    ASSERT_GE(firstRow, 0);
    EXPECT_LT(firstRow, 22);
    EXPECT_GT(lastRow, 30);
    bool gap = false;
    // One empty row between the outermost text rows is enough to show that there are separate
    // lines.
    for (int y = firstRow; y <= lastRow; ++y) gap = gap || !rowHasText(y);
    EXPECT_TRUE(gap);
}

TEST_F(Painting, PictureBoxFitsItsPictureCentredAndIgnoresJunk) {
    auto f = form("PtPicture", 300, 200, runtime::Frame::None);
    f.background = runtime::White;
    f.controls.push_back(control(ControlKind::PictureBox, "logo", 0, 0, 100, 100));
    runtime::registerForm(f);
    runtime::loadWindow("PtPicture", runtime::Modal::No);
    // The scale is the smaller of 100/400 and 100/200, so 0.25, and the 50 rows left over are
    // split into 25 above and 25 below. Rows 10 and 90 therefore stay white.
    auto red = solidPng(400, 200, 1, 0, 0);
    runtime::writeProperty({"PtPicture", "logo"}, runtime::Picture, red);
    EXPECT_EQ(runtime::readProperty({"PtPicture", "logo"}, runtime::Picture), red);
    // 400x200 shrinks to 100x50, centred: rows 25 to 74.
    EXPECT_EQ(t::pixel("PtPicture", 50, 50), win32::RGB(255, 0, 0));
    EXPECT_EQ(t::pixel("PtPicture", 50, 10), win32::RGB(255, 255, 255));
    EXPECT_EQ(t::pixel("PtPicture", 50, 90), win32::RGB(255, 255, 255));
    runtime::PictureBytes junk{0x89, 'P', 'N', 'G', 1, 2, 3, 4, 5};
    runtime::writeProperty({"PtPicture", "logo"}, runtime::Picture, junk);
    // Bytes that cannot be decoded are still stored and read back unchanged; only the display is
    // empty, and the red picture from before must be gone.
    EXPECT_EQ(runtime::readProperty({"PtPicture", "logo"}, runtime::Picture), junk);
    EXPECT_EQ(t::pixel("PtPicture", 50, 50), win32::RGB(255, 255, 255));
}

}  // namespace
}  // namespace runtime_test
