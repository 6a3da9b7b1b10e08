#pragma once
// The shell's services that the engine reaches through installed interfaces: the platform's
// download class and the player preferences (scripts' values, yes/no flags and the preference
// hooks of the player loop). Installed once at start-up, before the engine's first frame.

void InstallPlatformServices();
