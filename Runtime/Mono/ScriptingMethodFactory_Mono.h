#pragma once
// The method factory over the embedded runtime: finds methods of one class by name and flags and
// makes their handles, giving parameterless instance methods their direct entry when direct
// calls are enabled.

#include "Runtime/Scripting/ScriptingTypes.h"

class ScriptingMethodFactory_Mono : public IScriptingMethodFactory
{
public:
    ScriptMethodHandle* FindMethodInClass(ScriptingClass* klass, const char* name, int flags) override;
    ScriptMethodHandle* CreateHandle(ScriptingMethod* method) override;
    void ReleaseHandle(ScriptMethodHandle* handle) override;
};
