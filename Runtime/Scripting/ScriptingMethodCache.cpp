/*
 * Finds methods by class and name or by runtime method, and remembers handles the factory makes.
 * FindMethod resolves the class and hands over to FindMethodInClass, which tries its cache, then
 * the factory, then the parent class. Runtime methods have a table of their own, which
 * CollectMethods fills as it walks. Clear gives the handles in both tables back to the factory, so
 * pointers to them must not be used afterwards.
 */
#include "Runtime/Scripting/ScriptingMethodCache.h"

#include <set>

#include "Runtime/Scripting/ScriptingTypeCache.h"
#include "Runtime/Scripting/ScriptingUtility.h"

namespace
{
bool HandlePassesFlags(ScriptMethodHandle* handle, int flags)
{
    return MethodPassesLookupFlags(handle->IsInstance(), ScriptMethodParameterCount(handle), flags);
}
}

ScriptMethodHandle* ScriptingMethodCache::FindMethod(const char* nameSpace, const char* className, const char* methodName, int flags)
{
    ScriptingClass* klass = m_TypeCache->FindClass(nameSpace, className);
    if (klass == nullptr)
        return nullptr;
    return FindMethodInClass(klass, methodName, flags);
}

ScriptMethodHandle* ScriptingMethodCache::FindMethodInClass(ScriptingClass* klass, const char* methodName, int flags)
{
    // Also ends the climb through the base classes, as the root has no parent.
    if (klass == nullptr)
        return nullptr;
    // The reference stays good while the recursion below adds classes, since std::map does not
    // move its elements on insertion.
    MethodsByName& methods = m_ByClass[klass];
    auto cached = methods.find(methodName);
    if (cached != methods.end())
    {
        for (ScriptMethodHandle* handle : cached->second)
        {
            if (handle == nullptr || HandlePassesFlags(handle, flags))
                return handle;
        }
    }

    ScriptMethodHandle* result = m_Factory->FindMethodInClass(klass, methodName, flags);
    if (result == nullptr && !(flags & kLookupDontSearchBaseClasses))
        result = FindMethodInClass(ScriptingClassGetParent(klass), methodName, flags);

    // The base-class search may have grown other classes' entries, never this one's.
    methods.emplace(methodName, HandleList(1, result));
    return result;
}

ScriptMethodHandle* ScriptingMethodCache::HandleForRuntimeMethod(ScriptingMethod* method)
{
    auto found = m_ByRuntimeMethod.find(method);
    if (found != m_ByRuntimeMethod.end())
        return found->second;
    ScriptMethodHandle* handle = m_Factory->CreateHandle(method);
    m_ByRuntimeMethod.emplace(method, handle);
    return handle;
}

void ScriptingMethodCache::CollectMethods(ScriptingClass* klass, std::vector<ScriptMethodHandle*>& output, int flags)
{
    for (; klass != nullptr; klass = ScriptingClassGetParent(klass))
    {
        void* iterator = nullptr;
        // Mono lists the methods the class itself declares, so an override and the base method it
        // replaces can both be appended.
        while (ScriptingMethod* method = mono_class_get_methods(klass, &iterator))
        {
            ScriptMethodHandle* handle = HandleForRuntimeMethod(method);
            if (handle != nullptr && HandlePassesFlags(handle, flags))
                output.push_back(handle);
        }
        if (flags & kLookupDontSearchBaseClasses)
            break;
    }
}

void ScriptingMethodCache::Clear()
{
    // An inherited method's handle sits in the list of each class it was looked up through, so a
    // set makes sure it is released once.
    std::set<ScriptMethodHandle*> named;
    for (auto& klass : m_ByClass)
    {
        for (auto& name : klass.second)
        {
            for (ScriptMethodHandle* handle : name.second)
            {
                if (handle != nullptr)
                    named.insert(handle);
            }
        }
    }
    for (ScriptMethodHandle* handle : named)
        m_Factory->ReleaseHandle(handle);
    m_ByClass.clear();
    for (auto& entry : m_ByRuntimeMethod)
        m_Factory->ReleaseHandle(entry.second);
    m_ByRuntimeMethod.clear();
}
