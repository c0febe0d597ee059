// A round result from the click on the score panel to the painted score windows and
// ban/pick overlay, headless. Budget: 1 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/program_run.h"
#include "forms/all_forms.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"

namespace {

namespace drive = runtime::testing;

class ProgramWithScorePanel {
public:
    ProgramWithScorePanel() {
        drive::resetForTests();
        forms::registerAllForms();
        runtime::setRunDirectoryForTests(
            (std::filesystem::temp_directory_path() / ("bpdesk-bench-score-" + std::to_string(::getpid()))).string());
        app::startProgram();
        drive::click({"ControlDesk", "打开比分面板"});
        drive::pump();
    }
    ~ProgramWithScorePanel() { runtime::endRunForTests(); }
};

// "三跑" writes both sides' small scores: two score windows and two ban/pick labels.
void BM_RoundResultToPaintedDisplays(benchmark::State& state) {
    ProgramWithScorePanel program;
    for (auto _ : state)
        drive::click({"ScorePanel", "三跑"});
}
BENCHMARK(BM_RoundResultToPaintedDisplays)->Unit(benchmark::kMicrosecond);

// Every display rewritten: six figures, two records, four small scores.
void BM_SettlementToPaintedDisplays(benchmark::State& state) {
    ProgramWithScorePanel program;
    for (auto _ : state)
        drive::click({"ScorePanel", "大比分结算"});
}
BENCHMARK(BM_SettlementToPaintedDisplays)->Unit(benchmark::kMicrosecond);

}  // namespace
