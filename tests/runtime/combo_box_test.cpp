/*
 * Checks the combo box on a loaded form, through helper calls, keys and raw mouse input. A choice
 * runs the form's handler, which records the text shown at that moment. The tests compare two
 * things: the text property, which says what is displayed, and the recorded list, which says what
 * raised an event. The open list is a native window of its own, so whether it is open is found by
 * looking through the headless display's windows.
 */
#include <string>
#include <vector>

#include "forms/lists/character_lists.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/win32/window.h"
#include "tests/runtime/runtime_fixture.h"

namespace runtime_test {
namespace {

using runtime::ControlKind;
namespace t = runtime::testing;

class ComboBox : public RuntimeTest {
protected:
    // The controls and their handlers are put into the form before it is registered, and it is
    // registered before it is loaded by name.
    void SetUp() override {
        RuntimeTest::SetUp();
        auto f = form("CbForm", 400, 300);
        f.controls.push_back(control(ControlKind::ComboBox, "list", 10, 10, 120, 20));
        f.controls.back().entries = forms::survivorList();
        // Reading the property inside the handler shows that the new text is already in place when
        // the event is raised.
        f.controls.back().onListEntryChosen = [this](const runtime::Event& e) {
            chosen.push_back(runtime::readProperty({e.window, e.control}, runtime::Text));
        };
        f.controls.push_back(control(ControlKind::Button, "elsewhere", 200, 200, 80, 30, "x"));
        runtime::registerForm(f);
        runtime::loadWindow("CbForm", runtime::Modal::No);
    }
    std::string text() { return runtime::readProperty(list, runtime::Text); }
    // Recognises the list by a client width of 120, the combo box's own width; the form is 400
    // wide. Another visible window of that width would be taken for the list.
    bool listOpen() {
        auto& backend = display::headless();
        for (auto id : backend.windowsInCreationOrder())
            if (auto* w = backend.window(id); w && w->visible && w->spec.clientWidth == 120) return true;
        return false;
    }
    // The combo box spans x from 10 to 130 and y from 10 to 30, so (122, 20) is at its right end.
    // The form is the first window created, hence front().
    void clickDropButton() {
        auto* sink = display::headless().sink();
        auto native = display::headless().windowsInCreationOrder().front();
        sink->mouseButton(native, display::MouseButton::Left, true, 122, 20, display::ModLeftButton);
        sink->mouseButton(native, display::MouseButton::Left, false, 122, 20, 0);
        t::pump();
    }

