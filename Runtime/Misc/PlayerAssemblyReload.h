#pragma once
// What a script assembly reload asks of the player: background loading is finished and stopped
// first, and every live script behaviour releases its script instance.

// Installs the player's participants with the MonoManager (engine start).
void InstallPlayerAssemblyReloadParticipants();
