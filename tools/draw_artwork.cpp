// Draws the built-in pictures into a folder (normally assets/). Run by hand after
// changing the artwork; the PNGs it writes are committed and embedded at build time.

#include "tools/overlay_palette.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    struct Output {
        const char* file;
        tools::Canvas (*draw)();
    };
    const Output outputs[] = {
        {"ban_pick_background.png", tools::drawBanPickBackground},
        {"cutscene_background.png", tools::drawCutsceneBackground},
        {"name_strip_background.png", tools::drawNameStripBackground},
        {"organiser_logo.png", tools::drawOrganiserLogo},
        {"game_logo.png", tools::drawGameLogo},
        {"program_icon.png", tools::drawProgramIcon},
    };
    try {
        for (const Output& o : outputs)
            tools::writePng(o.draw(), dir + "/" + o.file);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
