/*
 * Maps engine class ids to managed classes and back, and finds scripts by name or bound class.
 * RebuildClassIDToScriptingClass fills both tables through the type cache; until it has run,
 * lookups answer null or -1. Single-entry memos repeat the last answer, so whatever changes the
 * tables must reset them too. The script set holds instance ids, which the searches resolve anew,
 * pruning stale ones as they walk.
 */
#include "Runtime/Scripting/ScriptingManager.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Scripting/ScriptingMethodCache.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"

namespace
{
MonoScriptIdentity* gMonoScriptIdentity = nullptr;

// Pairs raw labelled memory with placement new, so the object must be released through
// DeleteUnderLabel with the same label, not with delete.
template<class T, class... Args>
T* NewUnderLabel(MemoryLabel label, Args&&... args)
{
    void* memory = LabeledAlloc(sizeof(T), label, false, "Runtime/Scripting/ScriptingManager", __LINE__);
    return memory != nullptr ? new (memory) T(std::forward<Args>(args)...) : nullptr;
}

template<class T>
void DeleteUnderLabel(T* object, MemoryLabel label)
{
    if (object == nullptr)
        return;
    object->~T();
    LabeledFree(object, label);
}

// Null matches nothing, not even another null, so a search by a null name finds no script.
bool SameText(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }
}

void SetMonoScriptIdentity(MonoScriptIdentity* identity) { gMonoScriptIdentity = identity; }

ScriptingManager::ScriptingManager(MemoryLabel label, ObjectCreationMode mode, IScriptingTypeProvider* typeProvider,
                                   IScriptingMethodFactory* methodFactory)
    : GlobalGameManager(label, mode), m_MethodFactory(methodFactory)
{
    ClearCommonScriptingClasses(m_CommonClasses);
    m_TypeCache = NewUnderLabel<ScriptingTypeCache>(label, typeProvider);
    // The method cache keeps the type cache's pointer, so the type cache has to be made first.
    m_MethodCache = NewUnderLabel<ScriptingMethodCache>(label, methodFactory, m_TypeCache);
    ManagerTable::Instance().Set(ManagerContext_MonoManager, this);
}

ScriptingManager::~ScriptingManager()
{
    MemoryLabel label = GetMemoryLabel();
    DeleteUnderLabel(m_TypeCache, label);
    DeleteUnderLabel(m_MethodCache, label);
    // Must come last: the method cache's destructor releases its handles through this factory.
    delete m_MethodFactory;
}

void ScriptingManager::RebuildClassIDToScriptingClass()
{
    std::vector<int> classIDs;
    ClassRegistry::CollectDerivedClassIDs(ClassID_Object, classIDs, 0);
    int highest = classIDs.empty() ? 0 : *std::max_element(classIDs.begin(), classIDs.end());
    // Indexed directly by class id, hence one slot more than the highest: ids up to 300 need 301
    // slots.
    m_ClassIDToClass.assign(static_cast<size_t>(highest) + 1, nullptr);
    m_ClassToClassID.clear();
    m_LastClassLookup = {};
    m_LastTypeLookup = {};

    ScriptingClass* objectClass = m_TypeCache->FindClass("TarnuEngine", "Object");
    auto FindEngineClassForClassID = [&](int classID) -> ScriptingClass* {
        if (objectClass == nullptr)
            return nullptr;
        ScriptingClass* klass = m_TypeCache->FindClass("TarnuEngine", ClassRegistry::ClassIDToName(classID));
        return klass != nullptr && mono_class_is_subclass_of(klass, objectClass, false) ? klass : nullptr;
    };

    for (int classID : classIDs)
    {
        ScriptingClass* found = nullptr;
        // Climbs from the class through its bases until one has a managed class. The climb ends at
        // Object, whose own result may still be null.
        for (int id = classID;; id = ClassRegistry::BaseClassID(id))
        {
            found = FindEngineClassForClassID(id);
            if (found != nullptr || id == ClassID_Object)
                break;
        }
        m_ClassIDToClass[classID] = found;
        // Only a class that matched under its own name enters the reverse table. If id 8 has no
        // managed class and borrows that of its base 2, the managed class maps back to 2 alone.
        if (found != nullptr && FindEngineClassForClassID(classID) == found)
            m_ClassToClassID.emplace_back(found, classID);
    }
    std::sort(m_ClassToClassID.begin(), m_ClassToClassID.end());
}

