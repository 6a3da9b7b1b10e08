// The process entry of the minimal shell: runtime set-up, the managed runtime, the engine without
// a graphics device, the first data, then frames until closed or until "-frames <n>" frames ran.
// Each failing stage prints its line and ends the process with status 1.

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/PlatformServices.h"
#include "Classes/PlayerFrameDriver.h"
#include "Classes/SampleLevelSequence.h"
#include "Runtime/ExportGenerated/RegistrationLists.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/PlayerStartup.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/CommandLine.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
std::string AbsolutePath(const std::string& path)
{
    if (IsAbsolutePath(path))
        return path;
    char* current = getcwd(nullptr, 0);
    std::string absolute = JoinPath(current != nullptr ? current : "", path);
    std::free(current);
    return absolute;
}

int FrameLimitFromCommandLine()
{
    const char* frames = GetCommandLineOption("frames");
    return frames != nullptr ? std::atoi(frames) : -1;
}

int FailStage(const char* message)
{
    PrintToConsole("%s\n", message);
    return 1;
}
}

int main(int argc, char** argv)
{
    PlayerStartRuntime();
    StoreCommandLine(argc, argv);
    RegisterAotModulesAndNatives();
    InstallPlatformServices();
    PrintToConsole("-> registered mono modules %p\n", static_cast<const void*>(&AotModuleNames()));

    std::string dataFolder = AbsolutePath(GetDataPath());
    std::string bundleFolder = ParentPath(dataFolder);
    std::string managedFolder = JoinPath(dataFolder, "Managed");
    if (!InitializeScriptingRuntime({ managedFolder }, managedFolder))
        return FailStage("   mono intialization failed");
    if (!PlayerInitEngineNoGraphics(dataFolder, bundleFolder))
        return FailStage("   engine intialization failed");
    if (!PlayerInitEngineGraphics())
        return FailStage("   gfx intialization failed");
    if (!PlayerLoadInitialData())
    {
        PlayerShutdown(true, true);
        PlayerReleaseStatics();
        return FailStage("   first level could not be loaded");
    }
    ReportLoadedLevel();
    GetPlayerLoopHooks().BeginStatisticsTiming();

    InstallQuitSignalHandlers();
    FrameDriverOptions options;
    options.frameLimit = FrameLimitFromCommandLine();
    options.frameInterval = DisplayFrameIntervalForTarget(GetTargetFrameRate());
    int frames = RunPlayerFrames(options);
    PrintToConsole("Ran %d frames\n", frames);

    PlayerShutdown(true, true);
    PlayerReleaseStatics();
    return 0;
}
