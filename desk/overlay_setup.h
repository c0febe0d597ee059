#pragma once
// The creation events of the two overlays that carry picture slots.

#include "platform/runtime/form.h"

namespace CutsceneOverlay {
void onCreated(const runtime::Event& event);
}

namespace BanPickOverlay {
void onCreated(const runtime::Event& event);
}
