#pragma once
// Where GTK keeps its settings when there is no session bus to reach dconf.

namespace display {

// Whether GTK's settings must stay in memory: no backend chosen by the user and no
// session bus, at an address given or at the usual socket. Without a bus, dconf
// warns on every settings write (the file chooser writes several).
bool settingsNeedMemoryBackend(const char* chosenBackend, const char* busAddress, const char* runtimeDirectory);

// Applies the rule above to the environment; to be called before GTK starts.
void keepSettingsInMemoryWithoutSessionBus();

}  // namespace display
