#include "Runtime/Utilities/CommandLine.h"

#include "Runtime/Utilities/StringUtilities.h"

namespace
{
int s_Argc = 0;
const char* const* s_Argv = nullptr;
bool s_BatchMode = false;
bool s_Automated = false;

int FindFlag(const char* name)
{
    for (int i = 0; i < s_Argc; ++i)
    {
        const char* argument = s_Argv[i];
        if (argument != nullptr && argument[0] == '-' && CompareIgnoringCase(argument + 1, name) == 0)
            return i;
    }
    return -1;
}
}

void StoreCommandLine(int argc, const char* const* argv)
{
    s_Argc = argv != nullptr ? argc : 0;
    s_Argv = argv;
    s_BatchMode = HasCommandLineFlag("batchmode");
    s_Automated = HasCommandLineFlag("automated");
}

bool HasCommandLineFlag(const char* name)
{
    return FindFlag(name) != -1;
}

const char* GetCommandLineOption(const char* name)
{
    int index = FindFlag(name);
    return index != -1 && index + 1 < s_Argc ? s_Argv[index + 1] : nullptr;
}

bool IsBatchMode()
{
    return s_BatchMode;
}

bool IsAutomatedRun()
{
    return s_Automated;
}

bool IsInteractiveRun()
{
    return !s_BatchMode && !s_Automated;
}
