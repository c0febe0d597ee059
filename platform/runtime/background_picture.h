#pragma once
// A window's background, its colour with its picture stretched over it, made once
// at load: stretching a 1920x1080 picture with a good filter is far too slow for
// every paint, copying the prepared pixels is not.

#include <string>

#include "platform/imaging/picture_decoder.h"
#include "platform/runtime/form.h"
#include "platform/runtime/gdi_handles.h"

namespace runtime::detail {

// A bitmap of the client size; null when the form has no picture that decodes.
// Takes the stretch made ahead for the form when there is one of that size, else
// the one made when the program was built, else stretches it now.
GdiObject prepareBackground(const FormDesc& form, int clientWidth, int clientHeight);

// The stretch itself, colour and picture, on any thread: the pixels every other
// way of getting a background must equal.
imaging::OwnedSurface stretchBackground(const FormDesc& form, int clientWidth, int clientHeight);

// Makes the background of every registered form that has a picture ready for the
// windows of a start-up, each on a thread of its own: mapped from the build's file
// where it is sound, else stretched, since decoding and stretching the overlays'
// pictures one after another would be most of what start-up costs. Forms already
// being made are left to it.
void prepareBackgroundsAhead();
// Waits for and drops what was made ahead and not taken.
void dropBackgroundsAhead();

// At build time: stretches the background of every registered form that start-up
// makes ahead into the folder, and removes the folder's files of any other.
// Returns how many it wrote, -1 when one could not be written.
int writePrestretchedBackgrounds(const std::string& folder);

}  // namespace runtime::detail
