#pragma once
// ScriptingManager: the base of the MonoManager (ManagerTable slot 5). It owns the type and method
// caches and the method factory, keeps the set of scripts, the table from engine class ids to the
// managed classes that stand for them (and its reverse), and the common class table.

#include <set>
#include <utility>
#include <vector>

#include "Runtime/BaseClasses/GameManager.h"
#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Scripting/CommonScriptingClasses.h"
#include "Runtime/Scripting/GetComponentByType.h"
#include "Runtime/Scripting/ScriptingTypes.h"

class ScriptingMethodCache;
class ScriptingTypeCache;

// What the script searches read of a MonoScript; the script code installs it. Without it the
// searches find nothing.
class MonoScriptIdentity
{
public:
    virtual ~MonoScriptIdentity() = default;
    virtual const char* ScriptClassName(Object* script) = 0;
    virtual const char* ScriptNamespace(Object* script) = 0;
    virtual const char* ScriptAssemblyName(Object* script) = 0;
    virtual ScriptingClass* ScriptBoundClass(Object* script) = 0;
};
void SetMonoScriptIdentity(MonoScriptIdentity* identity);

class ScriptingManager : public GlobalGameManager
{
public:
    // Takes ownership of the factory and registers the manager in ManagerTable slot 5.
    ScriptingManager(MemoryLabel label, ObjectCreationMode mode, IScriptingTypeProvider* typeProvider,
                     IScriptingMethodFactory* methodFactory);
    ~ScriptingManager() override;

    // Fills the managed class of every engine class id from the nearest class (itself or a base)
    // that has a TarnuEngine class of the same name derived from TarnuEngine.Object.
    virtual void RebuildClassIDToScriptingClass();
    // Null for an id outside the table.
    ScriptingClass* ClassForClassID(int classID) const;
    // -1 unless the class is exactly the managed class of an engine class.
    int ClassIDForManagedClass(ScriptingClass* klass) const;
    // The component search key of a System.Type object's class (null for a null or unknown type),
    // valid until the next call. Scripts ask for one type many times in a row: the last answer is
    // told inline.
    const ComponentSearchKey* SearchKeyOfSystemType(ScriptingObject* typeObject)
    {
        if (typeObject != nullptr && typeObject == m_LastTypeLookup.typeObject)
            return &m_LastTypeLookup.key;
        return LookUpSystemType(typeObject);
    }
    size_t GetClassIDTableSize() const { return m_ClassIDToClass.size(); }

    // Script set searches, in ascending instance id; references that resolve to nothing are
    // erased on the way. The results are MonoScript objects.
    Object* FindScriptByClassName(const char* className);
    Object* FindScript(const char* className, const char* nameSpace, const char* assemblyName);
    Object* FindScriptForClass(ScriptingClass* klass);
    void RegisterScript(Object* script);
    std::set<int32_t>& GetScripts() { return m_Scripts; }

    CommonScriptingClasses& GetCommonClasses() { return m_CommonClasses; }
    ScriptingTypeCache& GetScriptingTypeCache() { return *m_TypeCache; }
    ScriptingMethodCache& GetScriptingMethodCache() { return *m_MethodCache; }

protected:
    void ClearClassIDTables();

    std::set<int32_t> m_Scripts;

private:
    template<class Predicate> Object* FindScriptWhere(Predicate predicate);

    std::vector<ScriptingClass*> m_ClassIDToClass;
    std::vector<std::pair<ScriptingClass*, int>> m_ClassToClassID;
    // The last answer of ClassIDForManagedClass, dropped with the tables.
    struct ClassLookup
    {
        ScriptingClass* klass = nullptr;
        int classID = -1;
    };
    mutable ClassLookup m_LastClassLookup;
    // The last SearchKeyOfSystemType answer, dropped with the tables (a System.Type object lives as
    // long as its domain).
    struct TypeLookup
    {
        ScriptingObject* typeObject = nullptr;
        ComponentSearchKey key = { -1, false, nullptr };
    };
    TypeLookup m_LastTypeLookup;
    const ComponentSearchKey* LookUpSystemType(ScriptingObject* typeObject);
    CommonScriptingClasses m_CommonClasses;
    ScriptingTypeCache* m_TypeCache;
    ScriptingMethodCache* m_MethodCache;
    IScriptingMethodFactory* m_MethodFactory;
};

// The manager in ManagerTable slot 5; the Ptr form gives null when the slot is empty. Inline:
// every binding that reaches a script cache asks.
inline ScriptingManager* GetScriptingManagerPtr() { return static_cast<ScriptingManager*>(FindGameManager(ManagerContext_MonoManager)); }
inline ScriptingManager& GetScriptingManager() { return *GetScriptingManagerPtr(); }
// MonoManager::GetEngineClass on the current manager; null without one.
ScriptingClass* FindEngineClass(const char* name, bool quiet);
