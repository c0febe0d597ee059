/*
 * Exchanges two control texts, saving A's before B's overwrites it.
 */
#include "desk/text_exchange.h"

namespace desk {

std::string swapText;

void exchangeTexts(runtime::ControlRef a, runtime::ControlRef b) {
    swapText = runtime::readProperty(a, runtime::Text);
    runtime::writeProperty(a, runtime::Text, runtime::readProperty(b, runtime::Text));
    runtime::writeProperty(b, runtime::Text, swapText);
}

// Swapping with an empty temporary gives up the buffer, which clear() may keep.
void releaseSwapText() { std::string().swap(swapText); }

}  // namespace desk