ScriptingClass* ScriptingManager::ClassForClassID(int classID) const
{
    if (classID < 0 || static_cast<size_t>(classID) >= m_ClassIDToClass.size())
        return nullptr;
    return m_ClassIDToClass[classID];
}

int ScriptingManager::ClassIDForManagedClass(ScriptingClass* klass) const
{
    // Scripts look the same type up many times in a row (GetComponent in a loop).
    if (klass == m_LastClassLookup.klass && klass != nullptr)
        return m_LastClassLookup.classID;
    // The table is sorted by class, then id. Its ids index a vector and are not negative, so the
    // pair with -1 lands on the class's entry.
    auto found = std::lower_bound(m_ClassToClassID.begin(), m_ClassToClassID.end(), std::make_pair(klass, -1));
    const int classID = found != m_ClassToClassID.end() && found->first == klass ? found->second : -1;
    m_LastClassLookup = { klass, classID };
    return classID;
}

const ComponentSearchKey* ScriptingManager::LookUpSystemType(ScriptingObject* typeObject)
{
    ScriptingClass* klass = m_TypeCache->ClassFromSystemType(typeObject);
    if (klass == nullptr)
        return nullptr;
    m_LastTypeLookup = { typeObject, ComponentSearchKeyFor(klass, ClassIDForManagedClass(klass)) };
    return &m_LastTypeLookup.key;
}

void ScriptingManager::ClearClassIDTables()
{
    m_ClassIDToClass.clear();
    m_ClassToClassID.clear();
    m_LastClassLookup = {};
    m_LastTypeLookup = {};
}

template<class Predicate>
Object* ScriptingManager::FindScriptWhere(Predicate predicate)
{
    for (auto it = m_Scripts.begin(); it != m_Scripts.end();)
    {
        Object* script = ResolveInstanceID(*it);
        // An id that resolves to something other than a MonoScript is dropped as well. The erase
        // returns the next position, so the walk goes on without a separate step.
        if (script == nullptr || !ClassRegistry::IsDerivedFrom(script->GetClassID(), ClassID_MonoScript))
        {
            it = m_Scripts.erase(it);
            continue;
        }
        if (gMonoScriptIdentity != nullptr && predicate(*gMonoScriptIdentity, script))
            return script;
        ++it;
    }
    return nullptr;
}

Object* ScriptingManager::FindScriptByClassName(const char* className)
{
    return FindScriptWhere([&](MonoScriptIdentity& identity, Object* script) {
        return SameText(identity.ScriptClassName(script), className);
    });
}

Object* ScriptingManager::FindScript(const char* className, const char* nameSpace, const char* assemblyName)
{
    return FindScriptWhere([&](MonoScriptIdentity& identity, Object* script) {
        return SameText(identity.ScriptClassName(script), className) && SameText(identity.ScriptNamespace(script), nameSpace) &&
               SameText(identity.ScriptAssemblyName(script), assemblyName);
    });
}

Object* ScriptingManager::FindScriptForClass(ScriptingClass* klass)
{
    return FindScriptWhere([&](MonoScriptIdentity& identity, Object* script) { return identity.ScriptBoundClass(script) == klass; });
}

void ScriptingManager::RegisterScript(Object* script)
{
    // Keeps the id and not the pointer, so a script destroyed since is noticed when its id stops
    // resolving; registering it twice leaves one entry.
    m_Scripts.insert(script != nullptr ? script->GetInstanceID() : 0);
}

ScriptingClass* FindEngineClass(const char* name, bool quiet)
{
    MonoManager* manager = GetMonoManagerPtr();
    return manager != nullptr ? manager->GetEngineClass(name, quiet) : nullptr;
}