    runtime::ControlRef list{"CbForm", "list"};
    std::vector<std::string> chosen;
};

TEST_F(ComboBox, NoEntryIsShownAtLoad) { EXPECT_EQ(text(), ""); }

TEST_F(ComboBox, ChoosingAnEntryShowsItAndRaisesTheEventWithIt) {
    t::chooseListEntry(list, "kj空军");
    EXPECT_EQ(text(), "kj空军");
    EXPECT_EQ(chosen, (std::vector<std::string>{"kj空军"}));
    EXPECT_FALSE(listOpen());
}

TEST_F(ComboBox, EntriesBeyondTheFirstTwelveAreReachedByScrolling) {
    t::chooseListEntry(list, "zss咒术师");  // the 39th
    EXPECT_EQ(chosen, (std::vector<std::string>{"zss咒术师"}));
    t::chooseListEntry(list, "zqj作曲家");  // back to the first
    EXPECT_EQ(text(), "zqj作曲家");
    t::chooseListEntry(list, "");  // the empty entry, last
    EXPECT_EQ(text(), "");
    // Three choices give three events, so going back to the first entry and taking the empty one
    // count like the rest.
    EXPECT_EQ(chosen.size(), 3u);
}

// Each way of closing gets its own opening, and the check that the list is open keeps the close
// from passing on a list that never opened.
TEST_F(ComboBox, EscapeAndAClickElsewhereCloseWithoutAChoice) {
    clickDropButton();
    ASSERT_TRUE(listOpen());
    t::pressKey(list, win32::VK_ESCAPE);
    EXPECT_FALSE(listOpen());
    clickDropButton();
    ASSERT_TRUE(listOpen());
    t::click({"CbForm", "elsewhere"});
    EXPECT_FALSE(listOpen());
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(text(), "");
}

TEST_F(ComboBox, ArrowKeysAndEnterChoose) {
    clickDropButton();
    ASSERT_TRUE(listOpen());
    // One Up cancels one Down, which leaves two steps down in all. Only Enter chooses, so the
    // moves before it add nothing to the recorded events.
    t::pressKey(list, win32::VK_DOWN);
    t::pressKey(list, win32::VK_DOWN);
    t::pressKey(list, win32::VK_UP);
    t::pressKey(list, win32::VK_DOWN);
    t::pressKey(list, win32::VK_RETURN);
    EXPECT_EQ(chosen, (std::vector<std::string>{"csj慈善家"}));
    EXPECT_FALSE(listOpen());
}

struct MatchCase {
    const char* typed;
    const char* expected;  // nullptr: the list stays as it was
};

class SelectMatching : public ComboBox, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(SelectMatching, BringsTheSurvivorListToTheEntry) {
    // A known entry to start from tells a list left alone from one that was cleared. Choosing it
    // raises an event itself, so the record is emptied before the call under test.
    t::chooseListEntry(list, "mn盲女");
    chosen.clear();
    runtime::selectMatchingEntry(list, GetParam().typed);
    EXPECT_EQ(text(), GetParam().expected ? GetParam().expected : "mn盲女");
    EXPECT_TRUE(chosen.empty());  // moving the list raises no list-entry event
}

// Matching ignores case and looks at the start of an entry: "q" finds qf前锋 and not zqj作曲家, which
// comes first in the list and merely contains the letter. With several matches the first in the
// list wins, so "js" gives js1. An empty text goes to the empty entry, while a blank, an unknown
// text or a byte that is not valid UTF-8 changes nothing.
INSTANTIATE_TEST_SUITE_P(Survivors, SelectMatching,
                         ::testing::Values(MatchCase{"zqj", "zqj作曲家"}, MatchCase{"JS2", "js2教授"},
                                           MatchCase{"ys", "ys医生"}, MatchCase{"q", "qf前锋"},
                                           MatchCase{"js", "js1祭司"}, MatchCase{"xyz", nullptr},
                                           MatchCase{" ", nullptr}, MatchCase{"", ""},
                                           MatchCase{"zqj作曲家", "zqj作曲家"}, MatchCase{"\xff", nullptr}));

TEST_F(ComboBox, SelectMatchingWhileOpenMovesTheHighlightedEntryIntoView) {
    clickDropButton();
    ASSERT_TRUE(listOpen());
    // With the list open this only moves the highlight. The choice and its event come with Enter,
    // which takes the highlighted entry.
    runtime::selectMatchingEntry(list, "zss");
    t::pressKey(list, win32::VK_RETURN);
    EXPECT_EQ(chosen, (std::vector<std::string>{"zss咒术师"}));
}

TEST_F(ComboBox, TextWritesFromCodeAreIgnored) {
    // The text is that of an existing entry, so it is refused because it is written from code, not
    // because it is unknown.
    runtime::writeProperty(list, runtime::Text, "zqj作曲家");
    EXPECT_EQ(text(), "");
}

// The window disappears in the middle of the choice, so the combo box must not use its control or
// window once the handler has returned. The form has its own name, which leaves the fixture's form
// loaded.
TEST_F(ComboBox, HandlerThatDestroysTheWindowOnChoiceIsSafe) {
    auto f = form("CbClosing", 300, 200);
    f.controls.push_back(control(ControlKind::ComboBox, "l", 10, 10, 100, 20));
    f.controls.back().entries = {"a", "b", ""};
    f.controls.back().onListEntryChosen = [](const runtime::Event&) { runtime::destroyWindow("CbClosing"); };
    runtime::registerForm(f);
    runtime::loadWindow("CbClosing", runtime::Modal::No);
    t::chooseListEntry({"CbClosing", "l"}, "b");
    EXPECT_FALSE(runtime::isWindowLoaded("CbClosing"));
}

}  // namespace
}  // namespace runtime_test

namespace runtime_test {
namespace {

// Where the server gives the keyboard to the window under the pointer (X without a
// window manager), moving onto the open list takes the focus from the form and gives
// it to the list. The list must stay open and take the click.
TEST_F(ComboBox, TheListSurvivesTheFocusFollowingThePointerOntoIt) {
    clickDropButton();
    ASSERT_TRUE(listOpen());
    auto& backend = display::headless();
    const display::NativeId form = backend.windowsInCreationOrder().front();
    // The list was opened last, so it is the newest window; the form is the oldest.
    const display::NativeId popup = backend.windowsInCreationOrder().back();
    // The form loses the focus before the list gains it, so for a moment neither has it. Closing
    // at that point would make the click below miss.
    backend.sink()->focusChanged(form, false);
    backend.sink()->focusChanged(popup, true);
    t::pump();
    ASSERT_TRUE(listOpen());
    // The points are in the list's own client coordinates. Which entry lies at (20, 50) does not
    // matter: the test only asks for one event and for the text to agree with it.
    backend.sink()->mouseMove(popup, 20, 50, 0);
    backend.sink()->mouseButton(popup, display::MouseButton::Left, true, 20, 50, display::ModLeftButton);
    backend.sink()->mouseButton(popup, display::MouseButton::Left, false, 20, 50, 0);
    t::pump();
    EXPECT_FALSE(listOpen());
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(text(), chosen.front());
}

}  // namespace
}  // namespace runtime_test
