#pragma once
// Shared fixtures of the scripting host's tests: the engine started once per process on a data
// folder of fixture assemblies, their internal calls registered, and a log capture.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Runtime/Mono/MonoManager.h"

// The data folder: Managed/ holds the fixture engine (entry 0), a garbage "Entry1.dll" (entry 1),
// the script assembly (2) and the internal-call assembly (3); "Absent.dll" (4) is missing.
const std::string& TestDataFolder();
MonoManager& TestManager();
// A class of the fixture assemblies, found through the manager.
ScriptingClass* FixtureClass(const char* nameSpace, const char* name);
// A static method of a fixture class called with the arguments; asserts that nothing was thrown.
MonoObject* CallFixture(const char* nameSpace, const char* className, const char* method, std::vector<void*> arguments = {});
std::string ManagedToString(MonoObject* string);

struct CapturedEntry
{
    std::string message;
    int mode;            // entries through the log-entry hook
    std::string stack;   // entries dispatched directly (managed exceptions)
    int logType;
};

// Captures every entry while alive: WriteLogEntry entries through the hook (dropped from the
// console), directly dispatched ones through the script log callback, and the console text.
class ScriptingLogCapture
{
public:
    ScriptingLogCapture();
    ~ScriptingLogCapture();
    const std::vector<CapturedEntry>& Entries() const;
    const std::string& Console() const;
    // The number of entries whose message equals the text.
    int Count(const std::string& message) const;
    bool HasEntry(const std::string& message, int mode) const;
};

// How often the fixture's raising internal calls ran their C++ destructors.
int RaiserDestructorRuns();
