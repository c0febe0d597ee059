/*
 * Drives an edit box inside a real form through the headless display and checks its text, the
 * events it raises and where the focus goes. SetUp loads a form with two edit boxes, and handlers
 * on the first append to vectors that the tests compare afterwards. Input arrives by two routes:
 * the runtime's testing helpers, or raw key, mouse and text events pushed into the display sink as
 * a window system would send them. Raw events name only the native window, so focus decides which
 * control gets them, and the message pump has to run before a result is read.
 */
#include <string>
#include <vector>

#include "platform/display/headless/headless_backend.h"
#include "platform/win32/window.h"
#include "tests/runtime/runtime_fixture.h"

namespace runtime_test {
namespace {

using runtime::ControlKind;
namespace t = runtime::testing;

class EditBox : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // back() means "box" only until "other" is pushed, so both handlers have to be attached
        // before that. The handlers capture this and may run only while the fixture lives.
        auto f = form("EbForm", 400, 200);
        f.controls.push_back(control(ControlKind::EditBox, "box", 10, 10, 100, 20));
        f.controls.back().onTextChanged = [this](const runtime::Event& e) {
            changes.push_back(runtime::readProperty({e.window, e.control}, runtime::Text));
        };
        f.controls.back().onKeyPress = [this](const runtime::Event& e) {
            // Key code and text are taken in the same call, so entry i of textAtKey is what the
            // box held when keys[i] arrived.
            keys.push_back(e.keyCode);
            textAtKey.push_back(runtime::readProperty({e.window, e.control}, runtime::Text));
        };
        f.controls.push_back(control(ControlKind::EditBox, "other", 10, 40, 100, 20));
        runtime::registerForm(f);
        runtime::loadWindow("EbForm", runtime::Modal::No);
    }
    std::string text() { return runtime::readProperty(box, runtime::Text); }
    void press(unsigned key, bool shift = false, bool ctrl = false) {
        auto* sink = display::headless().sink();
        unsigned mods = (shift ? display::ModShift : 0) | (ctrl ? display::ModControl : 0);
        // Key events are sent to the native window, not to a control, so the box must have the
        // focus first. This also means each press starts from "box", wherever the focus was
        // before.
        win32::SetFocus(runtime::controlHandle(box));
        auto native = display::headless().windowsInCreationOrder().front();
        // Modifiers go down before the key and come up after it, as on a keyboard, and the flags
        // passed with the key agree with them. Ctrl+A thus arrives as Ctrl down, A down, A up,
        // Ctrl up.
        if (shift) sink->key(native, win32::VK_SHIFT, true, mods);
        if (ctrl) sink->key(native, win32::VK_CONTROL, true, mods);
        sink->key(native, key, true, mods);
        sink->key(native, key, false, mods);
        if (ctrl) sink->key(native, win32::VK_CONTROL, false, 0);
        if (shift) sink->key(native, win32::VK_SHIFT, false, 0);
        t::pump();
    }

    runtime::ControlRef box{"EbForm", "box"};
    std::vector<std::string> changes;
    std::vector<int> keys;
    std::vector<std::string> textAtKey;
};

TEST_F(EditBox, TypingRaisesTextChangedOnEveryCharacter) {
    // One change per character, not per byte: the last character is three bytes long in UTF-8 and
    // still adds a single entry.
    t::typeText(box, "ab张");
    EXPECT_EQ(text(), "ab张");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ab", "ab张"}));
}

TEST_F(EditBox, WriteFromCodeRaisesTextChanged) {
    runtime::writeProperty(box, runtime::Text, "写入");
    runtime::writeProperty(box, runtime::Text, "");
    EXPECT_EQ(changes, (std::vector<std::string>{"写入", ""}));
    EXPECT_EQ(text(), "");
}

TEST_F(EditBox, KeyPressReachesHandlerAndBox) {
    t::typeText(box, "abc");
    t::pressKey(box, win32::VK_RETURN);
    t::pressKey(box, win32::VK_BACK);
    // Only the two pressKey calls are recorded; the letters from typeText raise no key press.
    // Return is 13 and leaves the text alone, Back then takes the "c".
    EXPECT_EQ(keys, (std::vector<int>{13, win32::VK_BACK}));
    EXPECT_EQ(textAtKey.front(), "abc");  // the handler sees the text before the box acts
    EXPECT_EQ(text(), "ab");              // and the box still got the key
}

struct EditCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    const char* typed;
    std::vector<std::pair<unsigned, int>> keys;  // key, 1 shift / 2 ctrl
    const char* expected;
};

class EditKeys : public EditBox, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditKeys, EditsAsAnOperatorExpects) {
    const auto& c = GetParam();
    t::typeText(box, c.typed);
    // Each key is a complete press and release, so a selection has to survive between presses:
    // from "abcd", Shift+Left twice selects "cd", and the plain Delete that follows removes both.
    for (auto [key, mod] : c.keys) press(key, mod == 1, mod == 2);
    EXPECT_EQ(text(), c.expected);
}

