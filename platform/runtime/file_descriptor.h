#pragma once
// An open file descriptor, closed when it goes.

#include <unistd.h>

#include <utility>

namespace runtime::detail {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // For a close whose result matters: the caller closes it and checks.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace runtime::detail
