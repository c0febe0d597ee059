// The overlays' backgrounds stretched when the program is built: the files beside
// the program hold exactly the pixels the run-time stretch makes, and a file that
// is missing, damaged or made for something else is never shown; the stretch then
// makes the same pixels as before.

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "assets/builtin_pictures.h"
#include "form_test_support.h"
#include "platform/runtime/background_picture.h"
#include "platform/runtime/form_registry.h"
#include "platform/runtime/prestretched_background.h"
#include "platform/runtime/services.h"
#include "platform/win32/cairo_bridge.h"

namespace forms_test {
namespace {

namespace fs = std::filesystem;
using imaging::OwnedSurface;
using runtime::detail::loadPrestretched;
using runtime::detail::savePrestretched;
using runtime::detail::stretchBackground;

// Copies the whole pixel buffer, row padding included, so the result stays valid after the surface
// is gone. The flush comes first because cairo may still hold drawing that has not reached the
// buffer. The surface must not be null; samePixels checks that before calling.
std::vector<unsigned char> pixelsOf(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride is the length of a row in bytes, not in pixels. An ARGB32 surface of 1440 by 810
    // has rows of 5760 bytes, which gives 5760 * 810 = 4,665,600 bytes.
    const std::size_t size =
        std::size_t(cairo_image_surface_get_stride(surface)) * std::size_t(cairo_image_surface_get_height(surface));
    return std::vector<unsigned char>(data, data + size);
}

// Where the mismatch is, rather than a dump of megabytes.
::testing::AssertionResult samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    // Two null surfaces count as a failure too, so callers can pass on the result of a failed load
    // or an empty Shown without checking it first.
    if (!a || !b) return ::testing::AssertionFailure() << "missing surface";
    if (cairo_image_surface_get_width(a) != cairo_image_surface_get_width(b) ||
        cairo_image_surface_get_height(a) != cairo_image_surface_get_height(b))
        return ::testing::AssertionFailure() << "sizes differ";
    const auto pa = pixelsOf(a), pb = pixelsOf(b);
    // Equal strides keep one index on the same pixel in both buffers, and equal lengths keep pb[i]
    // in range in the loop below.
    if (pa.size() != pb.size()) return ::testing::AssertionFailure() << "strides differ";
    // The reported offset leads back to the pixel: with rows of 5760 bytes, byte 5768 lies in row
    // 1, 8 bytes in, which is x = 2.
    for (std::size_t i = 0; i < pa.size(); ++i)
        if (pa[i] != pb[i]) return ::testing::AssertionFailure() << "first difference at byte " << i;
    return ::testing::AssertionSuccess();
}

// Picks the forms by what they hold, a background picture and no frame, rather than by name.
// Registering comes first so that the list is filled even when a test using it runs alone.
std::vector<std::shared_ptr<const runtime::FormDesc>> overlaysMadeAhead() {
    forms::registerAllForms();
    std::vector<std::shared_ptr<const runtime::FormDesc>> overlays;
    for (const auto& form : runtime::detail::registeredForms())
        if (!form->backgroundPicture.empty() && form->frame == runtime::Frame::None) overlays.push_back(form);
    return overlays;
}

// A folder of its own for one test, removed with all it holds when the object goes out of scope,
// also when an ASSERT leaves the test early.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp writes the unique name over the six X characters, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/bp_prestretched_XXXXXX";
        path_ = ::mkdtemp(pattern);
    }
    ~TempFolder() {
        // With an error_code, remove_all reports a failure there instead of throwing, which a
        // destructor must not do.
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const std::string& path() const { return path_; }
    // Looks at the top level only and compares the extension with its dot, as in ".argb". The
    // directory's order is unspecified, so callers should rely on the number of files and not on
    // their positions.
    std::vector<fs::path> files(const char* extension) const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(path_))
            if (entry.path().extension() == extension) found.push_back(entry.path());
        return found;
    }

private:
    std::string path_;
};

TEST(PrestretchedBackgrounds, TheBuildsFilesHoldExactlyWhatTheRunTimeStretchMakes) {
    const auto overlays = overlaysMadeAhead();
    // Without this count an empty list would skip the loop and the test would pass having compared
    // nothing.
    ASSERT_EQ(overlays.size(), 3u);
    for (const auto& form : overlays) {
        SCOPED_TRACE(form->name);
        OwnedSurface shipped = loadPrestretched(BP_BUILT_BACKGROUNDS, *form, form->width, form->height);
        ASSERT_NE(shipped, nullptr) << "no sound file in " << BP_BUILT_BACKGROUNDS;
        OwnedSurface stretched = stretchBackground(*form, form->width, form->height);
        EXPECT_TRUE(samePixels(shipped.get(), stretched.get()));
    }
}

