/*
 * Answers the desk's credits click by loading the credits window modally.
 */
#include "app/program_run.h"
#include "desk/window_names.h"
#include "platform/runtime/services.h"

namespace app {

void openCredits(const runtime::Event&) { runtime::loadWindow(desk::window::credits, runtime::Modal::Yes); }

}  // namespace app
