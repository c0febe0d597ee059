#pragma once
// The fixed entries of the desk's three kinds of list, each ending with the empty entry.

#include <string>
#include <vector>

namespace forms {

const std::vector<std::string>& survivorList();  // 39 characters and the empty entry
const std::vector<std::string>& hunterList();    // 25 characters and the empty entry
const std::vector<std::string>& mapList();       // 8 maps and the empty entry

}  // namespace forms
