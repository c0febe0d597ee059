// Writes the overlays' stretched backgrounds into a folder, for the program beside
// it to map at start-up instead of stretching them: stretch_backgrounds <folder>.
// Runs on every build whose program or pictures changed.

#include <cstdio>

#include "forms/all_forms.h"
#include "platform/runtime/background_picture.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: stretch_backgrounds FOLDER\n", stderr);
        return 2;
    }
    forms::registerAllForms();
    const int written = runtime::detail::writePrestretchedBackgrounds(argv[1]);
    if (written < 0) {
        std::fprintf(stderr, "stretch_backgrounds: could not write into %s\n", argv[1]);
        return 1;
    }
    std::printf("stretch_backgrounds: %d backgrounds in %s\n", written, argv[1]);
    return 0;
}
