#pragma once
// Every exchange of two control texts goes through one program-wide text.

#include <string>

#include "platform/runtime/services.h"

namespace desk {

// Holds the text last moved by an exchange, until the next one or the end of the run.
extern std::string swapText;

// swapText := A, A := B, B := swapText. Edit boxes raise their text-changed events.
void exchangeTexts(runtime::ControlRef a, runtime::ControlRef b);
void releaseSwapText();

}  // namespace desk
