// The program directory, whole-file reads and number text.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "platform/runtime/file_descriptor.h"
#include "platform/runtime/runtime_state.h"
#include "platform/runtime/services.h"

namespace runtime {
namespace {

// Nothing the program reads comes near this; a bigger file is no picture of ours.
constexpr std::uint64_t MaxFileSize = 256ull * 1024 * 1024;

}  // namespace

std::string runDirectory() {
    const auto& override = detail::state().runDirectoryOverride;
    if (!override.empty()) return override;
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return ".";
    std::string dir = exe.parent_path().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

void setRunDirectoryForTests(std::string directory) { detail::state().runDirectoryOverride = std::move(directory); }

namespace {

// Read straight into bytes that are not cleared first: a picture file of several
// megabytes is then written once.
PictureBytes readFileAsNamed(const std::string& path) {
    detail::FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) return {};
    struct stat info;
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
    if (std::uint64_t(info.st_size) > MaxFileSize) return {};
    return PictureBytes::filledBy(std::size_t(info.st_size), [&](std::uint8_t* room) -> std::optional<std::size_t> {
        const std::size_t expected = std::size_t(info.st_size);
        std::size_t done = 0;
        while (done < expected) {
            ssize_t n = ::read(file.get(), room + done, expected - done);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) break;  // the file shrank while we read it
            done += std::size_t(n);
        }
        return done;
    });
}

bool exists(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

std::string withSlashes(std::string_view path) {
    std::string native(path);
    for (char& c : native)
        if (c == '\\') c = '/';
    return native;
}

std::string nativePath(std::string_view path, const std::string& directory) {
    // Our own fragments hang below the run directory with backslashes. Only the fragment
    // is translated: the directory, like any other Linux path, may hold a backslash.
    if (path.size() > directory.size() && path.starts_with(directory) && path[directory.size()] == '\\') {
        std::string own = directory + withSlashes(path.substr(directory.size()));
        if (exists(own) || !exists(std::string(path))) return own;
        return std::string(path);
    }
    // Any other path (a file chooser's) is a Linux path, where "\\" is a legal character.
    // Only when no file has the name as given is "\\" taken for a separator.
    std::string given(path);
    if (exists(given)) return given;
    std::string translated = withSlashes(path);
    return exists(translated) ? translated : given;
}

}  // namespace

PictureBytes readWholeFile(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return {};
    return readFileAsNamed(nativePath(path, runDirectory()));
}

std::string toText(std::int64_t value) { return std::to_string(value); }

}  // namespace runtime
