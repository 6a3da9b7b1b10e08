#pragma once
// The shell's services that the engine reaches through installed interfaces: the platform's
// download class and the player preferences (scripts' values and yes/no flags; the application
// controller's player-loop hooks use them too). Installed once at start-up, before the engine.

void InstallPlatformServices();
