/*
 * Builds a temporary folder of one-colour PNG files and remembers in files_ what each of them
 * would show. The constructor fills the tree from the program's own lists, replace changes single
 * files during a run, and logo adds files for the chooser. Each change on disk goes together with
 * a change in files_, so that shows can answer without reading the disk. Random choices come from
 * the caller's generator, so the same seed and the same calls build the same tree.
 */
#include "match_pictures.h"

#include <cairo.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "forms/lists/character_lists.h"

namespace match_test {
namespace fs = std::filesystem;
namespace {

// Holds the function and not its list, so the lists are first asked for when a tree is built and
// not during static initialisation.
struct FolderRow {
    const char* folder;
    const std::vector<std::string>& (*entries)();
};
const FolderRow folders[] = {
    {"surban", forms::survivorList}, {"hunban", forms::hunterList}, {"surhalf", forms::survivorList},
    {"surBig", forms::survivorList}, {"hunhalf", forms::hunterList}, {"hunBig", forms::hunterList},
    {"map", forms::mapList},
};

// A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

std::string describe(const std::optional<Colour>& colour) {
    if (!colour) return "no picture";
    return "rgb(" + std::to_string(colour->r) + "," + std::to_string(colour->g) + "," + std::to_string(colour->b) + ")";
}

// The process id in the folder name keeps runs side by side apart. The folder is emptied first, as
// an earlier process with the same id may have left files.
PictureTree::PictureTree(std::mt19937& random)
    : root_(fs::temp_directory_path() / ("bpdesk-match-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    std::uniform_int_distribution<int> percent(0, 99);
    for (const FolderRow& row : folders) {
        for (const std::string& entry : row.entries()) {
            const fs::path path = root_ / "pic" / row.folder / (entry + ".png");
            const int roll = percent(random);
            // The empty entry reads folder + ".png": present in one folder only.
            if (entry.empty() ? std::string(row.folder) != "hunban" : roll < 20) continue;
            // For a named entry, rolls 0 to 19 leave no file, 20 to 26 a damaged one, 27 to 34 a
            // picture of 600 by 450 and the rest one of 40 by 30. The empty entry in hunban skips
            // the first rule, so it always has a file, damaged for any roll under 27.
            if (roll < 27) {
                writeDamaged(path);
                files_[std::string(row.folder) + "/" + entry] = std::nullopt;
                continue;
            }
            const Colour colour = nextColour();
            // Mostly small pictures, drawn at their own size; some larger than any box.
            const int side = roll < 35 ? 600 : 40;
            writeSolid(path, side, side * 3 / 4, colour);
            files_[std::string(row.folder) + "/" + entry] = colour;
        }
        for (const std::string name : {"newchar", "新角色"}) {
            const Colour colour = nextColour();
            writeSolid(root_ / "pic" / row.folder / (name + ".png"), 40, 30, colour);
            files_[std::string(row.folder) + "/" + name] = colour;
        }
        // Left out of files_ on purpose: if the program followed the separator, this colour would
        // appear where the model expects the empty entry.
        writeSolid(root_ / "pic" / row.folder / "sub" / "newchar.png", 40, 30, nextColour());
    }
}

// The overload with an error code is used because a destructor must not throw when the folder
// cannot be removed.
PictureTree::~PictureTree() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

Colour PictureTree::nextColour() {
    // Spread over the cube, away from pure green, black, white and the red of the scores.
    const int n = nextColour_++;
    // Red repeats after 180 steps and green after 61, so their pairs alone stay distinct for 10980
    // colours. For n = 10 red is 40 + 10, green 30 + 49 * 3 and blue 45 + 1, giving
    // rgb(50,177,46). No channel exceeds 219, so the casts lose nothing.
    return Colour{std::uint8_t(40 + (n * 37) % 180), std::uint8_t(30 + (n * 11) % 61 * 3),
                  std::uint8_t(45 + (n / 7) % 170)};
}

// Creates the folders on the way, since cairo writes only into an existing one. The drawing
// context goes before the file is written, the surface after it.
void PictureTree::writeSolid(const fs::path& path, int width, int height, Colour colour) {
    fs::create_directories(path.parent_path());
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
}

// A real picture cut short: the header promises rows that never come.
void PictureTree::writeDamaged(const fs::path& path) {
    // This colour lies below the range of nextColour, so it cannot be taken for a real picture and
    // uses up none of the colours.
    writeSolid(path, 64, 64, Colour{1, 2, 3});
    auto bytes = readAll(path);
    bytes.resize(bytes.size() / 2);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// An absent file and a damaged one give the same answer, no colour.
Shows PictureTree::shows(const std::string& folder, const std::string& entry) const {
    auto it = files_.find(folder + "/" + entry);
    return it == files_.end() ? std::nullopt : it->second;
}

void PictureTree::replace(std::mt19937& random, const std::string& folder, const std::string& entry) {
    const fs::path path = root_ / "pic" / folder / (entry + ".png");
    const std::string key = folder + "/" + entry;
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll < 15) {
        // Removing a file that does not exist is no error, so an entry without a picture may be
        // replaced too.
        fs::remove(path);
        files_.erase(key);
    } else if (roll < 25) {
        writeDamaged(path);
        files_[key] = std::nullopt;
    } else {
        const Colour colour = nextColour();
        writeSolid(path, 40, 30, colour);
        files_[key] = colour;
    }
}

// The number of logos made so far goes into the name, so no logo overwrites an earlier one. A
// missing file leaves bytes and shows empty, while a damaged one has bytes but shows nothing.
PictureTree::Logo PictureTree::logo(std::mt19937& random, LogoKind kind) {
    const std::string stem = "logo" + std::to_string(logos_.size());
    Logo logo;
    const fs::path folder = root_ / "logos";
    fs::create_directories(folder);
    switch (kind) {
    case LogoKind::Picture:
    case LogoKind::Huge:
    case LogoKind::NotUtf8Name: {
        const Colour colour = nextColour();
        // A file name that is not UTF-8, as an old archive may leave on disk.
        const fs::path path = folder / (kind == LogoKind::NotUtf8Name ? stem + "-\xb6\xd3\xb1\xea.png" : stem + ".png");
        // Ordinary logos have sides of 24 to 123 pixels.
        const int side = kind == LogoKind::Huge ? 2600 : 24 + int(random() % 100);
        writeSolid(path, side, side, colour);
        logo.path = path.string();
        logo.bytes = readAll(path);
        logo.shows = colour;
        break;
    }
    case LogoKind::Missing:
        logo.path = (folder / (stem + "-gone.png")).string();
        break;
    case LogoKind::Damaged: {
        const fs::path path = folder / (stem + ".png");
        writeDamaged(path);
        logo.path = path.string();
        logo.bytes = readAll(path);
        break;
    }
    }
    logos_.push_back(logo);
    return logo;
}

}  // namespace match_test
