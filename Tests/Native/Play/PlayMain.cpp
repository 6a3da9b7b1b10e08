// tarnu-play: the player driven by a play script, for tests. It takes the player's command line and
//   -play <script>              the steps (see PlayScript.h)
//   -play-references <folder>   compare each capture with <folder>/<name>.png
//   -play-record                write each capture there instead, as the new reference
//   -play-transcript <file>     the game server's transcript, for "wait message"
//   -play-marks <folder>        where the players of one run set and find their marks
// and ends with status 0 when every step held, 1 when one failed or the player could not start.

#include <cstdio>

#include "Classes/AppController.h"
#include "Runtime/Utilities/CommandLine.h"
#include "Tests/Native/Play/PlayDriver.h"

namespace
{
std::string OptionOrEmpty(const char* name)
{
    const char* value = GetCommandLineOption(name);
    return value != nullptr ? value : "";
}
} // namespace

int main(int argc, char** argv)
{
    StoreCommandLine(argc, argv);
    PlayDriverOptions options;
    options.scriptName = OptionOrEmpty("play");
    if (options.scriptName.empty())
    {
        std::fprintf(stderr, "usage: tarnu-play -play <script> [-play-references <folder> [-play-record]] "
                             "[-play-transcript <file>] [-play-marks <folder>] <player options>\n");
        return 2;
    }
    std::vector<PlayStep> steps;
    if (!LoadPlayScript(options.scriptName, steps))
        return 1;
    options.referenceFolder = OptionOrEmpty("play-references");
    options.recordReferences = HasCommandLineFlag("play-record");
    options.transcriptPath = OptionOrEmpty("play-transcript");
    options.markFolder = OptionOrEmpty("play-marks");
    PlayDriver driver(std::move(steps), std::move(options));
    return RunApplication(argc, argv, &driver);
}
