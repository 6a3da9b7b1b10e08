// tarnu-datawriter [--managed <folder>] [--dump <folder>] [--resource-fields <file>] [--text-fields <file> --text-table <table>]
//                  [--allow missing-sprites] <output folder> <description>...
// Writes one serialized file per text description into the output folder, named after the
// description without its ".txt" extension (mainData.txt -> mainData). Sources of the authoring
// format (".content", and ".templates" files of templates only) are compiled together into
// descriptions first (signin.assets.content -> signin.assets). With --managed the managed
// runtime starts on the assemblies of that folder (the engine assembly and every assembly a
// description's scripts name), so behaviours are written along their script classes. The
// resource fields file names, one a line, the script fields whose texts must be resource paths of
// the build. "--allow missing-sprites" takes a sprite name its atlas lacks (a fixture that shows
// the missing-sprite fallback on purpose). See Tools/README.md.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Tests/Native/EngineHost/EngineTestEnvironment.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/RuntimeInitCleanup.h"
#include "Runtime/Utilities/Thread.h"
#include "Tools/Content/ContentCompiler.h"
#include "Tools/Content/EngineContentClasses.h"
#include "Tools/DataWriter/DataDescriptionWriter.h"

namespace
{
constexpr const char* kEngineAssembly = "TarnuEngine.dll";
// The manager's entry 1 is the editor assembly, which a player never loads.
constexpr const char* kEditorAssembly = "TarnuEditor.dll";

std::string OutputName(const std::string& descriptionPath)
{
    std::string name = LastPathComponent(descriptionPath);
    const std::string extension = ".txt";
    if (name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
        name.erase(name.size() - extension.size());
    return name;
}

struct ParsedDescription
{
    std::string path;
    std::string outputName;
    DataDescription description;
    std::string error;
    const CompiledContent* compiled = nullptr; // a source of the authoring format: its positions
};

// The engine and editor assemblies, then every other assembly a script of the descriptions or a
// "scripts" statement of the content sources names.
std::vector<std::string> ScriptAssemblies(const std::vector<ParsedDescription>& descriptions, const std::vector<ContentFile>& sources)
{
    std::vector<std::string> names = { kEngineAssembly, kEditorAssembly };
    std::set<std::string> seen(names.begin(), names.end());
    for (const ContentFile& source : sources)
        for (const std::string& assembly : source.scriptAssemblies)
            if (seen.insert(assembly).second)
                names.push_back(assembly);
    for (const ParsedDescription& parsed : descriptions)
        for (const ObjectDescription& object : parsed.description.objects)
        {
            const FieldValue* assembly = object.className == "MonoScript" ? object.fields.FindField("m_AssemblyName") : nullptr;
            if (assembly != nullptr && assembly->kind == FieldValue::kString && seen.insert(assembly->text).second)
                names.push_back(assembly->text);
        }
    return names;
}

// The runtime on the assemblies of managedFolder; the working folder stays this process's.
bool StartManagedRuntime(const std::string& managedFolder, const std::vector<std::string>& assemblies)
{
    const std::string workingFolder = GetWorkingFolder();
    EngineTestOptions options;
    // The runtime loads from the "Managed" folder of a data folder.
    std::filesystem::path folder = std::filesystem::path(managedFolder).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    if (folder.filename() != "Managed")
    {
        std::fprintf(stderr, "%s: the assembly folder must be a data folder's \"Managed\" folder\n", managedFolder.c_str());
        return false;
    }
    options.dataFolder = folder.has_parent_path() ? folder.parent_path().string() : std::string(".");
    options.assemblies = assemblies;
    // The output folder is often that data folder: its files are written here, never read.
    options.loadDataFolderResources = false;
    options.soundOutput = false;
    options.checkScriptNatives = false;
    const bool started = StartEngineForManagedTests(options) && GetTestReloadResult() == MonoManager::kAllAssembliesLoaded;
    SetWorkingFolder(workingFolder);
    if (!started)
        std::fprintf(stderr, "%s: the managed runtime did not start on its assemblies\n", managedFolder.c_str());
    return started;
}

void StartEngineWithoutScripts()
{
    RecordMainThread();
    RunRuntimeInitCallbacks();
    RegisterAllNativeClasses();
    InitializeClassRegistry();
    RunClassInitializeCallbacks();
}
}

// One field name a line; "#" starts a comment.
static bool ReadFieldNames(const std::string& path, std::set<std::string>& fields)
{
    std::ifstream in(path);
    if (!in)
        return false;
    for (std::string line; std::getline(in, line);)
    {
        line = line.substr(0, line.find('#'));
        const size_t begin = line.find_first_not_of(" \t\r");
        if (begin != std::string::npos)
            fields.insert(line.substr(begin, line.find_last_not_of(" \t\r") + 1 - begin));
    }
    return true;
}

// The ids of a table source: the first cell of each line after its names and types lines.
static bool ReadTableIds(const std::string& path, std::set<long long>& ids)
{
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    for (int header = 0; header < 2; ++header)
        if (!std::getline(in, line))
            return false;
    while (std::getline(in, line))
    {
        char* end = nullptr;
        const long long id = std::strtoll(line.c_str(), &end, 10);
        if (end != line.c_str())
            ids.insert(id);
    }
    return true;
}

int main(int argc, char** argv)
{
    int first = 1;
    std::string managedFolder;
    std::string dumpFolder;
    std::string resourceFieldsFile;
    std::string textFieldsFile;
    std::string textTableFile;
    std::string allowed;
    const std::map<std::string, std::string*> options = { { "--managed", &managedFolder },
                                                           { "--allow", &allowed },
                                                           { "--dump", &dumpFolder },
                                                           { "--resource-fields", &resourceFieldsFile },
                                                           { "--text-fields", &textFieldsFile },
                                                           { "--text-table", &textTableFile } };
    while (argc - first > 2 && options.count(argv[first]) != 0)
    {
        *options.at(argv[first]) = argv[first + 1];
        first += 2;
    }
    if (argc - first < 2 || textFieldsFile.empty() != textTableFile.empty() || (!allowed.empty() && allowed != "missing-sprites"))
    {
        std::fprintf(stderr,
                     "usage: %s [--managed <assembly folder>] [--dump <folder>] [--resource-fields <file>]"
                     " [--text-fields <file> --text-table <table>] [--allow missing-sprites] <output folder> <description>...\n",
                     argv[0]);
        return 2;
    }
    ContentChecks checks;
    checks.spriteNames = allowed.empty();
    if (!resourceFieldsFile.empty() && !ReadFieldNames(resourceFieldsFile, checks.resourcePathFields))
    {
        std::fprintf(stderr, "%s: cannot read the resource fields\n", resourceFieldsFile.c_str());
        return 1;
    }
    if (!textFieldsFile.empty() && !ReadFieldNames(textFieldsFile, checks.textIdFields))
    {
        std::fprintf(stderr, "%s: cannot read the text fields\n", textFieldsFile.c_str());
        return 1;
    }
    if (!textTableFile.empty() && !(checks.textTableRead = ReadTableIds(textTableFile, checks.textIds)))
    {
        std::fprintf(stderr, "%s: cannot read the text table\n", textTableFile.c_str());
        return 1;
    }
    // Paths on the command line are relative to the folder the writer runs in.
    std::error_code noFolder;
    SetWorkingFolder(std::filesystem::current_path(noFolder).string());
    const std::string outputFolder = argv[first];
    std::vector<ParsedDescription> descriptions;
    std::vector<ContentFile> sources;
    int failures = 0;
    for (int i = first + 1; i < argc; ++i)
    {
        ParsedDescription parsed;
        parsed.path = argv[i];
        parsed.outputName = OutputName(parsed.path);
        TempEngineString text;
        if (!ReadFileToString(parsed.path, text))
            parsed.error = "cannot read the file";
        else if (IsContentSourcePath(parsed.path))
        {
            sources.emplace_back();
            if (ParseContent(std::string(text.c_str(), text.size()), parsed.path, sources.back(), parsed.error))
                continue;
            std::fprintf(stderr, "%s\n", parsed.error.c_str());
            ++failures;
            continue;
        }
        else
            ParseDataDescription(std::string(text.c_str(), text.size()), parsed.description, parsed.error);
        descriptions.push_back(std::move(parsed));
    }

    if (managedFolder.empty())
        StartEngineWithoutScripts();
    else if (!StartManagedRuntime(managedFolder, ScriptAssemblies(descriptions, sources)))
        return 1;
    // The content sources are compiled together, once the runtime knows their script classes.
    std::vector<CompiledContent> compiled;
    std::vector<std::string> compileErrors;
    if (failures == 0 && !sources.empty() && !CompileContent(sources, EngineContentClasses(), compiled, compileErrors, checks))
        compiled.clear();
    for (const std::string& error : compileErrors)
        std::fprintf(stderr, "%s\n", error.c_str());
    failures += static_cast<int>(compileErrors.size());
    for (size_t i = 0; i < compiled.size(); ++i)
    {
        if (compiled[i].outputName.empty())
            continue;
        ParsedDescription parsed;
        parsed.path = sources[i].path;
        parsed.outputName = compiled[i].outputName;
        parsed.description = compiled[i].description;
        parsed.compiled = &compiled[i];
        descriptions.push_back(std::move(parsed));
    }
    for (const std::string& folder : { outputFolder, dumpFolder })
        if (!folder.empty() && !CreateDirectoryRecursive(folder))
        {
            std::fprintf(stderr, "%s: cannot create the folder\n", folder.c_str());
            return 1;
        }
    for (ParsedDescription& parsed : descriptions)
    {
        std::vector<uint8_t> file;
        std::string dump;
        if (parsed.error.empty() && BuildDataFile(parsed.description, file, parsed.error, dumpFolder.empty() ? nullptr : &dump)
            && (!WriteBufferToFile(file.data(), file.size(), JoinPath(outputFolder, parsed.outputName))
                || (!dumpFolder.empty()
                    && !WriteBufferToFile(dump.data(), dump.size(), JoinPath(dumpFolder, parsed.outputName + ".dump")))))
            parsed.error = "could not write the output file";
        if (parsed.error.empty())
            continue;
        if (parsed.compiled != nullptr && LocateError(*parsed.compiled, parsed.error) != parsed.error)
            std::fprintf(stderr, "%s\n", LocateError(*parsed.compiled, parsed.error).c_str());
        else
            std::fprintf(stderr, "%s: %s\n", parsed.path.c_str(), parsed.error.c_str());
        ++failures;
    }
    if (managedFolder.empty())
        RunClassCleanupCallbacks();
    else
    {
        FinalizeAllManagedObjects();
        StopEngineForManagedTests();
    }
    return failures == 0 ? 0 : 1;
}
