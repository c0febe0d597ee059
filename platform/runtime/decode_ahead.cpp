/*
 * Starts a thread for each picture and holds the futures in one list, so the decoded pixels stay
 * alive until that list is cleared.
 */
#include "platform/runtime/decode_ahead.h"

#include <future>
#include <vector>

#include "platform/imaging/picture_decoder.h"

namespace runtime::detail {
namespace {

std::vector<std::future<imaging::Pixels>>& decodedAhead() {
    static std::vector<std::future<imaging::Pixels>> all;
    return all;
}

}  // namespace

void decodeAhead(std::span<const std::uint8_t> bytes) {
    // Captures the span, not a copy of the bytes.
    decodedAhead().push_back(std::async(std::launch::async, [bytes] { return imaging::decode(bytes); }));
}

void dropDecodedAhead() { decodedAhead().clear(); }  // each future waits for its thread

}  // namespace runtime::detail
