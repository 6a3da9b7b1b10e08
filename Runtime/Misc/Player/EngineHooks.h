#pragma once
// The engine's wiring of the hooks the lower areas call through: the frame loop's, the subsystems'
// and the script behaviours' hooks, and the internal calls of the script bindings.

// Installs the engine's own hooks and the internal-call registration (again is harmless).
void InstallEngineHooks();
