/*
 * Carries team logos from the desk previews to the overlays. setTeamLogo first stores the chosen
 * file's bytes in the team's preview, and the placing functions then read them back from there, so
 * that order must stay. placeTeamLogo goes by the team's own caption, placeScoreLogos by Home's
 * alone. The latter tests no window itself; setTeamLogo checks that both score overlays are loaded
 * before calling it.
 */
#include "desk/team_logos.h"

#include "desk/desk_handlers.h"
#include "desk/picture_slots.h"
#include "desk/window_names.h"
#include "platform/runtime/services.h"

namespace desk {
namespace {

std::string_view previewOf(Team team) { return team == Team::Home ? "logo1" : "logo2"; }

runtime::PictureBytes previewPicture(Team team) {
    return runtime::readProperty({window::controlDesk, previewOf(team)}, runtime::Picture);
}

}  // namespace

bool bothScoreOverlaysLoaded() {
    return runtime::isWindowLoaded(window::survivorScore) && runtime::isWindowLoaded(window::hunterScore);
}

void placeTeamLogo(Team team) {
    // When nowk reads "监管者", Away's logo goes to logoh on both overlays.
    const std::string_view box = sideOf(team) == Side::Survivor ? "logos" : "logoh";
    for (std::string_view overlay : {window::banPick, window::cutscene}) {
        PictureSlot* slot = pictureSlot(overlay, box);
        if (slot)
            slot->setImageBytes(previewPicture(team));
        // The ban/pick logo boxes are created hidden, so placing a logo must also show its box.
        runtime::writeProperty({overlay, box}, runtime::Visible, true);
        if (slot)
            slot->setDrawMode(picture::DrawMode::FitCenter);
    }
}

void placeScoreLogos() {
    // Away takes whichever window Home leaves, without its own caption being read, so the two
    // logos cannot land in the same window.
    const bool homeSurvivor = homePlaysSurvivor();
    const std::string_view homeWindow = homeSurvivor ? window::survivorScore : window::hunterScore;
    const std::string_view awayWindow = homeSurvivor ? window::hunterScore : window::survivorScore;
    runtime::writeProperty({homeWindow, "logo"}, runtime::Picture, previewPicture(Team::Home));
    runtime::writeProperty({awayWindow, "logo"}, runtime::Picture, previewPicture(Team::Away));
}

// A cancelled dialog leaves the empty file name set here. Cancelling must not take a
// logo off the air, so then nothing changes; a file that cannot be read or decoded
// still clears the logo, as the operator chose it.
void setTeamLogo(const runtime::Event& event) {
    // Has no value yet; the branches below either set it or return before it is used.
    Team team;
    if (event.control == "换主场队伍LOGO")
        team = Team::Home;
    else if (event.control == "换客场队伍LOGO")
        team = Team::Away;
    else
        return;

    const runtime::ControlRef dialog{window::controlDesk, "通用对话框1"};
    runtime::FileDialogFields fields;
    fields.fileName = "";
    fields.kind = runtime::DialogKind::Open;
    fields.filter = "所有文件";
    fields.filterIndex = 2;
    fields.title = "打开图片文件";
    runtime::writeProperty(dialog, runtime::Dialog, fields);
    runtime::openFileDialog(dialog);

    const std::string fileName = runtime::readProperty(dialog, runtime::Dialog).fileName;
    if (fileName.empty())
        return;
    runtime::writeProperty({window::controlDesk, previewOf(team)}, runtime::Picture, runtime::readWholeFile(fileName));
    placeTeamLogo(team);
    // Both score logos are written again although one team changed; if either overlay is not
    // loaded, both are left out.
    if (bothScoreOverlaysLoaded())
        placeScoreLogos();
}

}  // namespace desk
