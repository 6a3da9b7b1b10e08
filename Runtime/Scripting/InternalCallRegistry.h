#pragma once
// Registering internal calls: native functions bound by the managed method's full name
// ("TarnuEngine.Transform::INTERNAL_get_position"). Every registration goes through here so the
// engine can tell which managed internal calls have no native half.
//
// Conventions of a binding: `extern "C"`-free C++ functions with the managed signature; managed
// booleans arrive and leave as MonoBoolean (8 bits); value types cross by address, a value-type
// result's address first; failures raise through Runtime/Scripting/ScriptingExceptions.h and
// return at once.

#include <string>
#include <vector>

#include "Runtime/Scripting/ScriptingTypes.h"

void RegisterInternalCall(const char* fullName, const void* function);
bool IsInternalCallRegistered(const std::string& fullName);

// "Namespace.Class::Method" of a managed method; nested classes as "Namespace.Outer/Inner".
std::string InternalCallFullName(ScriptingMethod* method);
// The full names of every method the image declares as an internal call that no registration
// covers (or that the runtime cannot resolve), in metadata order.
std::vector<std::string> FindUnregisteredInternalCalls(MonoImage* image);
