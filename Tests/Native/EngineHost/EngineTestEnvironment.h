#pragma once
// The engine without graphics for tests that need the managed runtime: the runtime started once
// per process, the object model initialised, and a MonoManager that has loaded the given script
// assemblies from the data folder's "Managed" sub-folder.

#include <string>
#include <vector>

#include "Runtime/Mono/MonoManager.h"

struct EngineTestOptions
{
    // The folder holding "Managed"; it becomes the working folder. When it holds a "mainData",
    // that file's ResourceManager serves Resources loads (unless loadDataFolderResources is off).
    std::string dataFolder;
    // Off for a process that writes the data folder's files (the data writer): it must not read
    // them meanwhile.
    bool loadDataFolderResources = true;
    // Off for a process that plays nothing (the data writer): the audio manager mixes to the
    // no-sound output, and no sound device or sound server is opened.
    bool soundOutput = true;
    // The MonoManager's assembly names; entry 0 is the engine assembly.
    std::vector<std::string> assemblies;
    // Further folders the runtime searches for referenced assemblies.
    std::vector<std::string> searchFolders;
    // The built-in resources file, read as the player reads its own when the data folder has a
    // main data file (the built-in GUI skin, font and textures); none when empty.
    std::string builtinResourcesFile;
};

// Makes <dataFolder>/Managed hold copies of the given assembly files. Each copy is written beside
// its destination and renamed over it, so test processes started side by side never load a
// half-written assembly. False (logged) when a copy fails.
bool PrepareManagedDataFolder(const std::string& dataFolder, const std::vector<std::string>& assemblyFiles);
// False (logged) when the runtime cannot start. A second call does nothing and answers as the first.
bool StartEngineForManagedTests(const EngineTestOptions& options);
// The engine for native tests of a script fixture assembly: the engine assembly and the fixtures
// are staged into <dataFolder>/Managed and loaded (the fixtures as assembly 2), the class set-up
// is finished and the time and delayed-call managers are installed (coroutines wait through them).
// The fixtures' image, or null (logged) when any step fails.
MonoImage* StartEngineWithScriptFixtures(const std::string& dataFolder, const std::string& engineAssembly, const std::string& fixtureAssembly);
// The time and delayed-call managers when they are missing, so that frames can run (the clocks
// reset when the time manager is made).
void InstallFrameManagers();
// The manager made by StartEngineForManagedTests, with the result of its assembly reload.
MonoManager* GetTestMonoManager();
int GetTestReloadResult();
// Collects and finalizes every unreachable managed object: the native records of styles, curves,
// gradients and offsets are freed by their managed owners' finalizers, which the runtime does not
// run at exit, so leak checks at the end of a process call this first.
void FinalizeUnreachableManagedObjects();
// Runs the finalizer of every managed object, reachable or not, and frees the native records they
// release: the last step of a tool whose engine objects are all gone, so that nothing it made
// outlives it (the records of objects held by static fields included).
void FinalizeAllManagedObjects();
// Ends the runtime's part of the engine (the process exits afterwards).
void StopEngineForManagedTests();
