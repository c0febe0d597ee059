// Draws the built-in pictures into a folder (normally assets/). Run by hand after
// changing the artwork; the PNGs it writes are committed and embedded at build time.

#include "tools/hard_edges.h"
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
        bool overlayBackground;  // stretched over green by its window: must stay hard-edged
    };
    const Output outputs[] = {
        {"ban_pick_background.png", tools::drawBanPickBackground, true},
        {"cutscene_background.png", tools::drawCutsceneBackground, true},
        {"name_strip_background.png", tools::drawNameStripBackground, true},
        {"organiser_logo.png", tools::drawOrganiserLogo, false},
        {"game_logo.png", tools::drawGameLogo, false},
        {"program_icon.png", tools::drawProgramIcon, false},
    };
    try {
        const tools::LeakyBoundaries leaky = tools::measureLeakyBoundaries(tools::kPictureWidth, tools::kPictureHeight);
        for (const Output& o : outputs) {
            tools::Canvas canvas = o.draw();
            if (o.overlayBackground) {
                // Slits up to two blocks (6 window pixels) wide key out as cracks: close them.
                tools::hardenEdges(canvas, leaky, 2, tools::kBanner);
                if (const long soft = tools::softPixelsAfterStretch(canvas); soft != 0) {
                    std::fprintf(stderr, "draw_artwork: %s keeps %ld soft pixels after the stretch\n", o.file, soft);
                    return 1;
                }
            }
            tools::writePng(canvas, dir + "/" + o.file);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "draw_artwork: %s\n", e.what());
        return 1;
    }
    return 0;
}
