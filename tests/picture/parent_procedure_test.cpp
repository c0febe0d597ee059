/*
 * Sends colour and command messages straight to a parent window to which a picture box is
 * attached, and checks who answers them. Attaching puts the picture code in front of the parent's
 * own procedure. What that code passes on is logged in parentReceived and answered with
 * ParentAnswer, so a test can tell the two apart by the result and the log. The decision depends
 * on the message and on the kind stored as a property of the control's window.
 */
#include <gtest/gtest.h>

#include "picture/png_picture_box.h"
#include "picture/procedures.h"
#include "tests/picture/picture_fixture.h"

namespace {

using picture::ControlKind;
using picturetest::ParentAnswer;
namespace key = picture::key;

// A parent with one attached picture box, and beside it one control of each kind to test.
class ParentProcedure : public picturetest::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        parent = makeParent(300, 200);
        box.attachPictureBox(makeStatic(parent, 10, 10, 50, 50));
        pump();
        // Drops what creation and the first paint may have logged, so the tests see just their own
        // messages.
        parentReceived.clear();
    }
    // The window is a plain static whatever the kind; the written property alone makes it count as
    // one. The pump also paints it, which leaves its update region empty for the tests that look
    // at it later.
    win32::HWND controlOfKind(ControlKind kind) {
        win32::HWND w = makeStatic(parent, 100, 10, 50, 50);
        picture::writeProperty(w, key::Type, std::intptr_t(kind));
        pump();
        return w;
    }
    win32::HWND parent = nullptr;
    picture::PngPictureBox box;
};

TEST_F(ParentProcedure, ColourMessagesAreAnsweredForControlsOfAnyKind) {
    // The WM_CTLCOLOR messages except the one for scroll bars, which has its own test below.
    const win32::UINT answered[] = {win32::WM_CTLCOLORMSGBOX, win32::WM_CTLCOLOREDIT, win32::WM_CTLCOLORLISTBOX,
                                    win32::WM_CTLCOLORBTN,    win32::WM_CTLCOLORDLG,  win32::WM_CTLCOLORSTATIC};
    const ControlKind kinds[] = {ControlKind::PictureBoxKind, ControlKind::StateButtonKind, ControlKind::TextBoxKind};
    // The stock hollow brush paints nothing, so a control that erases with it leaves what lies
    // beneath visible.
    const auto hollow = reinterpret_cast<win32::LRESULT>(win32::GetStockObject(win32::NULL_BRUSH));
    for (ControlKind kind : kinds) {
        win32::HWND control = controlOfKind(kind);
        // Every kind gets a colour, which shows that the kind, and not the mere presence of the
        // property, decides whether it is used.
        picture::writeProperty(control, key::TextColor, std::intptr_t(win32::RGB(1, 2, 3)));
        for (win32::UINT message : answered) {
            SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " message 0x" << std::hex << message);
            win32::HDC dc = win32::CreateCompatibleDC(nullptr);
            // Start values that differ from the expected ones, so a change made by the handler, or
            // its absence, can be seen.
            win32::SetBkMode(dc, win32::OPAQUE);
            win32::SetTextColor(dc, win32::RGB(9, 9, 9));
            parentReceived.clear();
            const win32::LRESULT result = win32::SendMessageA(parent, message, reinterpret_cast<win32::WPARAM>(dc),
                                                              reinterpret_cast<win32::LPARAM>(control));
            EXPECT_EQ(result, hollow);
            EXPECT_TRUE(parentReceived.empty());
            EXPECT_EQ(win32::GetBkMode(dc), win32::TRANSPARENT);
            // A text box has its stored colour put into the device context; for the other kinds
            // the 9, 9, 9 from above must survive.
            const win32::COLORREF text = kind == ControlKind::TextBoxKind ? win32::RGB(1, 2, 3) : win32::RGB(9, 9, 9);
            EXPECT_EQ(win32::GetTextColor(dc), text);
            win32::DeleteDC(dc);
        }
        win32::DestroyWindow(control);
    }
}

TEST_F(ParentProcedure, TextBoxWithoutColourGetsBlackText) {
    win32::HWND control = controlOfKind(ControlKind::TextBoxKind);
    win32::HDC dc = win32::CreateCompatibleDC(nullptr);
    // A new device context already has black text, so without this line the check would pass even
    // if the handler did nothing.
    win32::SetTextColor(dc, win32::RGB(9, 9, 9));
    win32::SendMessageA(parent, win32::WM_CTLCOLOREDIT, reinterpret_cast<win32::WPARAM>(dc),
                        reinterpret_cast<win32::LPARAM>(control));
    EXPECT_EQ(win32::GetTextColor(dc), win32::RGB(0, 0, 0));
    EXPECT_EQ(win32::GetBkMode(dc), win32::TRANSPARENT);
    win32::DeleteDC(dc);
}

