#pragma once
// The desk's event handlers, as the forms bind them. Each finds its position, slot
// or team from the control that raised the event.

#include "platform/runtime/form.h"

namespace desk {

// Rosters and the current line-up.
void onRosterEnter(const runtime::Event& event);    // key press in ms1..ms4, mh, ks1..ks4, kh
void onLineupChanged(const runtime::Event& event);  // text changed in sn1..sn4, hn
void swapLineup(const runtime::Event& event);       // click of nsn12 .. nsn43

// Character and map slots.
void onSearchBoxChanged(const runtime::Event& event);  // text changed in the 14 search boxes
void onSearchBoxEnter(const runtime::Event& event);    // key press in the 14 search boxes
void onListEntryChosen(const runtime::Event& event);   // entry chosen in the 15 lists

// Team logos and the ban/pick reset.
void setTeamLogo(const runtime::Event& event);  // click of 换主场队伍LOGO / 换客场队伍LOGO
void resetBanPick(const runtime::Event& event); // click of 重置

// Team names, sides and the side swap.
void setTeamName(const runtime::Event& event);     // key press in mtn / ktn
void swapSides(const runtime::Event& event);       // click of swap
void openScorePanel(const runtime::Event& event);  // click of 打开比分面板

}  // namespace desk
