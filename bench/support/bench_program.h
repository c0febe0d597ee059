#pragma once
// The whole program started headless on a run directory of its own, with an empty
// picture folder for the benchmark to fill; ended and removed when it goes.

#include <filesystem>
#include <string>

namespace bench {

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    const std::filesystem::path& runDirectory() const { return root_; }
    // pic/<folder>/<entry>.png below the run directory.
    std::filesystem::path file(const std::string& folder, const std::string& entry) const;

private:
    std::filesystem::path root_;
};

}  // namespace bench