TEST_F(ParentProcedure, ScrollBarColourAndControlsOfNoKindGoToTheParentsOwnProcedure) {
    win32::HWND plain = controlOfKind(ControlKind::None);
    parentReceived.clear();
    win32::HDC dc = win32::CreateCompatibleDC(nullptr);
    win32::SetBkMode(dc, win32::OPAQUE);
    const auto wdc = reinterpret_cast<win32::WPARAM>(dc);
    // This message names the attached picture box and is passed on all the same, so here the
    // message decides. The next one is of an answered type but names a control of kind None, so
    // there the kind decides.
    EXPECT_EQ(win32::SendMessageA(parent, win32::WM_CTLCOLORSCROLLBAR, wdc,
                                  reinterpret_cast<win32::LPARAM>(box.handle())),
              ParentAnswer);
    EXPECT_EQ(win32::SendMessageA(parent, win32::WM_CTLCOLORSTATIC, wdc, reinterpret_cast<win32::LPARAM>(plain)),
              ParentAnswer);
    EXPECT_EQ(win32::GetBkMode(dc), win32::OPAQUE);
    // Compares the whole log: each message arrives once, in the order sent.
    EXPECT_EQ(parentReceived, (std::vector<win32::UINT>{win32::WM_CTLCOLORSCROLLBAR, win32::WM_CTLCOLORSTATIC}));
    win32::DeleteDC(dc);
}

// One WM_COMMAND to send and whether the control must be waiting for a repaint afterwards.
struct CommandCase {
    const char* name;
    ControlKind kind;
    bool fromControl;  // false: a menu or an accelerator, lParam 0
    win32::WORD code;
    bool repaints;
};

TEST_F(ParentProcedure, CommandsRepaintTextBoxesOnTextAndScrollChangesOnly) {
    const CommandCase cases[] = {
        {"text box, text changed", ControlKind::TextBoxKind, true, win32::EN_CHANGE, true},
        {"text box, scrolled across", ControlKind::TextBoxKind, true, win32::EN_HSCROLL, true},
        {"text box, scrolled down", ControlKind::TextBoxKind, true, win32::EN_VSCROLL, true},
        {"text box, update", ControlKind::TextBoxKind, true, win32::EN_UPDATE, false},
        {"picture box, text changed", ControlKind::PictureBoxKind, true, win32::EN_CHANGE, false},
        {"no kind, text changed", ControlKind::None, true, win32::EN_CHANGE, false},
        {"menu", ControlKind::None, false, 0, false},
        {"accelerator", ControlKind::None, false, 1, false},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        win32::HWND control = controlOfKind(c.kind);
        parentReceived.clear();
        // The notification code goes in the high word and an id, here 5, in the low one:
        // EN_VSCROLL, 0x0602, gives 0x06020005.
        const win32::WPARAM wParam = (win32::WPARAM(c.code) << 16) | 5;
        const win32::LPARAM lParam = c.fromControl ? reinterpret_cast<win32::LPARAM>(control) : 0;
        // Commands are passed on in all cases; the repaint is an extra and must not swallow the
        // message or change its answer.
        EXPECT_EQ(win32::SendMessageA(parent, win32::WM_COMMAND, wParam, lParam), ParentAnswer);
        EXPECT_EQ(parentReceived, std::vector<win32::UINT>{win32::WM_COMMAND});
        win32::RECT update;
        // GetUpdateRect returns nonzero while an area waits to be painted. It has to be asked
        // before the next pump, which would paint that area and empty it.
        EXPECT_EQ(win32::GetUpdateRect(control, &update, win32::FALSE) != 0, c.repaints);
        win32::DestroyWindow(control);
        pump();
    }
}

TEST(HighWord, IsTheNotificationCode) {
    EXPECT_EQ(picture::highWord(0x06020005), 0x602);
    // The top bit must not spread as a sign, and a value below 0x10000 has a high word of 0.
    EXPECT_EQ(picture::highWord(0xFFFF0000), 0xFFFF);
    EXPECT_EQ(picture::highWord(0x1234), 0);
}

}  // namespace
