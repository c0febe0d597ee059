#include "app/program_run.h"

#include "desk/picture_slots.h"
#include "desk/window_names.h"
#include "picture/picture_module.h"
#include "platform/runtime/services.h"
#include "score/score_state.h"

namespace app {

void initModules() { picture::initPictureModule(); }

// The slots exist, and their release is registered, before any window; the picture
// module is up before the desk's creation binds and feeds slots.
void startProgram() {
    score::beginRun();
    desk::createPictureSlots();
    runtime::setEndOfRunRoutine(desk::releasePictureSlots);
    initModules();
    runtime::loadStartWindow(desk::window::controlDesk);
}

void runProgram() {
    startProgram();
    runtime::runMessageLoop();
    runtime::exitProgram(0);
}

}  // namespace app

// The overlays come first: the desk slots bind to boxes whose windows must exist.
void ControlDesk::onCreated(const runtime::Event&) {
    using namespace desk::window;
    runtime::loadWindow(nameStrip, runtime::Modal::No);
    runtime::loadWindow(cutscene, runtime::Modal::No);
    runtime::loadWindow(banPick, runtime::Modal::No);
    desk::attachDeskSlots();
}
