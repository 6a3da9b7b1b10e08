#pragma once
// The player's life from an empty process to running frames and back: the once-per-process
// runtime set-up, engine start without and with graphics, the first data load, the pause state,
// the quit request, shutdown and the final release of statics; and two player settings the
// managed interface exposes (run in background, target frame rate). The platform layer calls
// these on the main thread in this order: PlayerStartRuntime, (managed runtime start),
// PlayerInitEngineNoGraphics, (graphics device), PlayerInitEngineGraphics, PlayerLoadInitialData,
// then PlayerLoop every frame while the pause state is 0, and PlayerShutdown, PlayerReleaseStatics.

#include <string>

enum PlayerPauseStateValue
{
    kPlayerRunning = 0,
    kPlayerPaused = 1,
    kPlayerPausedInBackground = 2, // the application is not in the foreground (or a movie plays)
};

// The runtime start (PlayerInitializeStatics): records the main thread, sets up its memory and runs
// the start-up callbacks. A second call does nothing.
void PlayerStartRuntime();
// False (with a printed line) when the folder has no "mainData" or the settings cannot be read.
bool PlayerInitEngineNoGraphics(const std::string& dataFolder, const std::string& applicationFolder);
bool PlayerInitEngineGraphics();
// Loads "mainData" with "sharedassets0.assets" through the preload manager before returning; false
// (logged) when a file of that first level cannot be read.
bool PlayerLoadInitialData();

// 2 -> 1 is refused; changes before the engine has its BuildSettings are ignored. Entering 0 or 2
// sends "OnApplicationPause" (state == 2) to every game object.
void ChangePlayerPauseState(int state);
int PlayerPauseState();

// Asks every game object with "OnApplicationQuit"; false when a script cancelled a quit that was
// not forced. Stops background loading.
bool PreparePlayerQuit(bool force);
// False when the quit was cancelled (the player then runs on with pause state 0).
bool PlayerShutdown(bool fullCleanup, bool force);
// Runs its clean-up at most once, whether called or run at process exit.
void PlayerReleaseStatics();

bool GetRunInBackground();
void SetRunInBackground(bool value);
// -1 until a script sets one; 0 or less means the platform default.
int GetTargetFrameRate();
void SetTargetFrameRate(int fps);
// The display link's frame interval for a target frame rate read at start: a target of 0 or less
// counts as 30, above 60 as 60.
int DisplayFrameIntervalForTarget(int fps);