TEST(PrestretchedBackgrounds, WritingLeavesOneFileForEachOverlayAndRemovesOthers) {
    forms::registerAllForms();
    TempFolder folder;
    // This file has the extension of the prepared backgrounds but belongs to no present form, so
    // writing has to remove it. The text file beside it has another extension and has to survive,
    // which shows that the folder is not simply emptied.
    std::ofstream(folder.path() + "/00000000deadbeef.argb") << "from an older build";
    std::ofstream(folder.path() + "/notes.txt") << "not ours";
    EXPECT_EQ(runtime::detail::writePrestretchedBackgrounds(folder.path()), 3);
    EXPECT_EQ(folder.files(".argb").size(), 3u);
    EXPECT_FALSE(fs::exists(folder.path() + "/00000000deadbeef.argb"));
    EXPECT_TRUE(fs::exists(folder.path() + "/notes.txt"));
    EXPECT_TRUE(folder.files(".part").empty());
}

// A solid surface of the form's size: a file holding it is told apart from the stretch.
OwnedSurface solid(int width, int height, double r, double g, double b) {
    OwnedSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // The context draws into the surface and holds a reference to it, so it is destroyed before
    // the surface is handed over. A source set without alpha is opaque: (1, 0, 0) fills every
    // pixel with 0xFFFF0000.
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgb(cr, r, g, b);
    cairo_paint(cr);
    cairo_destroy(cr);
    return surface;
}

// Builds a form that is never registered, with just the fields these tests set. Two calls that
// differ only in picture or colour give forms of equal size, whose files must still not be taken
// for one another.
runtime::FormDesc overlayWith(std::span<const std::uint8_t> picture, runtime::Color colour) {
    runtime::FormDesc form;
    form.width = 1440;
    form.height = 810;
    form.frame = runtime::Frame::None;
    form.background = colour;
    form.backgroundPicture = picture;
    return form;
}

// What prepareBackground shows for the form with the run directory pointed at a folder.
struct Shown {
    // Owns the bitmap from which surface() gets its pointer, so a Shown has to stay alive while
    // that surface is read. Without a bitmap surface() gives null, which samePixels reports as a
    // missing surface.
    runtime::detail::GdiObject bitmap;
    cairo_surface_t* surface() const {
        return bitmap ? win32::bridge::bitmapSurface(static_cast<win32::HBITMAP>(bitmap.get())) : nullptr;
    }
};

// prepareBackground takes no folder, so the run directory is the way to lead it to the test's
// files. That setting outlives the call and is set again straight after it, so that later tests
// are not left pointing at a folder that has been removed.
Shown shownFrom(const std::string& runDirectory, const runtime::FormDesc& form) {
    runtime::setRunDirectoryForTests(runDirectory);
    Shown shown{runtime::detail::prepareBackground(form, form.width, form.height)};
    runtime::setRunDirectoryForTests("");
    return shown;
}

TEST(PrestretchedBackgrounds, ASoundFileIsShownAsItIs) {
    TempFolder run;
    // prepareBackground looks in "backgrounds" below the run directory, while savePrestretched and
    // loadPrestretched take the folder of the files itself. A file saved straight into the run
    // directory would not be found.
    const std::string folder = run.path() + "/backgrounds";
    fs::create_directories(folder);
    const runtime::FormDesc form = overlayWith(assets::banPickBackground(), runtime::Green);
    // The UnsoundFile cases lean on this test: it shows that an unspoiled red file really is
    // taken. Otherwise they would also pass if files were never read at all.
    OwnedSurface red = solid(form.width, form.height, 1, 0, 0);
    ASSERT_FALSE(savePrestretched(folder, form, red.get()).empty());
    const Shown shown = shownFrom(run.path(), form);
    EXPECT_TRUE(samePixels(shown.surface(), red.get()));
}

