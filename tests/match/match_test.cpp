// A long randomized match, headless: after every operator action each display of
// the program must show what the model worked out. BP_MATCH_ACTIONS sets the length
// (8,000 by default, about two minutes under AddressSanitizer;
// 100,000 by hand), BP_MATCH_SEED replays a run.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>

#include "match_run.h"

namespace match_test {
namespace {

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    char* end = nullptr;
    const unsigned long long parsed = std::strtoull(value, &end, 10);
    return (end && *end == '\0') ? parsed : fallback;
}

// Resident memory of this process in MB, for the figure printed after the run.
double residentMegabytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld kB", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes / 1024.0;
}

TEST(WholeMatch, EveryDisplayFollowsTheOperator) {
    const auto seed = std::uint32_t(fromEnvironment("BP_MATCH_SEED", std::random_device{}()));
    const std::uint64_t actions = fromEnvironment("BP_MATCH_ACTIONS", 8000);
    std::printf("whole match: seed %u, %llu actions (BP_MATCH_SEED=%u replays it)\n", seed,
                static_cast<unsigned long long>(actions), seed);

    MatchRun run(seed);
    auto startDiffs = run.check();
    ASSERT_TRUE(startDiffs.empty()) << "right after start-up: " << startDiffs.front();

    std::deque<std::string> recent;
    for (std::uint64_t index = 0; index < actions; ++index) {
        recent.push_back(std::to_string(index) + ": " + run.step());
        if (recent.size() > 12) recent.pop_front();
        const auto diffs = run.check();
        if (diffs.empty()) continue;
        std::string report;
        for (const std::string& d : diffs) report += "\n  " + d;
        std::string history;
        for (const std::string& r : recent) history += "\n  " + r;
        FAIL() << "seed " << seed << ", action " << index << " (BP_MATCH_SEED=" << seed
               << " replays it):" << report << "\nlast actions:" << history;
    }
    std::printf("whole match: resident memory after %llu actions: %.1f MB\n",
                static_cast<unsigned long long>(actions), residentMegabytes());
    const auto atClose = run.closeProgram();
    EXPECT_TRUE(atClose.empty()) << "seed " << seed << ": " << (atClose.empty() ? "" : atClose.front());
}

}  // namespace
}  // namespace match_test
