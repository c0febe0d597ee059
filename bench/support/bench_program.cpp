/*
 * Starts the application headless on a temporary run directory and tears both down again. The
 * directory is named by process id alone, so only one such object may live in a process at a time.
 */
#include "bench/support/bench_program.h"

#include <unistd.h>

#include "app/program_run.h"
#include "forms/all_forms.h"
#include "platform/runtime/headless_driver.h"
#include "platform/runtime/services.h"

namespace bench {

namespace fs = std::filesystem;
namespace drive = runtime::testing;

Program::Program() : root_(fs::temp_directory_path() / ("bpdesk-bench-" + std::to_string(::getpid()))) {
    fs::create_directories(root_ / "pic");
    drive::resetForTests();
    forms::registerAllForms();
    runtime::setRunDirectoryForTests(root_.string());
    app::startProgram();
    drive::pump();
}

// The run ends before its directory is removed from under it.
Program::~Program() {
    runtime::endRunForTests();
    fs::remove_all(root_);
}

fs::path Program::file(const std::string& folder, const std::string& entry) const {
    return root_ / "pic" / folder / (entry + ".png");
}

}  // namespace bench
