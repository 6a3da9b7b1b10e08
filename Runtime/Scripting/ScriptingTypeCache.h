#pragma once
// Managed classes by (namespace, name) and by runtime class, asked of the type provider once;
// misses are remembered too. Main thread only.

#include <map>
#include <utility>

#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/EngineString.h"

class ScriptingTypeCache
{
public:
    explicit ScriptingTypeCache(IScriptingTypeProvider* provider) : m_Provider(provider) {}

    ScriptingClass* FindClass(const char* nameSpace, const char* name);
    ScriptingClass* ClassForHandle(ScriptingClass* runtimeClass);
    // The class of a System.Type object; null for a null reference.
    ScriptingClass* ClassFromSystemType(ScriptingObject* typeObject);
    void Clear();

private:
    std::map<std::pair<EngineString, EngineString>, ScriptingClass*> m_ByName;
    std::map<ScriptingClass*, ScriptingClass*> m_ByRuntimeClass;
    IScriptingTypeProvider* m_Provider;
    // The last System.Type answered, by its runtime type (which lives as long as its class).
    MonoType* m_LastType = nullptr;
    ScriptingClass* m_LastClass = nullptr;
};
