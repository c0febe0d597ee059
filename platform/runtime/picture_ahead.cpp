/*
 * Starts reading and decoding at construction; std::launch::async keeps the work from being put
 * off until wait().
 */
#include "platform/runtime/picture_ahead.h"

#include <utility>

#include "platform/runtime/services.h"

namespace runtime {

PictureAhead::PictureAhead(std::string path)
    : decoded_(std::async(std::launch::async,
                          [path = std::move(path)] { return imaging::decode(readWholeFile(path)); })) {}

}  // namespace runtime
