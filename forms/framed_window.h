#pragma once
// A framed, fixed-size window at 50,50 without background picture or icon, on the
// runtime's default colour unless told another: every window but the overlays and the desk.

#include <string>

#include "platform/runtime/form.h"

namespace forms {

runtime::FormDesc framedWindow(std::string name, std::string title, int width, int height,
                               runtime::Color background = runtime::DefaultBackground);

}  // namespace forms
