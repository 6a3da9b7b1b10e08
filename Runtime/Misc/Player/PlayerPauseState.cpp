// The pause state of the player and the two player settings scripts reach (run in background,
// target frame rate).

#include "Runtime/Misc/Player/PlayerStartup.h"

#include <algorithm>

#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/GameObjectQueries.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/Player/PlayerRuntimeState.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/TimeManager.h"

namespace
{
constexpr int kDisplayRate = 60;
constexpr int kDefaultTargetFrameRate = 30;
}

PlayerRuntimeState& GetPlayerRuntimeState()
{
    // Built on first use, so it is ready for whichever start-up or pause call comes first.
    static PlayerRuntimeState state;
    return state;
}

void ChangePlayerPauseState(int state)
{
    PlayerRuntimeState& player = GetPlayerRuntimeState();
    // A repeated state does nothing, and a background pause cannot be turned into a plain pause;
    // the player has to return to running first.
    if (state == player.pauseState || (player.pauseState == kPlayerPausedInBackground && state == kPlayerPaused))
        return;
    // Without build settings the request is dropped and the stored state stays as it was.
    if (BuildSettingsInstance() == nullptr)
        return;
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    hooks.SetAudioPause(state != kPlayerRunning);
    if (TimeManager* time = TimeManagerInstance())
        time->SetResetPending();
    if (state == kPlayerPausedInBackground)
    {
        hooks.SetPointerInside(false);
        hooks.PermitCursorLock(false);
    }
    else if (state == kPlayerPaused)
    {
        // A plain pause stops audio and flags the clock, but returns before the message, so
        // scripts are not told.
        player.pauseState = kPlayerPaused;
        return;
    }
    // Stored before the message goes out, so a handler that asks for the pause state sees the new
    // one.
    player.pauseState = state;
    SendMessageToAllGameObjects(kOnApplicationPause, MessageData::FromBool(state == kPlayerPausedInBackground));
}

int PlayerPauseState()
{
    return GetPlayerRuntimeState().pauseState;
}

bool GetRunInBackground()
{
    PlayerSettings* settings = PlayerSettingsInstance();
    return settings != nullptr && settings->runInBackground;
}

void SetRunInBackground(bool value)
{
    PlayerSettings* settings = PlayerSettingsInstance();
    if (settings == nullptr || settings->runInBackground == value)
        return;
    settings->runInBackground = value;
    // Turning the setting on resumes a paused player; turning it off leaves the current state
    // alone.
    if (value)
        ChangePlayerPauseState(kPlayerRunning);
}

int GetTargetFrameRate()
{
    return GetPlayerRuntimeState().targetFrameRate;
}

void SetTargetFrameRate(int fps)
{
    GetPlayerRuntimeState().targetFrameRate = fps;
    // Integer division: 25 gives 60 / 25 = 2, while 120 gives 0 and is raised to 1.
    int interval = fps <= 0 ? 1 : std::max(1, kDisplayRate / fps);
    GetPlayerLoopHooks().SetDisplayFrameInterval(interval);
}

int DisplayFrameIntervalForTarget(int fps)
{
    // Capping at 60 keeps the quotient at 1 or more: 120 becomes 60 and gives 1, and -1 falls back
    // to 30 and gives 2.
    int target = fps <= 0 ? kDefaultTargetFrameRate : std::min(fps, kDisplayRate);
    return kDisplayRate / target;
}
