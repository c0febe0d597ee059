#pragma once
// A window's background, its colour with its picture stretched over it, made once
// at load: stretching a 1920x1080 picture with a good filter is far too slow for
// every paint, copying the prepared pixels is not.

#include "platform/runtime/form.h"
#include "platform/runtime/gdi_handles.h"

namespace runtime::detail {

// A bitmap of the client size; null when the form has no picture that decodes.
GdiObject prepareBackground(const FormDesc& form, int clientWidth, int clientHeight);

}  // namespace runtime::detail
