/*
 * Drives the real program with random input and tells the model of each input that should take
 * effect, so that check can compare the two. step picks a normal action, or a modal one while the
 * model has a modal window open. Normal actions take a blocked flag: the input is still sent, but
 * the model is not told, so anything that gets past the modal window shows up as a difference.
 * Each action returns a line of text that describes it for reports. closeProgram ends the run and
 * belongs after the last check.
 */
#include "match_run.h"

#include "app/program_run.h"
#include "desk/picture_slots.h"
#include "forms/all_forms.h"
#include "match_checks.h"
#include "match_text.h"
#include "platform/display/headless/headless_backend.h"
#include "platform/runtime/form.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"

namespace match_test {
namespace rt = runtime;
namespace drive = runtime::testing;
namespace {

constexpr unsigned VkBack = 0x08, VkTab = 0x09, VkEnter = 13, VkEscape = 27, VkEnd = 0x23, VkHome = 0x24,
                   VkLeft = 0x25, VkUp = 0x26, VkRight = 0x27, VkDelete = 0x2E, VkF1 = 0x70;

// The captions must match those that roundResult compares with; an unknown one would give no
// points.
const char* const roundCaptions[] = {"四跑", "三跑", "平局", "三抓", "四抓"};
const char* const adjustCaptions[] = {
    "主场胜+1",     "主场胜-1",     "主场平+1", "主场平-1", "主场负+1", "主场负-1",
    "主场小比分+1", "主场小比分-1", "客场胜+1", "客场胜-1", "客场平+1", "客场平-1",
    "客场负+1",     "客场负-1",     "客场小比分+1", "客场小比分-1"};
// Enter and Tab are missing because they have branches of their own. The model ignores Escape, F1,
// Up, 'A' and the space as bare keys, so they must change nothing.
const unsigned otherKeys[] = {VkBack, VkDelete, VkLeft, VkRight, VkHome, VkEnd, VkEscape, VkF1, VkUp, 'A', ' '};

// The manual window's buttons are named apart from their captions.
std::string manualButton(const std::string& caption) {
    if (const rt::FormDesc* form = rt::findForm(Manual))
        for (const rt::ControlDesc& control : form->controls)
            if (control.caption == caption) return control.name;
    // Without a matching control the caption itself serves as the name.
    return caption;
}

// The native window of a top-level window by its title, for input with modifiers.
display::NativeId nativeOf(const std::string& title) {
    auto& backend = display::headless();
    for (display::NativeId id : backend.windowsInCreationOrder())
        if (backend.window(id)->spec.title == title) return id;
    return 0;
}

// Sends Ctrl down, the key down and up with the modifier set, then Ctrl up without it. The keys go
// to the desk window and not to a named box, so callers first press a key in the box they mean.
void ctrlKey(unsigned virtualKey) {
    if (display::InputSink* sink = display::headless().sink()) {
        const display::NativeId desk = nativeOf("后台");
        sink->key(desk, 0x11, true, display::ModControl);
        sink->key(desk, virtualKey, true, display::ModControl);
        sink->key(desk, virtualKey, false, display::ModControl);
        sink->key(desk, 0x11, false, 0);
    }
    drive::pump();
}

bool isSearchBox(const std::string& box) {
    for (const SlotRow& row : slotRows)
        if (box == row.searchBox) return true;
    return false;
}

bool isList(const std::string& box) {
    for (const SlotRow& row : slotRows)
        if (box == row.list) return true;
    return false;
}

}  // namespace

// The members are built in the order of their declaration, and each needs the one before: the tree
// draws from random_, and the model reads the tree.
MatchRun::MatchRun(std::uint32_t seed) : random_(seed), pictures_(random_), model_(pictures_) {
    drive::resetForTests();
    forms::registerAllForms();
    // Must come before the start, so that the program reads its pictures from the temporary tree.
    rt::setRunDirectoryForTests(pictures_.root());
    app::startProgram();
    drive::pump();
    // Taken before any action, while no picture covers the overlay; check needs it to recognise a
    // hidden box.
    background_ = backgroundAtCentres();
}

MatchRun::~MatchRun() { rt::endRunForTests(); }

std::vector<std::string> MatchRun::check() { return differences(model_, background_); }

// The same roll picks the group and then the field. From 60 on it is a slot row, with its search
// box below 95 and its list from there. The map row has no search box, so it always gives its
// list.
std::string MatchRun::randomBox() {
    const int r = roll();
    if (r < 30) return pick(rosterBoxes.data(), rosterBoxes.size());
    if (r < 40) return r < 35 ? "mtn" : "ktn";
    if (r < 60) return pick(lineupBoxes.data(), lineupBoxes.size());
    const SlotRow& row = pick(slotRows.data(), slotRows.size());
    // The lists' own text fields take typing too, rarely.
    return (*row.searchBox && r < 95) ? row.searchBox : row.list;
}

// The program gets the keys in either case. A blocked call leaves the model alone, as nothing may
// have changed.
std::string MatchRun::typeInto(const std::string& box, bool blocked, const std::string& text) {
    drive::typeText({Desk, box}, text);
    if (!blocked) model_.typed(box, typedCharacters(text));
    return "type " + std::to_string(text.size()) + " bytes into " + box;
}

std::string MatchRun::keyInto(const std::string& box, unsigned virtualKey, bool blocked) {
    drive::pressKey({Desk, box}, virtualKey);
    if (!blocked) model_.key(box, virtualKey);
    return "key " + std::to_string(virtualKey) + " in " + box;
}

// End goes first to address the box, because the Ctrl+A that follows names none. The model gets
// the same two steps, and for an empty box cleared reports no change.
std::string MatchRun::clearBox(const std::string& box, bool blocked) {
    drive::pressKey({Desk, box}, VkEnd);
    ctrlKey('A');
    drive::pressKey({Desk, box}, VkBack);
    if (!blocked) {
        model_.key(box, VkEnd);
        model_.cleared(box);
    }
    return "clear " + box;
}

// End moves the caret first, so the text is appended to what the box holds.
std::string MatchRun::pasteInto(const std::string& box, bool blocked) {
    const int r = roll();
    std::string text = randomText(random_, r < 40 ? TextKind::Name : r < 80 ? TextKind::Junk : TextKind::Long);
    // Pasted text may come from anywhere: stray single bytes included.
    if (roll() < 30) text += "\xff";
    display::headless().setClipboardText(text);
    drive::pressKey({Desk, box}, VkEnd);
    ctrlKey('V');
    if (!blocked) {
        model_.key(box, VkEnd);
        // The accepted characters are joined so that the model sees one change and not one for
        // each character. When none is accepted the model is not called, since even an empty
        // insert would count as a change and could move a list.
        std::string inserted;
        for (const std::string& c : pastedCharacters(text)) inserted += c;
        if (!inserted.empty()) model_.typed(box, {inserted});
    }
    return "paste " + std::to_string(text.size()) + " bytes into " + box;
}

// Takes no blocked flag and always tells the model, so it may run only while no modal window is
// open. The answer is set before the click that opens the chooser.
std::string MatchRun::chooseLogo(Team team) {
    const char* button = team == Team::Home ? "换主场队伍LOGO" : "换客场队伍LOGO";
    const int r = roll();
    if (r < 20) {
        drive::answerNextFileDialog(std::nullopt);
        drive::click({Desk, button});
        model_.logoCancelled(team);
        return std::string("cancel the chooser of ") + button;
    }
    // Rolls below 20 have cancelled already. 20 to 54 give an ordinary picture, 55 to 64 a missing
    // file, 65 to 74 a damaged one, 75 to 84 a name that is not UTF-8 and 85 to 87 a huge picture.
    const LogoKind kind = r < 55   ? LogoKind::Picture
                          : r < 65 ? LogoKind::Missing
                          : r < 75 ? LogoKind::Damaged
                          : r < 85 ? LogoKind::NotUtf8Name
                          : r < 88 ? LogoKind::Huge
                                   : LogoKind::Picture;
    const PictureTree::Logo logo = pictures_.logo(random_, kind);
    drive::answerNextFileDialog(logo.path);
    drive::click({Desk, button});
    model_.logoChosen(team, logo.bytes, logo.shows);
    return std::string("choose ") + logo.path + " with " + button;
}

// One roll walks down the branches, so each limit counts from the one above it: swap takes 65 to
// 67. Some branches fall through to the next when their condition fails, and every roll ends in
// some action.
std::string MatchRun::normalAction(bool blocked) {
    const int r = roll();
    // Typing, the commonest thing a director does.
    if (r < 22) {
        const std::string box = randomBox();
        // A character the lists do not hold yet, typed whole into a list's field.
        if (isList(box) && roll() < 50) {
            // Cleared first, so that the unlisted name becomes the whole text. Only the typing is
            // reported.
            clearBox(box, blocked);
            return typeInto(box, blocked, pick(unlistedNames.data(), unlistedNames.size()));
        }
        const bool lineup = box.rfind("sn", 0) == 0 || box == "hn";
        const int k = roll();
        // Search boxes get codes, or junk from 80 on. Other boxes get names below 70 and junk up
        // to 96; the long text beyond that goes to roster boxes, team names and lists, never to a
        // lineup box.
        const TextKind kind = isSearchBox(box) ? (k < 80 ? TextKind::Code : TextKind::Junk)
                              : k < 70         ? TextKind::Name
                              : k < 97 || lineup ? TextKind::Junk
                                                 : TextKind::Long;
        return typeInto(box, blocked, randomText(random_, kind));
    }
    if (r < 27) return clearBox(randomBox(), blocked);
    if (r < 29) return pasteInto(randomBox(), blocked);
    if (r < 33) return keyInto(randomBox(), pick(otherKeys, std::size(otherKeys)), blocked);
    if (r < 41) return keyInto(pick(rosterBoxes.data(), rosterBoxes.size()), VkEnter, blocked);
    if (r < 43) return keyInto(roll() < 50 ? "mtn" : "ktn", VkEnter, blocked);
    // The map row has no search box to press Enter in, so the roll goes on to the next branch and
    // chooses from a list instead.
    if (r < 50) {
        const SlotRow& row = pick(slotRows.data(), slotRows.size());
        if (*row.searchBox) return keyInto(row.searchBox, VkEnter, blocked);
    }
    if (r < 60) {
        const SlotRow& row = pick(slotRows.data(), slotRows.size());
        const auto& entries = entriesOf(row.kind);
        const std::string entry = pick(entries.data(), entries.size());
        drive::chooseListEntry({Desk, row.list}, entry);
        if (!blocked) model_.listChosen(row.list, entry);
        return std::string("choose \"") + entry + "\" in " + row.list;
    }
    if (r < 65) {
        const char* button = pick(lineupSwaps.data(), lineupSwaps.size());
        drive::click({Desk, button});
        if (!blocked) model_.swapLineup(button);
        return std::string("click ") + button;
    }
    if (r < 68) {
        drive::click({Desk, "swap"});
        if (!blocked) model_.swapSides();
        return "click swap";
    }
    if (r < 70) {
        drive::click({Desk, "重置"});
        if (!blocked) model_.resetBanPick();
        return "click 重置";
    }
    // When blocked, these rolls pass to the next branch and click the score panel button.
    if (r < 72 && !blocked) return chooseLogo(roll() < 50 ? Team::Home : Team::Away);
    if (r < 74) {
        drive::click({Desk, "打开比分面板"});
        if (!blocked) model_.openScorePanel();
        return "click 打开比分面板";
    }
    // The click is sent even when the panel is not open, and then the model must not count it. The
    // other panel buttons below follow the same rule.
    if (r < 84) {
        const char* caption = pick(roundCaptions, std::size(roundCaptions));
        drive::click({Panel, caption});
        if (!blocked && model_.panelLoaded) model_.roundResult(caption);
        return std::string("click ") + caption;
    }
    if (r < 87) {
        drive::click({Panel, "大比分结算"});
        if (!blocked && model_.panelLoaded) model_.settle();
        return "click 大比分结算";
    }
    if (r < 88) {
        drive::click({Panel, "总清零"});
        if (!blocked && model_.panelLoaded) model_.resetAllScores();
        return "click 总清零";
    }
    if (r < 91) {
        drive::click({Panel, "打开手动控制面板"});
        if (!blocked && model_.panelLoaded) model_.modalOpened(OpenModal::Manual);
        return "click 打开手动控制面板";
    }
    // The window may not be open; the model's closed() then changes nothing.
    if (r < 94) {
        const char* window = roll() < 50 ? Panel : roll() < 50 ? SurvivorScore : HunterScore;
        drive::closeByCloseBox(window);
        if (!blocked) model_.closed(window);
        return std::string("close box of ") + window;
    }
    if (r < 96) {
        drive::click({Desk, "版权信息"});
        if (!blocked) model_.modalOpened(OpenModal::Credits);
        return "click 版权信息";
    }
    if (r < 98) {
        drive::click({Desk, "一键关闭"});
        if (!blocked) model_.modalOpened(OpenModal::Confirm);
        return "click 一键关闭";
    }
    // Changes files behind the program's back, not its input, so the displays must stay as they
    // are until the row is loaded again. A pick has two folders, and each gets its own roll. When
    // blocked, a Tab key is sent instead.
    if (!blocked) {
        const SlotRow& row = pick(slotRows.data(), slotRows.size());
        const auto& entries = entriesOf(row.kind);
        const std::string entry = pick(entries.data(), entries.size());
        pictures_.replace(random_, row.folder, entry);
        if (*row.cutsceneFolder) pictures_.replace(random_, row.cutsceneFolder, entry);
        return "replace the files of \"" + entry + "\" for " + row.list;
    }
    return keyInto(randomBox(), VkTab, blocked);
}

// Precondition: a modal window is open, as anything that is neither Manual nor Confirm is treated
// as Credits.
std::string MatchRun::modalAction() {
    const int r = roll();
    // While a modal window is open nothing else takes input.
    if (r < 15) return "while modal: " + normalAction(true);
    // Rolls 15 to 84 adjust a counter, 85 to 91 clear the small scores and the rest close the
    // window.
    if (model_.modal == OpenModal::Manual) {
        if (r < 85) {
            const char* caption = pick(adjustCaptions, std::size(adjustCaptions));
            drive::click({Manual, manualButton(caption)});
            model_.adjust(caption);
            return std::string("click ") + caption;
        }
        if (r < 92) {
            drive::click({Manual, manualButton("小比分清零")});
            model_.resetSmallScores();
            return "click 小比分清零";
        }
        drive::closeByCloseBox(Manual);
        model_.closed(Manual);
        return "close box of the manual window";
    }
    // 取消 and the close box have the same result for the model: the window goes and the program
    // runs on.
    if (model_.modal == OpenModal::Confirm && r < 60) {
        drive::click({Confirm, "取消"});
        model_.closed(Confirm);
        return "click 取消";
    }
    const char* window = model_.modal == OpenModal::Confirm ? Confirm : Credits;
    drive::closeByCloseBox(window);
    model_.closed(window);
    return std::string("close box of ") + window;
}

std::string MatchRun::step() { return model_.modal == OpenModal::None ? normalAction(false) : modalAction(); }

// Returns one line for each thing that outlived the closing, and nothing when all went well. The
// model is not told that the program has ended, so check must not follow.
std::vector<std::string> MatchRun::closeProgram() {
    std::vector<std::string> out;
    while (model_.modal != OpenModal::None) modalAction();
    // Open modal windows have been worked off above, since the desk button takes no input while
    // one is open.
    drive::click({Desk, "一键关闭"});
    drive::click({Confirm, "确定"});
    for (const char* window : {Desk, BanPick, Cutscene, NameStrip, Panel, SurvivorScore, HunterScore, Confirm})
        if (rt::isWindowLoaded(window)) out.push_back(std::string(window) + " is still loaded after 确定");
    if (!rt::runEnded()) out.push_back("the run goes on after 确定");
    return out;
}

}  // namespace match_test
