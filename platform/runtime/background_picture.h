#pragma once
// A window's background, its colour with its picture stretched over it, made once
// at load: stretching a 1920x1080 picture with a good filter is far too slow for
// every paint, copying the prepared pixels is not.

#include "platform/runtime/form.h"
#include "platform/runtime/gdi_handles.h"

namespace runtime::detail {

// A bitmap of the client size; null when the form has no picture that decodes.
// Takes the stretch made ahead for the form when there is one of that size.
GdiObject prepareBackground(const FormDesc& form, int clientWidth, int clientHeight);

// Starts stretching the background of every registered form that has a picture,
// each on a thread of its own, so that the windows of a start-up find them made:
// decoding and stretching the overlays' pictures is most of what start-up costs,
// and one after another they would add up.
void prepareBackgroundsAhead();
// Waits for and drops what was made ahead and not taken.
void dropBackgroundsAhead();

}  // namespace runtime::detail
