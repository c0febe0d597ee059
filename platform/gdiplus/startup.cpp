#include "platform/gdiplus/gdiplus.h"

namespace gdiplus {
namespace {

ULONG_PTR lastToken = 0;

}  // namespace

GpStatus GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output) {
    if (token == nullptr || input == nullptr)
        return InvalidParameter;
    if (input->GdiplusVersion < 1 || input->GdiplusVersion > 3)
        return UnsupportedGdiplusVersion;
    // Without a background thread the caller must be given the hooks to run one.
    if (input->SuppressBackgroundThread && output == nullptr)
        return InvalidParameter;
    if (output)
        *output = GdiplusStartupOutput{};
    *token = ++lastToken;
    return Ok;
}

// Nothing runs in the background and nothing is held for the whole run.
void GdiplusShutdown(ULONG_PTR) {}

}  // namespace gdiplus
