#pragma once
// Every window of the program, registered with the runtime by name.

namespace forms {

// Registers the ten forms (once; later calls do nothing).
void registerAllForms();

}  // namespace forms
