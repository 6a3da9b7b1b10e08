#include "Runtime/Scripting/ScriptingTypeCache.h"

#include <mono/metadata/reflection.h>

ScriptingClass* ScriptingTypeCache::FindClass(const char* nameSpace, const char* name)
{
    std::pair<EngineString, EngineString> key(nameSpace, name);
    auto found = m_ByName.find(key);
    if (found != m_ByName.end())
        return found->second;
    ScriptingClass* runtimeClass = m_Provider->FindClass(nameSpace, name);
    ScriptingClass* klass = runtimeClass != nullptr ? m_Provider->ClassHandle(runtimeClass) : nullptr;
    m_ByName.emplace(std::move(key), klass);
    return klass;
}

ScriptingClass* ScriptingTypeCache::ClassForHandle(ScriptingClass* runtimeClass)
{
    auto found = m_ByRuntimeClass.find(runtimeClass);
    if (found != m_ByRuntimeClass.end())
        return found->second;
    ScriptingClass* klass = m_Provider->ClassHandle(runtimeClass);
    m_ByRuntimeClass.emplace(runtimeClass, klass);
    return klass;
}

ScriptingClass* ScriptingTypeCache::ClassFromSystemType(ScriptingObject* typeObject)
{
    if (typeObject == nullptr)
        return nullptr;
    MonoType* type = mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(typeObject));
    if (type == nullptr)
        return nullptr;
    return ClassForHandle(mono_class_from_mono_type(type));
}

void ScriptingTypeCache::Clear()
{
    m_ByName.clear();
    m_ByRuntimeClass.clear();
}
