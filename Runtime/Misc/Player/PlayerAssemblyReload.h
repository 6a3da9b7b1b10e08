#pragma once
// What a script assembly reload asks of the player: background loading is finished and stopped
// first, and every live script behaviour releases its script instance.

// Installs the player's participants with the MonoManager (engine start).
void InstallPlayerAssemblyReloadParticipants();
// True when the MonoManager names an engine assembly (entry 0) that its reload could not load:
// the player cannot run its scripts and ends its start.
bool IsEngineAssemblyMissing();
// True when the reload could not load a script assembly the MonoManager names and finds on disk:
// the game's scripts are incomplete and the player ends its start.
bool IsScriptAssemblyMissing();
