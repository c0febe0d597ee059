#pragma once
// A picture about to be loaded, read and decoded meanwhile on a thread of its own.
// Decoded pixels are shared by content, so the load that follows, which reads the
// file again as every load does, finds them made when the bytes are unchanged; two
// pictures shown by one action then decode side by side instead of one after the
// other. A changed or unreadable file costs nothing but the thread's work.

#include <string>
#include <thread>

#include "platform/imaging/picture_decoder.h"

namespace runtime {

class PictureAhead {
public:
    explicit PictureAhead(std::string path);
    // Waits for the thread; the pixels decoded are let go only here.
    ~PictureAhead();
    PictureAhead(const PictureAhead&) = delete;
    PictureAhead& operator=(const PictureAhead&) = delete;

    // Returns once the decode is over; before the load that should find it.
    void wait();

private:
    imaging::Pixels pixels_;
    std::thread thread_;
};

}  // namespace runtime
