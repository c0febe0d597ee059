#include "platform/runtime/picture_ahead.h"

#include <new>
#include <utility>

#include "platform/runtime/services.h"

namespace runtime {

PictureAhead::PictureAhead(std::string path)
    : thread_([this, path = std::move(path)] {
          try {
              pixels_ = imaging::decode(readWholeFile(path));
          } catch (const std::bad_alloc&) {
              // The load itself meets the same shortage and says so.
          }
      }) {}

PictureAhead::~PictureAhead() { wait(); }

void PictureAhead::wait() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace runtime
