#pragma once
// The player's module state shared by start-up, pause and shutdown. Main thread only.

struct PlayerRuntimeState
{
    bool runtimeInitialized = false;
    int pauseState = 0;        // PlayerPauseStateValue
    int targetFrameRate = -1;  // asked for by scripts; 0 or less means the platform default
};

PlayerRuntimeState& GetPlayerRuntimeState();
