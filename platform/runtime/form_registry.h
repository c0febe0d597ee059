#pragma once
// Registered forms, shared with the windows built from them so that a form
// registered again never pulls a description from under a loaded window.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/runtime/form.h"

namespace runtime::detail {

std::shared_ptr<const FormDesc> sharedForm(std::string_view name);
std::vector<std::shared_ptr<const FormDesc>> registeredForms();

}  // namespace runtime::detail
