#pragma once
// The started program with the score panel open, driven headless; the twelve score
// displays read as one snapshot.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "app/program_run.h"
#include "forms/all_forms.h"
#include "platform/runtime/form.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"
#include "score/score_state.h"

namespace score_test {

namespace rt = runtime;
namespace drive = runtime::testing;

inline constexpr std::string_view Desk = "ControlDesk";
inline constexpr std::string_view Panel = "ScorePanel";
inline constexpr std::string_view Manual = "ManualScoreWindow";
inline constexpr std::string_view BanPick = "BanPickOverlay";
inline constexpr std::string_view SurvivorScore = "SurvivorScoreOverlay";
inline constexpr std::string_view HunterScore = "HunterScoreOverlay";
inline constexpr std::string_view SurvivorCaption = "求生者";
inline constexpr std::string_view HunterCaption = "监管者";

// Every score display, Survivor side first.
enum Display { Sss, Sws, Sls, Sds, Hss, Hws, Hls, Hds, Sx, Hx, Wlds, Wldh, DisplayCount };
inline constexpr std::array<rt::ControlRef, DisplayCount> displayRefs{{
    {SurvivorScore, "ss"}, {SurvivorScore, "ws"}, {SurvivorScore, "ls"}, {SurvivorScore, "ds"},
    {HunterScore, "ss"},   {HunterScore, "ws"},   {HunterScore, "ls"},   {HunterScore, "ds"},
    {BanPick, "sx"},       {BanPick, "hx"},       {BanPick, "wlds"},     {BanPick, "wldh"},
}};
// The display that shows the same figure on the other side.
inline constexpr std::array<Display, DisplayCount> mirrorDisplay{Hss, Hws, Hls, Hds, Sss, Sws, Sls, Sds, Hx, Sx, Wldh, Wlds};

using Displays = std::array<std::string, DisplayCount>;

inline Displays storedDisplays() {
    Displays d;
    d.fill("0");
    d[Wlds] = d[Wldh] = "W0 L0 D0";
    return d;
}

inline Displays readDisplays() {
    Displays d;
    for (int i = 0; i < DisplayCount; ++i)
        d[i] = rt::readProperty(displayRefs[i], rt::Text);
    return d;
}

inline std::string describe(const Displays& d) {
    std::string out;
    for (int i = 0; i < DisplayCount; ++i)
        out += std::string(displayRefs[i].window) + "." + std::string(displayRefs[i].control) + "=\"" + d[i] + "\" ";
    return out;
}

}  // namespace score_test

namespace score {
inline std::ostream& operator<<(std::ostream& out, const ScoreState& s) {
    return out << "small " << s.homeSmallScore << ":" << s.awaySmallScore << " home W" << s.homeWins << " D"
               << s.homeDraws << " L" << s.homeLosses << " away W" << s.awayWins << " D" << s.awayDraws << " L"
               << s.awayLosses;
}
}  // namespace score

namespace score_test {

// The stored name of the manual window's button with this caption.
inline std::string manualButtonName(std::string_view caption) {
    if (const rt::FormDesc* form = rt::findForm(Manual))
        for (const rt::ControlDesc& control : form->controls)
            if (control.caption == caption)
                return control.name;
    ADD_FAILURE() << "no manual button " << caption;
    return {};
}

// The program as started for real, the score panel opened as the desk opens it.
class ScoreKeeping : public ::testing::Test {
protected:
    void SetUp() override {
        drive::resetForTests();
        forms::registerAllForms();
        rt::setRunDirectoryForTests(runDirectory_.string());
        app::startProgram();
        drive::pump();
        openPanel();
    }
    void TearDown() override { rt::endRunForTests(); }

    static void openPanel() {
        rt::loadWindow(Panel, rt::Modal::No);
        drive::pump();
    }
    static void panel(std::string_view caption) { drive::click({Panel, caption}); }
    // The manual window opens modal from the panel, which a test cannot return from;
    // loaded not modal it is the same form with the same handlers.
    static void manual(std::string_view caption) {
        if (!rt::isWindowLoaded(Manual)) {
            rt::loadWindow(Manual, rt::Modal::No);
            drive::pump();
        }
        const std::string name = manualButtonName(caption);
        drive::click({Manual, name});
    }
    // The side captions as the desk's side swap leaves them (the swap itself is the desk's).
    static void sideCaptions(std::string_view nowm, std::string_view nowk) {
        rt::writeProperty({Desk, "nowm"}, rt::Text, nowm);
        rt::writeProperty({Desk, "nowk"}, rt::Text, nowk);
        drive::pump();
    }
    static void homeOnSurvivor(bool survivor) {
        if (survivor)
            sideCaptions(SurvivorCaption, HunterCaption);
        else
            sideCaptions(HunterCaption, SurvivorCaption);
    }
    static std::string text(std::string_view window, std::string_view control) {
        return rt::readProperty({window, control}, rt::Text);
    }

private:
    std::filesystem::path runDirectory_ =
        std::filesystem::temp_directory_path() / ("bpdesk-score-" + std::to_string(::getpid()));
};

}  // namespace score_test