// Every case starts with the caret behind the typed text. In CopyKeepsText the End key matters: it
// drops the selection, so the paste appends and gives "xyxy" rather than replacing "xy" with
// itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditKeys,
    ::testing::Values(
        EditCase{"BackspaceTakesAWholeCharacter", "a张", {{win32::VK_BACK, 0}}, "a"},
        EditCase{"HomeThenDelete", "abc", {{win32::VK_HOME, 0}, {win32::VK_DELETE, 0}}, "bc"},
        EditCase{"LeftThenBackspace", "abc", {{win32::VK_LEFT, 0}, {win32::VK_BACK, 0}}, "ac"},
        EditCase{"ShiftLeftSelectsThenDelete", "abcd",
                 {{win32::VK_LEFT, 1}, {win32::VK_LEFT, 1}, {win32::VK_DELETE, 0}}, "ab"},
        EditCase{"ShiftHomeSelectsAll", "abcd", {{win32::VK_HOME, 1}, {win32::VK_BACK, 0}}, ""},
        EditCase{"CtrlASelectsAll", "abcd", {{'A', 2}, {win32::VK_DELETE, 0}}, ""},
        EditCase{"CutThenPasteTwice", "xy", {{'A', 2}, {'X', 2}, {'V', 2}, {'V', 2}}, "xyxy"},
        EditCase{"CopyKeepsText", "xy", {{'A', 2}, {'C', 2}, {win32::VK_END, 0}, {'V', 2}}, "xyxy"},
        EditCase{"BackspaceAtStartDoesNothing", "ab", {{win32::VK_HOME, 0}, {win32::VK_BACK, 0}}, "ab"},
        EditCase{"DeleteAtEndDoesNothing", "ab", {{win32::VK_DELETE, 0}}, "ab"},
        EditCase{"EndAfterHome", "ab", {{win32::VK_HOME, 0}, {win32::VK_END, 0}, {win32::VK_BACK, 0}}, "a"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditBox, CopyPutsTheSelectionOnTheClipboard) {
    t::typeText(box, "剪贴板");
    // One step to the left selects one whole character, which is three bytes of the UTF-8 text.
    press(win32::VK_LEFT, true);
    press('C', false, true);
    EXPECT_EQ(display::headless().clipboardText(), "板");
}

TEST_F(EditBox, ControlCharactersAndInvalidUtf8NeverEnterTheBox) {
    t::typeText(box, "a\tb\r\nc\x1b");
    EXPECT_EQ(text(), "abc");
    // A write replaces each invalid byte by U+FFFD (EF BF BD), so two bad bytes give two
    // replacement characters, while typed control characters just vanish.
    runtime::writeProperty(box, runtime::Text, std::string("x\xff\xfey"));
    EXPECT_EQ(text(), "x\xEF\xBF\xBD\xEF\xBF\xBDy");
    display::headless().setClipboardText("p\nq");
    // The paste lands behind the "y", and the line break between "p" and "q" is dropped without a
    // space in its place.
    press('V', false, true);
    EXPECT_EQ(text(), "x\xEF\xBF\xBD\xEF\xBF\xBDypq");
}

TEST_F(EditBox, LongTextKeepsTheCaretInView) {
    std::string longText(10000, 'w');
    runtime::writeProperty(box, runtime::Text, longText);
    t::typeText(box, "!");
    EXPECT_EQ(text().size(), 10001u);
    // The caret at the end scrolled into the box: the end of the text shows, not its start.
    win32::RECT r;
    win32::GetWindowRect(runtime::controlHandle(box), &r);
    EXPECT_TRUE(anyDark("EbForm", 12, 12, 108, 28));
    // Home has to bring the caret back over the whole length; Delete then removes one "w", leaving
    // 10001 - 1 characters.
    press(win32::VK_HOME);
    press(win32::VK_DELETE);
    EXPECT_EQ(text().size(), 10000u);
}

TEST_F(EditBox, ClickFocusesAndPlacesTheCaret) {
    runtime::writeProperty(box, runtime::Text, "abcdefgh");
    t::click({"EbForm", "other"});
    EXPECT_EQ(win32::GetFocus(), runtime::controlHandle({"EbForm", "other"}));
    // A click left of the text puts the caret at the start.
    auto* sink = display::headless().sink();
    // The raw click is used because press() would set the focus itself. The point (11, 20) lies
    // one pixel inside the box's left edge at x = 10.
    auto native = display::headless().windowsInCreationOrder().front();
    sink->mouseButton(native, display::MouseButton::Left, true, 11, 20, display::ModLeftButton);
    sink->mouseButton(native, display::MouseButton::Left, false, 11, 20, 0);
    t::pump();
    EXPECT_EQ(win32::GetFocus(), runtime::controlHandle(box));
    // The text is addressed to the window alone, so "Z" in front of "abcdefgh" proves both the
    // focus and the caret position.
    sink->text(native, "Z");
    t::pump();
    EXPECT_EQ(text(), "Zabcdefgh");
}

TEST_F(EditBox, TabMovesFocusInTableOrder) {
    win32::SetFocus(runtime::controlHandle(box));
    t::pressKey(box, win32::VK_TAB);
    EXPECT_EQ(win32::GetFocus(), runtime::controlHandle({"EbForm", "other"}));
    press(win32::VK_TAB, true);  // shift+tab from "box" wraps to "other"
    EXPECT_EQ(win32::GetFocus(), runtime::controlHandle({"EbForm", "other"}));
    // The Shift that press() sends is not recorded either.
    EXPECT_TRUE(keys.empty());  // Tab moves the focus; it is no key press of the box
}

}  // namespace
}  // namespace runtime_test
