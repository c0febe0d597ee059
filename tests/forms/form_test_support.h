/*
 * Gives the form tests a common way to reach a registered window description, find a control in it
 * by name, and compare its place and handlers. Tests fetch the form first and then pass it to the
 * other helpers.
 */
#pragma once
// Reading the registered window descriptions in tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "forms/all_forms.h"
#include "platform/runtime/form.h"

namespace forms_test {

using runtime::ControlDesc;
using runtime::ControlKind;
using runtime::FormDesc;
using HandlerFunction = void (*)(const runtime::Event&);

// Registers on every call, so tests need no set order. An unknown name is reported as a failure
// and gives an empty form, static so that the reference stays valid.
inline const FormDesc& registeredForm(std::string_view name) {
    forms::registerAllForms();
    const FormDesc* form = runtime::findForm(name);
    if (!form) {
        ADD_FAILURE() << "form not registered: " << name;
        static const FormDesc none;
        return none;
    }
    return *form;
}

// Returns the first match, or null. The pointer leads into form.controls.
inline const ControlDesc* findControl(const FormDesc& form, std::string_view name) {
    for (const ControlDesc& control : form.controls)
        if (control.name == name)
            return &control;
    return nullptr;
}

// True when the handler holds exactly this function.
inline bool binds(const runtime::Handler& handler, HandlerFunction function) {
    // target gives null for an empty handler and for any other stored type, such as a lambda.
    const HandlerFunction* target = handler.target<HandlerFunction>();
    return target && *target == function;
}

inline bool hasAnyHandler(const ControlDesc& control) {
    return control.onClick || control.onTextChanged || control.onKeyPress || control.onListEntryChosen;
}

struct Place {
    int x, y, width, height;
    friend bool operator==(const Place&, const Place&) = default;
};
inline Place placeOf(const ControlDesc& control) { return {control.x, control.y, control.width, control.height}; }
// Lets a failed comparison print a readable place, such as 8,8 296x72.
inline std::ostream& operator<<(std::ostream& out, const Place& p) {
    return out << p.x << "," << p.y << " " << p.width << "x" << p.height;
}

}  // namespace forms_test
