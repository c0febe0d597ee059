#pragma once
// One randomized match: operator actions drawn from everything the desk, the score
// panel and the manual window offer, each done on the program through the headless
// driver and on the model alike.

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>

#include "match_model.h"
#include "match_pictures.h"

namespace match_test {

class MatchRun {
public:
    explicit MatchRun(std::uint32_t seed);
    ~MatchRun();

    // Does one action; returns what it did, for the report of a mismatch.
    std::string step();
    // The differences between the program's displays and the model, empty when none.
    std::vector<std::string> check();
    // "一键关闭" and "确定": the run ends with every window gone.
    std::vector<std::string> closeProgram();

private:
    std::string normalAction(bool blocked);
    std::string modalAction();
    std::string typeInto(const std::string& box, bool blocked, const std::string& text);
    std::string keyInto(const std::string& box, unsigned virtualKey, bool blocked);
    std::string clearBox(const std::string& box, bool blocked);
    std::string pasteInto(const std::string& box, bool blocked);
    std::string chooseLogo(Team team);
    std::string randomBox();
    int roll() { return percent_(random_); }
    template <typename T>
    const T& pick(const T* from, std::size_t count) {
        return from[std::uniform_int_distribution<std::size_t>(0, count - 1)(random_)];
    }

    std::mt19937 random_;
    std::uniform_int_distribution<int> percent_{0, 99};
    PictureTree pictures_;
    Model model_;
    std::map<std::string, Colour> background_;
};

}  // namespace match_test
