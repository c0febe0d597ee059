/*
 * Checks what binding a picture control to a window does to that window and to its parent. Each
 * test builds child windows under a fresh parent, attaches controls, and then reads the results
 * straight from the windows: installed procedure, saved procedure, style bits, kind and text. The
 * original procedures have to be read before the first attach, because attaching replaces them.
 * Later tests cover refused handles, a window destroyed while bound, copies of a control, and the
 * style helpers on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "picture/png_picture_box.h"
#include "picture/procedures.h"
#include "picture/subclassing.h"
#include "tests/picture/picture_fixture.h"

namespace {

using picture::ControlKind;
using picture::PngPictureBox;
namespace key = picture::key;

win32::WNDPROC procedureOf(win32::HWND w) {
    return reinterpret_cast<win32::WNDPROC>(win32::GetWindowLongA(w, win32::GWL_WNDPROC));
}
// The procedure a window had before it was subclassed, kept as a property of the window itself;
// null when it was never subclassed.
win32::WNDPROC savedProcedureOf(win32::HWND w) {
    return reinterpret_cast<win32::WNDPROC>(picture::readProperty(w, key::WndProc));
}
// Text beyond 127 characters is cut off. The zeroed buffer makes a failed call read as empty text.
std::string textOf(win32::HWND w) {
    char buffer[128] = {};
    win32::GetWindowTextA(w, buffer, sizeof buffer);
    return buffer;
}

// Gives each test its own parent window, not yet subclassed, together with the procedure it
// started with.
class Attach : public picturetest::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        parent = makeParent(300, 200);
        // Read before any control is attached; afterwards the parent would report parentProc
        // instead.
        parentOriginal = procedureOf(parent);
    }
    win32::HWND parent = nullptr;
    win32::WNDPROC parentOriginal = nullptr;
};

TEST_F(Attach, PreparesTheWindowAndItsParent) {
    win32::HWND box = makeStatic(parent, 10, 10, 50, 50);
    const win32::WNDPROC boxOriginal = procedureOf(box);
    PngPictureBox control;
    control.attachPictureBox(box);

    EXPECT_EQ(control.handle(), box);
    EXPECT_EQ(control.windowHandle(), box);
    EXPECT_EQ(picture::controlKind(box), ControlKind::PictureBoxKind);
    EXPECT_EQ(textOf(box), picture::PictureBoxCaption);
    EXPECT_EQ(procedureOf(box), &picture::pictureBoxProc);
    EXPECT_EQ(savedProcedureOf(box), boxOriginal);
    EXPECT_EQ(procedureOf(parent), &picture::parentProc);
    EXPECT_EQ(savedProcedureOf(parent), parentOriginal);
    // Clearing and setting are both checked on the box: WS_CLIPSIBLINGS must be gone and
    // WS_EX_TRANSPARENT present.
    EXPECT_EQ(win32::GetWindowLongA(box, win32::GWL_STYLE) & win32::WS_CLIPSIBLINGS, 0);
    EXPECT_NE(win32::GetWindowLongA(box, win32::GWL_EXSTYLE) & win32::WS_EX_TRANSPARENT, 0);
    EXPECT_EQ(win32::GetWindowLongA(parent, win32::GWL_STYLE) & win32::WS_CLIPCHILDREN, 0);
    // The parent is subclassed but does not become a control, so its kind stays None.
    EXPECT_EQ(picture::controlKind(parent), ControlKind::None);
}

TEST_F(Attach, TwoControlsUnderOneParentSubclassItOnce) {
    PngPictureBox first, second;
    first.attachPictureBox(makeStatic(parent, 10, 10, 50, 50));
    second.attachPictureBox(makeStatic(parent, 70, 10, 50, 50));
    EXPECT_EQ(procedureOf(parent), &picture::parentProc);
    // Subclassing the parent again would save parentProc as its own predecessor, and the original
    // procedure would be lost.
    EXPECT_EQ(savedProcedureOf(parent), parentOriginal);
}

TEST_F(Attach, TheSameWindowTwiceChangesNoStyleAgainButRewritesKindAndText) {
    win32::HWND box = makeStatic(parent, 10, 10, 50, 50);
    const win32::WNDPROC boxOriginal = procedureOf(box);
    PngPictureBox control;
    control.attachPictureBox(box);
    // Taken after the first attach, so the comparisons at the end show whether the second one
    // altered any style.
    const win32::LONG style = win32::GetWindowLongA(box, win32::GWL_STYLE);
    const win32::LONG exStyle = win32::GetWindowLongA(box, win32::GWL_EXSTYLE);
    const win32::LONG parentStyle = win32::GetWindowLongA(parent, win32::GWL_STYLE);

    // Each of the three style changes of an attach finds nothing to do now.
    EXPECT_FALSE(picture::changeStyle(box, win32::WS_CLIPSIBLINGS));
    // The arguments are the bits to clear, then the bits to set; false means that the style
    // already was as asked.
    EXPECT_FALSE(picture::changeExStyle(box, 0, win32::WS_EX_TRANSPARENT));
    EXPECT_FALSE(picture::changeStyle(parent, win32::WS_CLIPCHILDREN));

    // Spoils the kind and the text, so that the checks below pass only if the second attach writes
    // both again.
    control.setProperty(key::Type, 0);
    win32::SetWindowTextA(box, "other");
    control.attachPictureBox(box);
    EXPECT_EQ(control.handle(), box);
    EXPECT_EQ(picture::controlKind(box), ControlKind::PictureBoxKind);
    EXPECT_EQ(textOf(box), picture::PictureBoxCaption);
    EXPECT_EQ(savedProcedureOf(box), boxOriginal);  // not the picture-box procedure itself
    EXPECT_EQ(win32::GetWindowLongA(box, win32::GWL_STYLE), style);
    EXPECT_EQ(win32::GetWindowLongA(box, win32::GWL_EXSTYLE), exStyle);
    EXPECT_EQ(win32::GetWindowLongA(parent, win32::GWL_STYLE), parentStyle);
}

// The middle window plays both roles, parent of one control and picture box of another. The role
// it got first decides its procedure, while the second attach still sets its kind.
TEST_F(Attach, AWindowSubclassedAsParentKeepsParentProcWhenAttachedItself) {
    win32::HWND middle = makeStatic(parent, 10, 10, 200, 150);
    PngPictureBox inner, outer;
    inner.attachPictureBox(makeStatic(middle, 5, 5, 50, 50));
    // Without this starting state the rest would prove nothing, hence an assertion that ends the
    // test.
    ASSERT_EQ(procedureOf(middle), &picture::parentProc);

    outer.attachPictureBox(middle);
    EXPECT_EQ(procedureOf(middle), &picture::parentProc);
    EXPECT_EQ(picture::controlKind(middle), ControlKind::PictureBoxKind);
}

TEST_F(Attach, AParentThatIsAControlKeepsItsProcedure) {
    win32::HWND holder = makeStatic(parent, 10, 10, 200, 150);
    const win32::WNDPROC holderOriginal = procedureOf(holder);
    // Marks the holder as a control through the property alone. No attach takes place, so its
    // procedure is still the original one.
    picture::writeProperty(holder, key::Type, std::intptr_t(ControlKind::TextBoxKind));
    PngPictureBox control;
    control.attachPictureBox(makeStatic(holder, 5, 5, 50, 50));
    EXPECT_EQ(procedureOf(holder), holderOriginal);
    // No saved procedure shows that the holder was never subclassed, not that it was subclassed
    // and then restored.
    EXPECT_EQ(savedProcedureOf(holder), nullptr);
}

// The first call wins: the second neither installs its procedure nor overwrites the saved one.
TEST_F(Attach, SubclassingHappensOnceWhateverProcedureIsAsked) {
    win32::HWND w = makeStatic(parent, 10, 10, 50, 50);
    const win32::WNDPROC original = procedureOf(w);
    picture::subclassWindow(w, picture::parentProc);
    picture::subclassWindow(w, picture::pictureBoxProc);
    EXPECT_EQ(procedureOf(w), &picture::parentProc);
    EXPECT_EQ(savedProcedureOf(w), original);
}

TEST_F(Attach, ANonWindowIsRefusedAndChangesNothing) {
    win32::HWND box = makeStatic(parent, 10, 10, 50, 50);
    PngPictureBox control;
    control.attachPictureBox(box);
    win32::HWND gone = makeStatic(parent, 70, 10, 50, 50);
    win32::DestroyWindow(gone);
    const auto madeUp = reinterpret_cast<win32::HWND>(std::intptr_t(0x7777777));
    // The cast gives all three elements the same type; a bare nullptr would keep the list's type
    // from being deduced.
    for (win32::HWND bad : {gone, madeUp, static_cast<win32::HWND>(nullptr)}) {
        EXPECT_FALSE(control.attachWindow(bad));
        control.attachPictureBox(bad);
        // A refused handle must not unbind the control either: it stays on the box it had before.
        EXPECT_EQ(control.handle(), box);
    }
}

TEST_F(Attach, AliveOnlyWhileBoundToAWindow) {
    PngPictureBox control;
    EXPECT_EQ(control.handle(), nullptr);
    EXPECT_EQ(control.windowHandle(), nullptr);
    EXPECT_FALSE(control.isAlive());
    win32::HWND box = makeStatic(parent, 10, 10, 50, 50);
    control.attachPictureBox(box);
    EXPECT_TRUE(control.isAlive());
    win32::DestroyWindow(box);
    EXPECT_FALSE(control.isAlive());
    // The handle keeps its old value after the window is gone, so a null test on it cannot replace
    // isAlive().
    EXPECT_EQ(control.handle(), box);
    // Operations on the stale handle do nothing.
    control.refresh();
    control.setDrawMode(picture::DrawMode::FitCenter);
    // Still 0 although FitCenter was just set: with the window gone, the mode was not stored.
    EXPECT_EQ(control.getProperty(key::BackType), 0);
    EXPECT_EQ(control.send(win32::WM_PAINT, 0, 0), 0);
    control.move(1, 2, 3, 4);
    control.setToolTip("tip");
    pump();
}

TEST_F(Attach, CopyIsBoundToTheSameWindowAndDestroyLeavesTheWindowAlone) {
    win32::HWND box = makeStatic(parent, 10, 10, 50, 50);
    auto control = std::make_unique<PngPictureBox>();
    control->attachPictureBox(box);
    control->setDrawMode(picture::DrawMode::FitCenter);
    const std::unique_ptr<PngPictureBox> copy = control->copy();
    EXPECT_EQ(copy->handle(), box);
    // Destroys the first control while the copy is still bound; the window, its procedure and its
    // kind must all outlast it.
    control.reset();
    EXPECT_TRUE(win32::IsWindow(box));
    EXPECT_EQ(procedureOf(box), &picture::pictureBoxProc);
    // 2 is the value that FitCenter, set through the first control, left under BackType.
    EXPECT_EQ(copy->getProperty(key::BackType), 2);
    EXPECT_EQ(picture::controlKind(box), ControlKind::PictureBoxKind);
}

TEST_F(Attach, SendAndPropertiesReachTheBoundWindow) {
    PngPictureBox control;
    control.attachPictureBox(makeStatic(parent, 10, 10, 50, 50));
    EXPECT_NE(control.setProperty("PngControl_TextColor", 0x123456), 0);
    EXPECT_EQ(control.getProperty("PngControl_TextColor"), 0x123456);
    // A missing property reads as 0, so it cannot be told apart from one that holds 0.
    EXPECT_EQ(control.getProperty("absent"), 0);
    EXPECT_EQ(control.send(win32::WM_ERASEBKGND, 0, 0), 1);  // the picture box never erases
    EXPECT_EQ(control.sendToWindow(win32::WM_ERASEBKGND, 0, 0), 1);
}

// One call of a style helper. The expected result is before without the clear bits, plus the set
// bits, and changed says whether that differs from before: 0x1 with clear 0x1 and set 0x4 gives
// 0x4, a change.
struct StyleCase {
    const char* name;
    win32::LONG before, clear, set;
    bool changed;
    win32::LONG after;
};

TEST_F(Attach, ChangeStyleReportsWhetherAnythingChanged) {
    const StyleCase cases[] = {
        {"clear a bit that is set", 0x3, 0x1, 0, true, 0x2},
        {"clear a bit that is not set", 0x2, 0x1, 0, false, 0x2},
        {"set a bit that is set", 0x2, 0, 0x2, false, 0x2},
        {"clear and set at once", 0x1, 0x1, 0x4, true, 0x4},
        {"nothing asked", 0x5, 0, 0, false, 0x5},
    };
    win32::HWND w = makeStatic(parent, 10, 10, 50, 50);
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the window a visible child while its low style bits vary; the tested bits do not
        // overlap these two.
        const win32::LONG base = win32::WS_CHILD | win32::WS_VISIBLE;
        // Writes the starting value afresh, so no case depends on the one before it.
        win32::SetWindowLongA(w, win32::GWL_STYLE, base | c.before);
        EXPECT_EQ(picture::changeStyle(w, c.clear, c.set, win32::SWP_NOREDRAW), c.changed);
        EXPECT_EQ(win32::GetWindowLongA(w, win32::GWL_STYLE), base | c.after);

        // The extended style gets no base bits, so its whole value is compared.
        win32::SetWindowLongA(w, win32::GWL_EXSTYLE, c.before);
        EXPECT_EQ(picture::changeExStyle(w, c.clear, c.set), c.changed);
        EXPECT_EQ(win32::GetWindowLongA(w, win32::GWL_EXSTYLE), c.after);
    }
}

}  // namespace
