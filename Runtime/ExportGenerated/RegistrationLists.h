#pragma once
// The start-up registration lists: fixed orders of registrations, nothing discovered at run time.

#include <string>
#include <vector>

// Before the runtime starts (called by main): enables direct calls of method handles, registers
// the statically compiled assembly images that are linked in (ahead-of-time-only mode only when
// all of them are; otherwise the JIT serves), and, unless told otherwise, checks that every native
// function scripts import from "__Internal" resolves in the executable (linked with -rdynamic),
// logging any that does not. A host that runs no game script (the data writer) skips the check.
void RegisterAotModulesAndNatives(bool checkScriptNatives = true);
// Once the root domain exists: every internal call of the engine interface, group by group.
void RegisterAllInternalCalls();

// The assemblies compiled ahead of time, in registration order.
const std::vector<std::string>& AotModuleNames();
// The native functions scripts call by name, in registration order.
const std::vector<std::string>& ScriptNativeFunctionNames();
// The names among `names` that the process's symbol table does not resolve.
std::vector<std::string> FindUnresolvedNativeFunctions(const std::vector<std::string>& names);
