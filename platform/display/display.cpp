// The backend in use.

#include "platform/display/display.h"

#include "platform/display/headless/headless_backend.h"

namespace display {

namespace {

std::unique_ptr<Backend>& current() {
    static auto* slot = new std::unique_ptr<Backend>();  // never destroyed: windows may outlive main
    return *slot;
}

}  // namespace

Backend& backend() {
    auto& b = current();
    if (!b) b = std::make_unique<HeadlessBackend>();
    return *b;
}

void installBackend(std::unique_ptr<Backend> backend) {
    if (!backend) backend = std::make_unique<HeadlessBackend>();
    current() = std::move(backend);
}

}  // namespace display
