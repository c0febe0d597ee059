// The two score windows the broadcast shows, mirror images of each other: the
// Survivor one has its logo at the left and reads wins, draws, losses rightwards;
// the Hunter one has its logo at the right and the figures reversed.

#include "forms/control_rows.h"
#include "forms/form_builders.h"
#include "forms/framed_window.h"

namespace forms {

using namespace rows;
using runtime::Align;

namespace {

// Left edges of one window's controls; every size is shared.
struct ScoreLayout {
    int logo, teamsn, ws, ls, ds, ss, winCaption, drawCaption, lossCaption;
};

runtime::FormDesc scoreOverlay(std::string name, std::string title, const ScoreLayout& at) {
    runtime::FormDesc form = framedWindow(std::move(name), std::move(title), 470, 240, runtime::White);
    const runtime::Font teamName = overlayFont("黑体", 29, 400);
    const runtime::Font figure = overlayFont("黑体", 56, 700);
    const runtime::Font smallScore = overlayFont("黑体", 133, 700);
    const runtime::Font caption = overlayFont("黑体", 29, 700);
    form.controls = {
        pictureBox("logo", {at.logo, 0, 210, 210}),
        transparentLabel("teamsn", {at.teamsn, 0, 208, 64}, "", teamName, Align::Center),
        transparentLabel("ws", {at.ws, 72, 64, 72}, "0", figure, Align::Center),
        transparentLabel("ls", {at.ls, 72, 64, 72}, "0", figure, Align::Center),
        transparentLabel("ds", {at.ds, 72, 64, 72}, "0", figure, Align::Center),
        transparentLabel("ss", {at.ss, 56, 72, 104}, "0", smallScore, Align::Center, runtime::Red),
        transparentLabel("透明标签1", {at.winCaption, 153, 32, 32}, "胜", caption, Align::Center),
        transparentLabel("透明标签2", {at.drawCaption, 153, 32, 32}, "平", caption, Align::Center),
        transparentLabel("透明标签3", {at.lossCaption, 153, 32, 32}, "负", caption, Align::Center),
    };
    return form;
}

}  // namespace

runtime::FormDesc survivorScoreOverlayForm() {
    return scoreOverlay("SurvivorScoreOverlay", "游戏内比分求生者",
                        {.logo = 0, .teamsn = 216, .ws = 216, .ls = 264, .ds = 314, .ss = 384,
                         .winCaption = 232, .drawCaption = 280, .lossCaption = 328});
}

runtime::FormDesc hunterScoreOverlayForm() {
    return scoreOverlay("HunterScoreOverlay", "游戏内比分监管者",
                        {.logo = 256, .teamsn = 40, .ws = 176, .ls = 120, .ds = 61, .ss = 0,
                         .winCaption = 192, .drawCaption = 136, .lossCaption = 80});
}

}  // namespace forms
