#pragma once
// Overlay backgrounds stretched once, when the program is built, by the very code
// that would stretch them at start-up, and kept as raw pixels in files beside the
// executable: mapping a file is a small fraction of decoding and stretching a
// 1920x1080 picture with a good filter, which is most of what start-up would cost.
//
// A file is found by a key of everything its pixels depend on: the picture's bytes,
// the window colour, the size, and the versions of the drawing libraries. A file
// that is missing, damaged or made for anything else is not used; the background
// is then stretched at run time as before, to the same pixels.

#include <string>

#include "platform/imaging/picture_decoder.h"
#include "platform/runtime/form.h"

namespace runtime::detail {

// Where the program looks for them: "backgrounds" in the run directory.
std::string prestretchedFolder();

// The stretched background of the form at that client size, mapped from its file in
// the folder; null when there is no sound file made for exactly that.
imaging::OwnedSurface loadPrestretched(const std::string& folder, const FormDesc& form, int clientWidth,
                                       int clientHeight);

// Writes the surface (ARGB32, the form's background at its size) as the form's file in
// the folder, whole or not at all. Returns the file's name, empty when it could not.
std::string savePrestretched(const std::string& folder, const FormDesc& form, cairo_surface_t* surface);

}  // namespace runtime::detail
