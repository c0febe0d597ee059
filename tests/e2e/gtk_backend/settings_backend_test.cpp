/*
 * Checks the decision whether settings must be kept in memory, made from the user's chosen
 * backend, the bus address and the runtime directory. The fixture builds real directories because
 * the answer depends on what kind of file "bus" is.
 */
#include "platform/display/gtk/settings_backend.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace display {
namespace {

namespace fs = std::filesystem;

// A runtime directory with a listening bus socket, one with a plain file named "bus",
// and one with nothing in it.
class SettingsBackend : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        root = fs::temp_directory_path() / ("bp_settings_" + std::to_string(::getpid()));
        for (const char* dir : {"socket", "file", "empty"}) fs::create_directories(root / dir);
        std::FILE* plain = std::fopen((root / "file" / "bus").c_str(), "w");
        ASSERT_NE(plain, nullptr);
        std::fclose(plain);
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(listener, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const std::string path = (root / "socket" / "bus").string();
        // sun_path is a fixed array, so the path must be strictly shorter: the copy below takes
        // size() + 1 bytes to include the closing NUL.
        ASSERT_LT(path.size(), sizeof(address.sun_path));
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        // Binding creates the socket's entry in the file system, which sets this directory apart
        // from the one with a plain file.
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    }
    void TearDown() override {
        // TearDown also runs after a failed assertion in SetUp, when there may be no descriptor
        // yet.
        if (listener >= 0) ::close(listener);
        fs::remove_all(root);
    }
    std::string dir(const char* name) const { return (root / name).string(); }
    fs::path root;
    int listener = -1;
};

TEST_F(SettingsBackend, MemoryOnlyWhenNoBusIsThereAndTheUserChoseNothing) {
    struct Case {
        const char* chosen;
        const char* address;
        std::string runtimeDirectory;
        bool memory;
    };
    const Case cases[] = {
        {nullptr, nullptr, "", true},
        {nullptr, "", "", true},
        {"", nullptr, dir("empty"), true},
        {nullptr, nullptr, dir("file"), true},  // a file named "bus" is no bus
        {nullptr, nullptr, dir("missing"), true},
        {nullptr, nullptr, dir("socket"), false},
        {nullptr, "unix:path=/run/user/1000/bus", "", false},
        {nullptr, "unix:path=/run/user/1000/bus", dir("empty"), false},
        {"dconf", nullptr, "", false},  // the user's own choice stands
        {"keyfile", nullptr, dir("empty"), false},
    };
    for (const Case& c : cases) {
        // An empty directory in the table stands for an unset one and is passed as null.
        const char* runtimeDirectory = c.runtimeDirectory.empty() ? nullptr : c.runtimeDirectory.c_str();
        EXPECT_EQ(settingsNeedMemoryBackend(c.chosen, c.address, runtimeDirectory), c.memory)
            << (c.chosen ? c.chosen : "(unset)") << " / " << (c.address ? c.address : "(unset)") << " / "
            << c.runtimeDirectory;
    }
}

}  // namespace
}  // namespace display
