#pragma once
// An ARGB32 image surface whose memory is not cleared first, for those who write
// every one of its pixels at once: cairo clears a new surface, which for a picture
// of megabytes costs as much as the write that follows. Debug builds fill it with
// a pattern instead, so that a pixel left unwritten shows in the tests.

#include "platform/imaging/picture_decoder.h"

namespace imaging {

// Null when the size is not one cairo can have or the memory cannot be had.
OwnedSurface unclearedSurface(int width, int height);

}  // namespace imaging
