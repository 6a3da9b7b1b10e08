#pragma once
// The fixed sequences of engine start (without graphics, then with graphics) and of the full
// shutdown, as the player core calls them. Main thread only.

// Registers the classes, builds the registry, the message registry and the manager slots; true.
bool InitializeEngine();
// Its body runs once per process; true.
bool InitializeEngineGraphics();
// Deletes every engine object and tears down the global services (the engine's tear-down,
// TearDownEngine).
void CleanupEngine();
// Deletes every engine object: scene hierarchies first, managers last.
void DestroyAllObjects();

// The engine version printed at start-up.
extern const char* const kEngineVersion;
