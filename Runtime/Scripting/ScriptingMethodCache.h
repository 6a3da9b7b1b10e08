#pragma once
// Method handles by (class, name, lookup flags) and by runtime method. Each name is asked of the
// method factory once per class; a name that was not found is remembered as a null handle, which
// answers "no such method" for every combination of flags. Main thread only.

#include <map>
#include <vector>

#include "Runtime/Scripting/ScriptingTypes.h"
#include "Runtime/Utilities/EngineString.h"

class ScriptingTypeCache;

class ScriptingMethodCache
{
public:
    ScriptingMethodCache(IScriptingMethodFactory* factory, ScriptingTypeCache* typeCache)
        : m_Factory(factory), m_TypeCache(typeCache) {}
    ~ScriptingMethodCache() { Clear(); }
    ScriptingMethodCache(const ScriptingMethodCache&) = delete;
    ScriptingMethodCache& operator=(const ScriptingMethodCache&) = delete;

    // Null when the class or the method is missing.
    ScriptMethodHandle* FindMethod(const char* nameSpace, const char* className, const char* methodName, int flags);
    // Searches base classes unless kLookupDontSearchBaseClasses is given; each level caches for itself.
    ScriptMethodHandle* FindMethodInClass(ScriptingClass* klass, const char* methodName, int flags);
    // The remembered handle of the method, else a new one from the factory.
    ScriptMethodHandle* HandleForRuntimeMethod(ScriptingMethod* method);
    // Appends the handles of the class's methods (then of each base class, unless flag 8) that
    // pass the flags, in the runtime's order.
    void CollectMethods(ScriptingClass* klass, std::vector<ScriptMethodHandle*>& output, int flags);
    // Releases every handle and forgets everything.
    void Clear();

private:
    typedef std::vector<ScriptMethodHandle*> HandleList;
    // Looked up by C string without making an engine string.
    typedef std::map<EngineString, HandleList, std::less<>> MethodsByName;

    std::map<ScriptingClass*, MethodsByName> m_ByClass;
    std::map<ScriptingMethod*, ScriptMethodHandle*> m_ByRuntimeMethod;
    IScriptingMethodFactory* m_Factory;
    ScriptingTypeCache* m_TypeCache;
};
