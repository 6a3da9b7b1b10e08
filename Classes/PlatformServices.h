#pragma once
// The shell's services that the engine reaches through installed interfaces: the platform's
// download class. Installed once at start-up, before the engine's first frame.

void InstallPlatformServices();
