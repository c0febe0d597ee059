/*
 * Decides from three environment values whether GTK's settings go to memory, and writes that
 * choice back into the environment. The decision takes its values as arguments and reads nothing
 * else but the file system, so it can be tried without changing the environment.
 */
#include "platform/display/gtk/settings_backend.h"

#include <glib.h>
#include <sys/stat.h>

#include <string>

namespace display {
namespace {

bool isSet(const char* value) { return value != nullptr && *value != '\0'; }

bool hasBusSocket(const char* runtimeDirectory) {
    if (!isSet(runtimeDirectory)) return false;
    const std::string socket = std::string(runtimeDirectory) + "/bus";
    struct stat info;
    // A plain file or directory named bus does not count; a link to a socket does, since stat
    // follows links.
    return ::stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

bool settingsNeedMemoryBackend(const char* chosenBackend, const char* busAddress, const char* runtimeDirectory) {
    if (isSet(chosenBackend)) return false;
    return !isSet(busAddress) && !hasBusSocket(runtimeDirectory);
}

void keepSettingsInMemoryWithoutSessionBus() {
    if (settingsNeedMemoryBackend(g_getenv("GSETTINGS_BACKEND"), g_getenv("DBUS_SESSION_BUS_ADDRESS"),
                                  g_getenv("XDG_RUNTIME_DIR")))
        g_setenv("GSETTINGS_BACKEND", "memory", TRUE);
}

}  // namespace display
