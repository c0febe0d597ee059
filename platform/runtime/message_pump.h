#pragma once
// Taking messages from the window system, for the run's loop, modal loops and tests.

namespace runtime::detail {

// Handles one message, waiting for one if none is pending. Without a screen
// (headless) nothing can arrive while we wait, so it returns false instead.
// False also when the run ended.
bool handleNextMessage();
// Handles every pending message and paints what is damaged.
void handlePendingMessages();

}  // namespace runtime::detail
