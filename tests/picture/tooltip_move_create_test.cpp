/*
 * Checks the operations of a control object on a window it made itself: creation, moving with
 * optional values, and the tooltip. The fixture places the box in the parent and pumps, so each
 * test starts with everything painted. Hovering sends a mouse move to the parent's native window
 * and pumps, after which the tests read the tooltip window's visibility and rectangle. Since the
 * parent lies at the screen's origin, those screen coordinates can be compared directly with
 * places in the parent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "picture/png_picture_box.h"
#include "picture/procedures.h"
#include "picture/shared_tooltip.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win32/cairo_bridge.h"
#include "tests/picture/picture_fixture.h"

namespace {

using picturetest::background;

// A picture box made by create at (40, 30), 100x60, in a 400x300 parent at the screen's origin.
class Operations : public picturetest::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        parent = makeParent(400, 300);
        box = control.create(parent, 40, 30, 100, 60);
        pump();
    }
    // Only the top left corner is converted from screen to client coordinates; width and height
    // are carried over, since the conversion is a plain shift.
    win32::RECT placeInParent(win32::HWND w) const {
        win32::RECT r;
        win32::GetWindowRect(w, &r);
        win32::POINT p{r.left, r.top};
        win32::ScreenToClient(parent, &p);
        return {p.x, p.y, p.x + (r.right - r.left), p.y + (r.bottom - r.top)};
    }
    // The point is in the parent's client coordinates, also when it lies over a child.
    void hover(int x, int y) {
        display::headless().sink()->mouseMove(win32::bridge::nativeWindow(parent), x, y, 0);
        pump();
    }
    win32::HWND parent = nullptr;
    win32::HWND box = nullptr;
    picture::PngPictureBox control;
};

TEST_F(Operations, CreateGivesAVisiblePictureBoxWithoutPicture) {
    ASSERT_TRUE(win32::IsWindow(box));
    EXPECT_EQ(control.handle(), box);
    EXPECT_EQ(win32::GetParent(box), parent);
    EXPECT_TRUE(win32::IsWindowVisible(box));
    char text[64] = {};
    win32::GetWindowTextA(box, text, sizeof text);
    EXPECT_EQ(std::string(text), "Zelkor真彩控件.图片框");
    EXPECT_EQ(control.getProperty(picture::key::Type), 2);
    EXPECT_EQ(reinterpret_cast<win32::WNDPROC>(win32::GetWindowLongA(box, win32::GWL_WNDPROC)),
              &picture::pictureBoxProc);
    // All three columns lie inside the box, which spans x from 40 to 140, so a box without a
    // picture must let the parent's background show through.
    for (int x : {41, 100, 138})
        EXPECT_EQ(pixel(parent, x, 50), background(x, 400));
}

TEST_F(Operations, CreateInANonWindowLeavesTheObjectUnbound) {
    picture::PngPictureBox other;
    // The value stands for no existing window. Creation must fail with null and leave no handle
    // behind.
    EXPECT_EQ(other.create(reinterpret_cast<win32::HWND>(std::intptr_t(0x5555)), 0, 0, 10, 10), nullptr);
    EXPECT_EQ(other.handle(), nullptr);
}

// An absent value means keep the present one, which a plain int could not tell from a wanted 0.
// The expected rectangle is in the parent's client coordinates.
struct MoveCase {
    const char* name;
    std::optional<int> x, y, width, height;
    win32::RECT expected;
};

TEST_F(Operations, MoveTakesWhatIsGivenAndKeepsTheRest) {
    // A new position carries the old size along: x = 70 gives a right edge of 70 + 100 = 170. A
    // new size keeps the corner: 20x10 at (40, 30) ends at (60, 40).
    const MoveCase cases[] = {
        {"only x", 70, std::nullopt, std::nullopt, std::nullopt, {70, 30, 170, 90}},
        {"x given as 0", 0, std::nullopt, std::nullopt, std::nullopt, {0, 30, 100, 90}},
        {"only y", std::nullopt, 5, std::nullopt, std::nullopt, {40, 5, 140, 65}},
        {"only width and height", std::nullopt, std::nullopt, 20, 10, {40, 30, 60, 40}},
        {"only height", std::nullopt, std::nullopt, std::nullopt, 80, {40, 30, 140, 110}},
        {"everything", 1, 2, 3, 4, {1, 2, 4, 6}},
        {"nothing", std::nullopt, std::nullopt, std::nullopt, std::nullopt, {40, 30, 140, 90}},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the box back first, so each row starts from the same place and not from the result
        // of the row before.
        win32::SetWindowPos(box, nullptr, 40, 30, 100, 60, win32::SWP_NOZORDER);
        control.move(c.x, c.y, c.width, c.height);
        const win32::RECT r = placeInParent(box);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
    // Passing true as the fifth argument gives the same placement: the right edge is 10 + 50 = 60.
    control.move(10, 10, 50, 50, true);
    EXPECT_EQ(placeInParent(box).right, 60);
}

TEST_F(Operations, ToolTipIsAddedOnceThenOnlyItsTextChanges) {
    control.setToolTip("first", false);
    EXPECT_EQ(control.getProperty(picture::key::ToolTips), 1);
    win32::HWND tip = picture::sharedToolTip();
    ASSERT_TRUE(win32::IsWindow(tip));

    // (90, 60) is inside the box. Its middle is 40 + 100 / 2 = 90 and its bottom edge 30 + 60 =
    // 90, the two numbers checked below.
    hover(90, 60);
    ASSERT_TRUE(win32::IsWindowVisible(tip));
    win32::RECT shortTip;
    win32::GetWindowRect(tip, &shortTip);
    // Centred below the control: the centring of the first call.
    EXPECT_NEAR(double(shortTip.left + shortTip.right) / 2, 90.0, 1.0);
    EXPECT_EQ(shortTip.top, 90);
    // Leaves the box, so that the next hover enters it anew.
    hover(300, 250);

    // The same tool takes the new text: an empty text shows no tip at all.
    control.setToolTip("", true);
    EXPECT_EQ(picture::sharedToolTip(), tip);
    hover(60, 40);
    EXPECT_FALSE(win32::IsWindowVisible(tip));
    hover(300, 250);

    control.setToolTip("again", true);
    // The pointer is now at x = 60, away from the middle at 90, so a tip placed by the pointer
    // would not pass the centring check.
    hover(60, 40);
    ASSERT_TRUE(win32::IsWindowVisible(tip));
    win32::RECT again;
    win32::GetWindowRect(tip, &again);
    EXPECT_NEAR(double(again.left + again.right) / 2, 90.0, 1.0);  // still centred: atPointer plays no part
    EXPECT_EQ(again.top, 90);
}

// Without a second argument the tip starts at the pointer's x, 50, and somewhere below its y, 40.
// Centred placement would put its top at the box's lower edge, 90.
TEST_F(Operations, ToolTipAtThePointerIsNotCentred) {
    control.setToolTip("here");
    hover(50, 40);
    win32::HWND tip = picture::sharedToolTip();
    ASSERT_TRUE(win32::IsWindowVisible(tip));
    win32::RECT r;
    win32::GetWindowRect(tip, &r);
    EXPECT_EQ(r.left, 50);
    EXPECT_GT(r.top, 40);
}

TEST_F(Operations, TwoControlsShareOneToolTipWindow) {
    picture::PngPictureBox second;
    second.create(parent, 200, 30, 100, 60);
    control.setToolTip("one");
    win32::HWND tip = picture::sharedToolTip();
    second.setToolTip("two");
    EXPECT_EQ(picture::sharedToolTip(), tip);
    // This point lies only in the second box, which spans x from 200 to 300, so the shared window
    // must now serve that control and start at the pointer's x.
    hover(250, 50);
    EXPECT_TRUE(win32::IsWindowVisible(tip));
    win32::RECT r;
    win32::GetWindowRect(tip, &r);
    EXPECT_EQ(r.left, 250);
}

}  // namespace
