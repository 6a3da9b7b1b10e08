#include "Runtime/Misc/SendHardwareStatistics.h"

#include <cstdlib>

#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Utilities/CommandLine.h"

bool SendHardwareStatistics()
{
    const char* host = std::getenv("TARNU_HWSTATS_HOST");
    if (host == nullptr || host[0] == '\0')
        return false;
    PlayerSettings* settings = PlayerSettingsInstance();
    if (!IsInteractiveRun() || settings == nullptr || !settings->enableHWStatistics)
        return false;
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    if (hooks.GetPlayerPrefInt("StatsDone", 0) != 0)
        return false;
    hooks.SetPlayerPrefInt("StatsDone", 1);
    hooks.PostHardwareStatsReport(host);
    return true;
}
