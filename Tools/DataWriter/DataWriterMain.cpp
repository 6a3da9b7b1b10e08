// tarnu-datawriter <output folder> <description>...
// Writes one serialized file per text description into the output folder, named after the
// description without its ".txt" extension (mainData.txt -> mainData). See Tools/README.md.

#include <cstdio>
#include <string>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/Thread.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"

namespace
{
std::string OutputName(const std::string& descriptionPath)
{
    std::string name = LastPathComponent(descriptionPath);
    const std::string extension = ".txt";
    if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        name.erase(name.size() - extension.size());
    return name;
}
}

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: %s <output folder> <description>...\n", argv[0]);
        return 2;
    }
    RecordMainThread();
    RunRuntimeInitCallbacks();
    RegisterAllNativeClasses();
    InitializeClassRegistry();
    RunClassInitializeCallbacks();

    const std::string outputFolder = argv[1];
    if (!CreateDirectoryRecursive(outputFolder))
    {
        std::fprintf(stderr, "%s: cannot create the folder\n", outputFolder.c_str());
        return 1;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i)
    {
        const std::string descriptionPath = argv[i];
        TempEngineString text;
        std::string error;
        if (!ReadFileToString(descriptionPath, text))
            error = "cannot read the file";
        else
            WriteDataFileFromText(std::string(text.c_str(), text.size()), JoinPath(outputFolder, OutputName(descriptionPath)), error);
        if (!error.empty())
        {
            std::fprintf(stderr, "%s: %s\n", descriptionPath.c_str(), error.c_str());
            ++failures;
        }
    }
    RunClassCleanupCallbacks();
    return failures == 0 ? 0 : 1;
}
