#pragma once
// Editable combo boxes: a text field (an edit box), a drop-down button and a
// list that drops down in a popup window.

#include <string_view>

#include "platform/runtime/control.h"

namespace runtime::detail {

inline constexpr int MaxVisibleEntries = 12;
inline constexpr int ScrollBarWidth = 14;

int dropButtonWidth(const Control& combo);
void openList(Control& combo);
void closeList(Control& combo);
// Shows the entry in the field and raises the list-entry event.
void chooseEntry(const std::shared_ptr<Control>& combo, int index);
// Shows the entry without an event; -1 shows nothing.
void showEntry(Control& combo, int index);
// The keys of the field that the combo box acts on; true when used.
bool comboKey(Control& combo, unsigned key);
void selectMatching(Control& combo, std::string_view text);

// The dropped-down list's geometry.
int entryHeight(const Control& combo);
int visibleEntries(const Control& combo);
bool hasScrollBar(const Control& combo);
void scrollListTo(Control& combo, int top);
void ensureEntryVisible(Control& combo, int index);

}  // namespace runtime::detail
