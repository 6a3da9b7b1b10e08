#pragma once
// The embedded runtime's process lifetime: start-up with the engine's root domain, the list of
// runtime assembly folders, the platform-assembly test, direct calls of compiled methods, and
// shutdown. The runtime starts once per process.

#include <string>
#include <vector>

#include "Runtime/Scripting/ScriptingTypes.h"

// Prints the paths, points the runtime at the system mono folders with the given folders as its
// assembly search path, creates the root domain "Tarnu Root Domain" and registers every internal
// call. False when the root domain cannot be created or the runtime was started before.
bool InitializeScriptingRuntime(const std::vector<std::string>& paths, const std::string& configurationDirectory);
// The function InitializeScriptingRuntime calls to register the engine's internal calls, after the
// core library's (the engine's wiring installs RegisterAllInternalCalls; InstallEngineHooks).
void SetEngineInternalCallRegistration(void (*registerAll)());
// Clears the log-entry hook, marks the runtime as shutting down and frees the coroutine records
// that only wait for a managed finalizer (later finalizers are ignored). The runtime itself is left
// to the process's exit: mono_jit_cleanup waits for every foreground managed thread, and a
// script may leave one running, which would hang the shutdown.
void CleanupScriptingRuntime();
bool IsScriptingRuntimeInitialized();
// A full collection of the managed heap (its oldest generation); nothing before the runtime starts.
void CollectScriptingHeap();

// The folders given to InitializeScriptingRuntime; empty before and after.
const std::vector<std::string>& GetScriptingRuntimePaths();

// The runtime's platform-assembly test: the assembly's folder is one of the runtime paths.
bool IsPlatformAssembly(const char* assemblyPath);

// Switched on once at start-up (RegisterAotModulesAndNatives); from then on parameterless
// instance methods get their compiled code as direct entry.
void EnableScriptingDirectCalls();
// The direct entry, called as (target, exception slot); null for a null method or before direct
// calls were enabled.
void* GetDirectCallThunk(ScriptingMethod* method);
