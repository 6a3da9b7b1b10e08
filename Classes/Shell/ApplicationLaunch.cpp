#include "Classes/Shell/ApplicationLaunch.h"

#include "Classes/Platform/SystemInfo.h"
#include "Runtime/Utilities/Log.h"

void FinishLaunching()
{
    PrintToConsole("-> applicationDidFinishLaunching()\n");
    SetIdleTimerEnabled(false);
}