TEST(PrestretchedBackgrounds, DrawingIntoAMappedBackgroundLeavesItsFileAsItWas) {
    TempFolder folder;
    const runtime::FormDesc form = overlayWith(assets::cutsceneBackground(), runtime::Green);
    OwnedSurface stretched = stretchBackground(form, form.width, form.height);
    ASSERT_FALSE(savePrestretched(folder.path(), form, stretched.get()).empty());
    {
        // The inner block releases the surface before the file is loaded again, so a change that
        // reached the file only on release would be caught as well.
        OwnedSurface mapped = loadPrestretched(folder.path(), form, form.width, form.height);
        ASSERT_NE(mapped, nullptr);
        cairo_t* cr = cairo_create(mapped.get());
        cairo_set_source_rgb(cr, 0, 0, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    OwnedSurface again = loadPrestretched(folder.path(), form, form.width, form.height);
    // A changed file fails here either way: if it is refused, the surface is null, and if it is
    // accepted, its pixels differ.
    EXPECT_TRUE(samePixels(again.get(), stretched.get()));
}

struct Spoiling {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters and digits.
    const char* name;
    // Given the folder and the path of the form's sound file.
    std::function<void(const std::string& folder, const fs::path& file)> spoil;
};

// Changes one bit and leaves the length as it was, so only a check of the contents can notice. XOR
// with 0x40 always gives another value: 0x00 becomes 0x40 and 0x41 becomes 0x01. Opening for both
// reading and writing keeps the existing bytes, where writing alone would empty the file.
void flipByte(const fs::path& file, std::uintmax_t offset) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(std::streamoff(offset));
    char c = 0;
    f.get(c);
    // Reading moved the position on by one, and a file stream needs a seek between reading and
    // writing anyway.
    f.seekp(std::streamoff(offset));
    f.put(char(c ^ 0x40));
}

// Stands another file in for the form's own, under the form's own name.
void replaceWithFileOf(const std::string& folder, const fs::path& file, const runtime::FormDesc& other) {
    OwnedSurface stretched = stretchBackground(other, other.width, other.height);
    const std::string name = savePrestretched(folder, other, stretched.get());
    fs::rename(folder + "/" + name, file);
}

// Cutting one byte off and adding one both have to be noticed, so the length must match exactly.
// The flips at 0 and 24 fall within the first 64 bytes, while half the file's length, over two
// million bytes in for a 1440 by 810 picture, falls among the pixels.
const Spoiling spoilings[] = {
    {"Missing", [](const std::string&, const fs::path& file) { fs::remove(file); }},
    {"Truncated", [](const std::string&, const fs::path& file) { fs::resize_file(file, fs::file_size(file) - 1); }},
    {"OnlyItsHeader", [](const std::string&, const fs::path& file) { fs::resize_file(file, 64); }},
    {"Empty", [](const std::string&, const fs::path& file) { fs::resize_file(file, 0); }},
    {"LongerThanItsPixels", [](const std::string&, const fs::path& file) { std::ofstream(file, std::ios::app) << 'x'; }},
    {"MagicDamaged", [](const std::string&, const fs::path& file) { flipByte(file, 0); }},
    {"SizeDamaged", [](const std::string&, const fs::path& file) { flipByte(file, 24); }},
    {"APixelDamaged", [](const std::string&, const fs::path& file) { flipByte(file, fs::file_size(file) / 2); }},
    {"AFolderInItsPlace",
     [](const std::string&, const fs::path& file) {
         // The file has to go first, since a directory cannot be created under a name that is
         // taken. A folder exists at the path and can even be opened, so a check for existence
         // would not be enough.
         fs::remove(file);
         fs::create_directory(file);
     }},
    {"MadeForAnotherPicture",
     [](const std::string& folder, const fs::path& file) {
         replaceWithFileOf(folder, file, overlayWith(assets::nameStripBackground(), runtime::Green));
     }},
    {"MadeForAnotherColour",
     [](const std::string& folder, const fs::path& file) {
         // Picture and size are the same as the form's, so this case fails unless the colour
         // counts in the match too.
         replaceWithFileOf(folder, file, overlayWith(assets::banPickBackground(), runtime::Color{255, 0, 255}));
     }},
};

class UnsoundFile : public ::testing::TestWithParam<Spoiling> {};

TEST_P(UnsoundFile, IsNotShownAndTheStretchMakesTheSamePixels) {
    TempFolder run;
    const std::string folder = run.path() + "/backgrounds";
    fs::create_directories(folder);
    const runtime::FormDesc form = overlayWith(assets::banPickBackground(), runtime::Green);
    // A red file that would show if it were taken: only the stretch gives the artwork.
    OwnedSurface red = solid(form.width, form.height, 1, 0, 0);
    const std::string name = savePrestretched(folder, form, red.get());
    ASSERT_FALSE(name.empty());
    // savePrestretched returns the bare file name, or an empty one on failure, so the folder is
    // put in front of it here.
    GetParam().spoil(folder, folder + "/" + name);

    // The loader is asked directly first, then the whole path through prepareBackground, where a
    // refused file must lead to a fresh stretch and not to an empty background.
    EXPECT_EQ(loadPrestretched(folder, form, form.width, form.height), nullptr);
    const Shown shown = shownFrom(run.path(), form);
    OwnedSurface stretched = stretchBackground(form, form.width, form.height);
    EXPECT_TRUE(samePixels(shown.surface(), stretched.get()));
}

// Names each case after its row instead of its index, for example
// Cases/UnsoundFile.IsNotShownAndTheStretchMakesTheSamePixels/Truncated.
INSTANTIATE_TEST_SUITE_P(Cases, UnsoundFile, ::testing::ValuesIn(spoilings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrestretchedBackgrounds, AFileIsOnlyForTheSizeItWasMadeFor) {
    TempFolder folder;
    const runtime::FormDesc form = overlayWith(assets::banPickBackground(), runtime::Green);
    OwnedSurface stretched = stretchBackground(form, form.width, form.height);
    ASSERT_FALSE(savePrestretched(folder.path(), form, stretched.get()).empty());
    EXPECT_NE(loadPrestretched(folder.path(), form, 1440, 810), nullptr);
    // 1280 by 720 has the same 16:9 shape as 1440 by 810, so a matching ratio is not enough.
    EXPECT_EQ(loadPrestretched(folder.path(), form, 1280, 720), nullptr);
    EXPECT_EQ(loadPrestretched(folder.path(), form, 0, 0), nullptr);
    // The number without its sign is the right width, and it must still be refused.
    EXPECT_EQ(loadPrestretched(folder.path(), form, -1440, 810), nullptr);
}

}  // namespace
}  // namespace forms_test
