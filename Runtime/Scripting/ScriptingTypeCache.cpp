#include "Runtime/Scripting/ScriptingTypeCache.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/reflection.h>

namespace
{
// Where a System.Type object keeps its runtime type (its _impl handle's value), looked up once;
// -1 when the core library lays it out otherwise.
int TypeHandleOffset()
{
    static const int offset = [] {
        MonoClass* typeClass = mono_class_from_name(mono_get_corlib(), "System", "Type");
        MonoClassField* impl = typeClass != nullptr ? mono_class_get_field_from_name(typeClass, "_impl") : nullptr;
        MonoClass* handleClass = impl != nullptr ? mono_class_from_mono_type(mono_field_get_type(impl)) : nullptr;
        MonoClassField* value = handleClass != nullptr ? mono_class_get_field_from_name(handleClass, "value") : nullptr;
        if (value == nullptr)
            return -1;
        // A value type's field offsets count the object header it has only when boxed.
        return int(mono_field_get_offset(impl) + mono_field_get_offset(value) - sizeof(MonoObject));
    }();
    return offset;
}

// The runtime type of a System.Type object, read in place where the layout was found and checked.
MonoType* TypeOfSystemType(ScriptingObject* typeObject)
{
    static int checkedOffset = -2;
    if (checkedOffset == -2)
    {
        const int offset = TypeHandleOffset();
        MonoType* expected = mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(typeObject));
        const bool agrees = offset >= 0 && *reinterpret_cast<MonoType**>(reinterpret_cast<char*>(typeObject) + offset) == expected;
        checkedOffset = agrees ? offset : -1;
    }
    if (checkedOffset < 0)
        return mono_reflection_type_get_type(reinterpret_cast<MonoReflectionType*>(typeObject));
    return *reinterpret_cast<MonoType**>(reinterpret_cast<char*>(typeObject) + checkedOffset);
}
}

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
    MonoType* type = TypeOfSystemType(typeObject);
    if (type == nullptr)
        return nullptr;
    // Scripts ask for the same type many times in a row (GetComponent in a loop).
    if (type == m_LastType)
        return m_LastClass;
    ScriptingClass* klass = ClassForHandle(mono_class_from_mono_type(type));
    m_LastType = type;
    m_LastClass = klass;
    return klass;
}

void ScriptingTypeCache::Clear()
{
    m_ByName.clear();
    m_ByRuntimeClass.clear();
    m_LastType = nullptr;
    m_LastClass = nullptr;
}
