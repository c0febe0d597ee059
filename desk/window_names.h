#pragma once
// The form names of the windows the desk drives, and the two side captions.

#include <string_view>

namespace desk::window {

inline constexpr std::string_view controlDesk = "ControlDesk";
inline constexpr std::string_view nameStrip = "NameStripOverlay";
inline constexpr std::string_view cutscene = "CutsceneOverlay";
inline constexpr std::string_view banPick = "BanPickOverlay";
inline constexpr std::string_view scorePanel = "ScorePanel";
inline constexpr std::string_view survivorScore = "SurvivorScoreOverlay";
inline constexpr std::string_view hunterScore = "HunterScoreOverlay";
inline constexpr std::string_view closeConfirm = "CloseConfirmWindow";
inline constexpr std::string_view credits = "CreditsWindow";

}  // namespace desk::window

namespace desk {

inline constexpr std::string_view survivorCaption = "求生者";
inline constexpr std::string_view hunterCaption = "监管者";

}  // namespace desk
