#pragma once
// GTK takes only valid UTF-8; text of ours that is not becomes replacement characters.

#include <string>
#include <string_view>

namespace display::gtk {

std::string validUtf8(std::string_view text);

}  // namespace display::gtk
