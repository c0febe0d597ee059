#pragma once
// Reads every display of the running program and lists where it differs from the model.

#include <map>
#include <string>
#include <vector>

#include "match_model.h"

namespace match_test {

// Where each changing overlay box is, "BanPickOverlay/sb1" -> centre.
struct Point {
    int x = 0, y = 0;
};
const std::map<std::string, Point>& boxCentres();

// The overlay pixel at every box centre right after start-up, all boxes hidden.
std::map<std::string, Colour> backgroundAtCentres();

std::vector<std::string> differences(Model& model, const std::map<std::string, Colour>& background);

}  // namespace match_test
