#include "forms/all_forms.h"

#include "forms/form_builders.h"

namespace forms {

// Registered forms outlive every test's reset: a form already known is not added twice.
void registerAllForms() {
    for (auto build : {controlDeskForm, nameStripOverlayForm, cutsceneOverlayForm, banPickOverlayForm,
                       scorePanelForm, survivorScoreOverlayForm, hunterScoreOverlayForm, manualScoreForm,
                       closeConfirmForm, creditsForm}) {
        runtime::FormDesc form = build();
        if (!runtime::findForm(form.name))
            runtime::registerForm(std::move(form));
    }
}

}  // namespace forms
