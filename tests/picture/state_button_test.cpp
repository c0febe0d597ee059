/*
 * Checks what a state button shows when its parent receives a custom draw notification. The kind,
 * draw state, placement mode, snapshot and pictures all sit in the control's window properties.
 * The parent's procedure reads them, draws the snapshot with the picture of the state over it, and
 * hands the notification on to the parent's own procedure. Attaching the fixture's first control
 * prepares the parent, and that lasts when the control is replaced: the table test makes a new
 * control for each row and sets it up by properties alone.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "picture/image_from_bytes.h"
#include "picture/picture_box_painting.h"
#include "picture/picture_memory.h"
#include "picture/png_picture_box.h"
#include "picture/state_button.h"
#include "tests/picture/picture_fixture.h"
#include "tests/support/test_pictures.h"

namespace {

using picture::ControlKind;
using picturetest::near;
using picturetest::ParentAnswer;
namespace key = picture::key;

// Differs from the four state colours and from both halves of the parent, so one pixel tells what
// was drawn last.
constexpr std::uint32_t SnapshotColour = 0x808080;
// The keys are property names, so the same string stores a picture and looks up its colour.
const std::map<std::string, std::uint32_t> stateColours = {
    {key::NormalImage, 0xFF0000},
    {key::OverlImage, 0xFFFF00},
    {key::DownImage, 0x00FFFF},
    {key::DisableImage, 0x000000},
};

// A 200x100 control at (50, 40) whose parent has the module's parent procedure.
class StateButton : public picturetest::PictureTest {
protected:
    static constexpr int Left = 50, Top = 40, Width = 200, Height = 100;

    void SetUp() override {
        PictureTest::SetUp();
        parent = makeParent(300, 200);
        control = makeStatic(parent, Left, Top, Width, Height);
        binder.attachWindow(control);
        pump();
    }
    // The control goes first, because its properties can be read only while the window exists.
    void TearDown() override {
        dropControl();
        PictureTest::TearDown();
    }
    // Nothing of the module releases what a caller put on a state button: the test does.
    void dropControl() {
        // The properties hold the only remaining handles to the pictures and the snapshot, so they
        // are read and released before DestroyWindow.
        for (const auto& [name, colour] : stateColours)
            picture::disposePicture(reinterpret_cast<gdiplus::GpImage*>(picture::readProperty(control, name.c_str())));
        if (win32::HBITMAP snapshot = picture::getCacheBitmap(control))
            win32::DeleteObject(snapshot);
        win32::DestroyWindow(control);
        pump();
    }
    // The bitmap is made from the window's DC, because a new memory DC holds a monochrome bitmap
    // and would yield another one. It is selected out again before the DC is deleted, so that it
    // can be selected elsewhere later. The control's property then keeps it until dropControl
    // deletes it.
    void giveSnapshot() {
        win32::HDC windowDc = win32::GetWindowDC(control);
        win32::HBITMAP snapshot = win32::CreateCompatibleBitmap(windowDc, Width, Height);
        win32::HDC memory = win32::CreateCompatibleDC(windowDc);
        win32::HGDIOBJ previous = win32::SelectObject(memory, snapshot);
        win32::HBRUSH grey = win32::CreateSolidBrush(win32::RGB(0x80, 0x80, 0x80));
        const win32::RECT all{0, 0, Width, Height};
        win32::FillRect(memory, &all, grey);
        win32::DeleteObject(grey);
        win32::SelectObject(memory, previous);
        win32::DeleteDC(memory);
        win32::ReleaseDC(control, windowDc);
        picture::writeProperty(control, key::CacheBitmap, reinterpret_cast<std::intptr_t>(snapshot));
    }
    // The name must be a key of stateColours, or at() throws. The colours there have no alpha, so
    // 0xFF is put on top to make the picture opaque. The property is simply overwritten, so each
    // picture is given once per control.
    void givePicture(const char* name, int width = 20, int height = 20) {
        gdiplus::GpImage* image =
            picture::loadImageFromBytes(testpictures::solidPng(width, height, 0xFF000000 | stateColours.at(name)));
        picture::writeProperty(control, name, reinterpret_cast<std::intptr_t>(image));
    }
    // SendMessage returns only after the parent has handled the message. The header can therefore
    // live on the stack, and the pixels can be read without pumping.
    win32::LRESULT notify(int code, win32::HWND from) {
        win32::NMHDR header;
        header.hwndFrom = from;
        header.code = code;
        return win32::SendMessageA(parent, win32::WM_NOTIFY, 0, reinterpret_cast<win32::LPARAM>(&header));
    }
    // This is (50 + 100, 40 + 50) = (150, 90) in the parent, the first column of its green half.
    std::uint32_t centre() const { return pixel(parent, Left + Width / 2, Top + Height / 2); }

    win32::HWND parent = nullptr;
    win32::HWND control = nullptr;
    picture::PngPictureBox binder;
};

// One row gives the control's set-up, the notification to send and what the centre must then show.
// A picture left out of the list is how a row tests the fallback.
struct StateCase {
    const char* name;
    ControlKind kind;
    int code;
    std::intptr_t drawState;
    bool snapshot;
    std::vector<const char*> pictures;
    const char* drawn;  // the picture that shows, "snapshot", or nullptr for nothing drawn
};

TEST_F(StateButton, CustomDrawShowsTheStatePicture) {
    const char* const all[] = {key::NormalImage, key::OverlImage, key::DownImage, key::DisableImage};
    // State 2 without its own picture falls back to the normal one, as does the unknown state 7.
    // State 1 with neither overlay nor normal picture leaves the bare snapshot. Without a snapshot
    // nothing is drawn, although all four pictures are there.
    const StateCase cases[] = {
        {"normal", ControlKind::StateButtonKind, win32::NM_CUSTOMDRAW, 0, true, {all, all + 4}, key::NormalImage},
        {"overlay", ControlKind::StateButtonKind, win32::NM_CUSTOMDRAW, 1, true, {all, all + 4}, key::OverlImage},
        {"down", ControlKind::StateButtonKind, win32::NM_CUSTOMDRAW, 2, true, {all, all + 4}, key::DownImage},
        {"disabled", ControlKind::StateButtonKind, win32::NM_CUSTOMDRAW, 3, true, {all, all + 4}, key::DisableImage},
        {"down without its picture", ControlKind::StateButtonKind, win32::NM_CUSTOMDRAW, 2, true,
         {key::NormalImage, key::OverlImage}, key::NormalImage},
        {"state 7", ControlKind::StateButtonKind, win32::NM_CUSTOMDRAW, 7, true, {all, all + 4}, key::NormalImage},
        {"overlay with no normal either", ControlKind::StateButtonKind, win32::NM_CUSTOMDRAW, 1, true,
         {key::DownImage}, "snapshot"},
        {"no snapshot", ControlKind::StateButtonKind, win32::NM_CUSTOMDRAW, 0, false, {all, all + 4}, nullptr},
        {"picture box", ControlKind::PictureBoxKind, win32::NM_CUSTOMDRAW, 0, true, {all, all + 4}, nullptr},
        {"text box", ControlKind::TextBoxKind, win32::NM_CUSTOMDRAW, 0, true, {all, all + 4}, nullptr},
        {"no kind", ControlKind::None, win32::NM_CUSTOMDRAW, 0, true, {all, all + 4}, nullptr},
        {"another notification", ControlKind::StateButtonKind, -2, 0, true, {all, all + 4}, nullptr},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh control for each row keeps properties of the row before from leaking into this
        // one.
        dropControl();
        control = makeStatic(parent, Left, Top, Width, Height);
        picture::writeProperty(control, key::Type, std::intptr_t(c.kind));
        picture::writeProperty(control, key::DrawState, c.drawState);
        picture::writeProperty(control, key::BackType, std::intptr_t(picture::DrawMode::Stretch));
        if (c.snapshot)
            giveSnapshot();
        for (const char* name : c.pictures)
            givePicture(name);
        pump();
        // Read after pumping, so that a late WM_PAINT cannot pass for a change made by the
        // notification.
        const std::uint32_t before = centre();
        parentReceived.clear();

        // Holds for every row, drawn or not: the parent's own procedure gets the notification
        // once, and its answer is what the sender receives.
        EXPECT_EQ(notify(c.code, control), ParentAnswer);
        EXPECT_EQ(parentReceived, std::vector<win32::UINT>{win32::WM_NOTIFY});
        if (c.drawn == nullptr)
            EXPECT_EQ(centre(), before);
        else if (std::string(c.drawn) == "snapshot")
            EXPECT_EQ(centre(), SnapshotColour);
        else
            EXPECT_TRUE(near(centre(), stateColours.at(c.drawn), 4)) << std::hex << centre();
    }
}

TEST_F(StateButton, FitCenterPlacesTheStatePictureAsThePictureBoxDoes) {
    picture::writeProperty(control, key::Type, std::intptr_t(ControlKind::StateButtonKind));
    picture::writeProperty(control, key::BackType, std::intptr_t(picture::DrawMode::FitCenter));
    giveSnapshot();
    givePicture(key::NormalImage, 800, 600);
    notify(win32::NM_CUSTOMDRAW, control);
    // 800x600 fits 200x100 at a scale of 1/6, the smaller of 1/4 and 1/6, giving about 133x100.
    // The side margins are (200 - 133.3) / 2 = 33.3, so the picture covers x from 33.3 to 166.7.
    // Columns 32 and 167 must still show the snapshot, 34 and 164 the picture.
    EXPECT_EQ(pixel(parent, Left + 32, Top + 50), SnapshotColour);
    EXPECT_TRUE(near(pixel(parent, Left + 34, Top + 50), 0xFF0000, 8));
    EXPECT_TRUE(near(pixel(parent, Left + 164, Top + 50), 0xFF0000, 8));
    EXPECT_EQ(pixel(parent, Left + 167, Top + 50), SnapshotColour);
}

TEST_F(StateButton, PickFallsBackToTheNormalPicture) {
    givePicture(key::NormalImage);
    givePicture(key::OverlImage);
    const std::intptr_t normal = picture::readProperty(control, key::NormalImage);
    const std::intptr_t overlay = picture::readProperty(control, key::OverlImage);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(picture::pickStateImage(control, 1)), overlay);
    // State 2 has no picture here and -1 is no state at all; both give the normal picture.
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(picture::pickStateImage(control, 2)), normal);
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(picture::pickStateImage(control, -1)), normal);
    // The draw state was never written, and that reads as 0.
    EXPECT_EQ(picture::getDrawState(control), 0);
}

// With lParam 0 there is no header to say which control sent the notification, so it must be
// passed on without being read.
TEST_F(StateButton, ANotificationWithoutItsHeaderIsOnlyForwarded) {
    parentReceived.clear();
    EXPECT_EQ(win32::SendMessageA(parent, win32::WM_NOTIFY, 0, 0), ParentAnswer);
    EXPECT_EQ(parentReceived, std::vector<win32::UINT>{win32::WM_NOTIFY});
}

}  // namespace
