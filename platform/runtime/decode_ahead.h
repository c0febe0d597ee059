#pragma once
// Pictures that start-up shows, decoded on threads of their own while the display
// comes up: the decode at their load then finds their pixels made, since bytes
// identical to those of a live picture are not decoded again.

#include <cstdint>
#include <span>

namespace runtime::detail {

// The bytes must stay valid until dropDecodedAhead.
void decodeAhead(std::span<const std::uint8_t> bytes);
// Waits for and drops what was decoded ahead: pictures shown by then live on in
// what shows them.
void dropDecodedAhead();

}  // namespace runtime::detail
