#pragma once
// A picture about to be loaded, read and decoded meanwhile on a thread of its own.
// Decoded pixels are shared by content, so the load that follows, which reads the
// file again as every load does, finds them made when the bytes are unchanged; two
// pictures shown by one action then decode side by side instead of one after the
// other. A changed or unreadable file costs nothing but the thread's work.

#include <future>
#include <string>

#include "platform/imaging/picture_decoder.h"

namespace runtime {

class PictureAhead {
public:
    // The pixels decoded are let go when this goes, which waits for the thread.
    explicit PictureAhead(std::string path);

    // Returns once the decode is over; before the load that should find it.
    void wait() const { decoded_.wait(); }

private:
    // A shortage met on the thread stays in here: the load itself meets it and says so.
    std::future<imaging::Pixels> decoded_;
};

}  // namespace runtime
