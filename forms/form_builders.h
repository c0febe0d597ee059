#pragma once
// One builder per window description; registerAllForms hands each to the runtime.

#include "platform/runtime/form.h"

namespace forms {

runtime::FormDesc controlDeskForm();
runtime::FormDesc banPickOverlayForm();
runtime::FormDesc cutsceneOverlayForm();
runtime::FormDesc nameStripOverlayForm();
runtime::FormDesc closeConfirmForm();
runtime::FormDesc creditsForm();
runtime::FormDesc scorePanelForm();
runtime::FormDesc manualScoreForm();
runtime::FormDesc survivorScoreOverlayForm();
runtime::FormDesc hunterScoreOverlayForm();

}  // namespace forms
