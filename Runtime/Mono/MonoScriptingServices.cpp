/*
 * Answers the object model's questions about scripts by forwarding them to MonoScript,
 * MonoBehaviour, the scripting manager and Mono's metadata calls. The three adapters are
 * file-level objects without state of their own, and installing only hands out their addresses, so
 * nothing is allocated or freed. Installing takes effect once the runtime runs, while no other
 * services are set and the host's plain bridge is still in place; it swaps that bridge for one
 * that knows execution orders. Uninstalling undoes only what was installed here.
 */
#include "Runtime/Mono/MonoScriptingServices.h"

#include "Runtime/Misc/ScriptingServices.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Mono/MonoLivenessProvider.h"
#include "Runtime/Mono/MonoManager.h"
#include "Runtime/Mono/MonoScriptingObjectBridge.h"
#include "Runtime/Mono/ScriptingRuntime.h"
#include "Runtime/Scripting/ScriptingInvocation.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingTypeCache.h"
#include "Runtime/Scripting/ScriptingUtility.h"

namespace
{
// The cast is unchecked: the caller must pass an object that really is a MonoScript, and likewise
// a MonoBehaviour below.
MonoScript& AsScript(Object& script) { return static_cast<MonoScript&>(script); }
MonoBehaviour& AsBehaviour(Tarnu::Component& behaviour) { return static_cast<MonoBehaviour&>(behaviour); }

// Whether the class or a base below MonoBehaviour carries the required-components attribute, read
// from the metadata: most scripts carry none and then need no managed reflection at all.
bool MayRequireComponents(MonoClass* klass, const CommonScriptingClasses& common)
{
    // Without the attribute's class nothing can be ruled out, so the managed lookup has to decide.
    if (common.requiredComponents == nullptr)
        return true;
    // Stops before MonoBehaviour itself: for B deriving from A deriving from MonoBehaviour, B and
    // then A are examined. A class outside that chain is followed until it has no parent.
    for (; klass != nullptr && klass != common.monoBehaviour; klass = mono_class_get_parent(klass))
    {
        MonoCustomAttrInfo* attributes = mono_custom_attrs_from_class(klass);
        // A class with no attributes doesn't end the search; the loop still steps to its parent.
        if (attributes == nullptr)
            continue;
        bool found = mono_custom_attrs_has_attr(attributes, common.requiredComponents);
        // Freed before the result is acted on, so the early return doesn't leak it.
        mono_custom_attrs_free(attributes);
        if (found)
            return true;
    }
    return false;
}

class MonoScriptServices : public ScriptingServices
{
public:
    int GetScriptState(Object& script) override { return AsScript(script).GetScriptType(); }
    bool IsEditorScript(Object& script) override { return AsScript(script).IsEditorScript(); }
    MonoClass* GetScriptClass(Object& script) override { return AsScript(script).GetClass(); }
    // The text is copied into the returned string, so the caller's copy doesn't depend on the
    // script.
    std::string GetScriptFullClassName(Object& script) override { return AsScript(script).GetScriptFullClassName().c_str(); }

    Object* FindScriptByClassName(const char* className) override { return GetScriptingManager().FindScriptByClassName(className); }
    Object* FindScriptForClass(MonoClass* klass) override { return GetScriptingManager().FindScriptForClass(klass); }
    Object* CreateMonoScriptForClass(MonoClass* klass) override { return ::CreateMonoScriptForClass(klass); }
    MonoClass* ClassForClassID(int classID) override { return GetScriptingManager().ClassForClassID(classID); }

    bool IsSubclassOf(MonoClass* klass, MonoClass* base) override { return ScriptingClassIsSubclassOf(klass, base); }
    const char* ClassGetName(MonoClass* klass) override { return mono_class_get_name(klass); }
    const char* ClassGetNamespace(MonoClass* klass) override { return mono_class_get_namespace(klass); }
    bool IsEngineManagedClass(MonoClass* klass) override { return IsBuiltinEngineClass(klass); }
    MonoClass* ClassFromSystemType(MonoObject* systemType) override
    {
        return GetScriptingManager().GetScriptingTypeCache().ClassFromSystemType(systemType);
    }
    MonoClass* GetObjectClass(MonoObject* object) override { return mono_object_get_class(object); }

    // Hands the script's System.Type to a managed helper and turns the types it returns back into
    // classes. The result is empty when the helper is missing, the class is null or the metadata
    // shows no attribute.
    std::vector<MonoClass*> GetRequiredComponentClasses(MonoClass* scriptClass) override
    {
        std::vector<MonoClass*> classes;
        const CommonScriptingClasses& common = GetScriptingManager().GetCommonClasses();
        ScriptMethodHandle* method = common.getRequiredComponents;
        if (method == nullptr || scriptClass == nullptr || !MayRequireComponents(scriptClass, common))
            return classes;
        void* arguments[] = { mono_type_get_object(mono_domain_get(), mono_class_get_type(scriptClass)) };
        ScriptingException* exception = nullptr;
        MonoArray* types = reinterpret_cast<MonoArray*>(InvokeStaticMethodReported(method->method, arguments, &exception));
        ScriptingTypeCache& typeCache = GetScriptingManager().GetScriptingTypeCache();
        // The array's order is kept, and a type listed twice appears twice.
        for (uint32_t i = 0; i < ScriptingArrayLength(types); ++i)
            classes.push_back(typeCache.ClassFromSystemType(mono_array_get(types, MonoObject*, i)));
        return classes;
    }

    MonoObject* GetOrCreateManagedObject(Object* object) override { return ::GetOrCreateManagedObject(object); }

    Object* GetBehaviourScript(Tarnu::Component& behaviour) override { return AsBehaviour(behaviour).GetScript(); }
    void AssignScript(Tarnu::Component& behaviour, Object* script) override
    {
        // A null script stays null through the cast and reaches the behaviour as a null PPtr.
        AsBehaviour(behaviour).AssignScript(PPtr<MonoScript>(static_cast<MonoScript*>(script)));
    }
    bool IsBehaviourBeingDestroyed(Tarnu::Component& behaviour) override { return AsBehaviour(behaviour).IsDestroying(); }
};

class MonoScriptNames : public MonoScriptIdentity
{
public:
    const char* ScriptClassName(Object* script) override { return AsScript(*script).GetScriptClassName().c_str(); }
    const char* ScriptNamespace(Object* script) override { return AsScript(*script).GetNamespaceText().c_str(); }
    const char* ScriptAssemblyName(Object* script) override { return AsScript(*script).GetAssemblyName().c_str(); }
    ScriptingClass* ScriptBoundClass(Object* script) override { return AsScript(*script).GetClass(); }
};

// Adds execution orders to the host's bridge and inherits its handle and pointer operations
// unchanged.
class ScriptOrderObjectBridge : public MonoScriptingObjectBridge
{
public:
    int ScriptExecutionOrder(int instanceID) override
    {
        Object* object = FindObjectWithInstanceID(instanceID);
        // The class ID is compared before the cast below, which would otherwise treat any object
        // as a behaviour. An unknown instance ID also answers 0.
        if (object == nullptr || object->GetClassID() != ClassID_MonoBehaviour)
            return 0;
        MonoScript* script = static_cast<MonoBehaviour*>(object)->GetScript();
        // A behaviour whose script has order 100 answers 100; one without a script answers 0, the
        // same as the plain bridge.
        return script != nullptr ? script->GetExecutionOrder() : 0;
    }
};

MonoScriptServices gServices;
MonoScriptNames gNames;
ScriptOrderObjectBridge gBridge;
// Set only by an install that got past its checks, so uninstalling leaves a host installed by
// others alone.
bool gInstalled = false;
}

void InstallMonoScriptingServices()
{
    // Without the runtime (or with a stand-in host already installed) there is nothing to serve.
    if (!IsScriptingRuntimeInitialized() || GetScriptingServices() != nullptr || GetScriptingObjectBridge() != &GetMonoScriptingObjectBridge())
        return;
    SetScriptingServices(&gServices);
    SetMonoScriptIdentity(&gNames);
    SetScriptingObjectBridge(&gBridge);
    InstallMonoLivenessProvider();
    gInstalled = true;
}

void UninstallMonoScriptingServices()
{
    if (!gInstalled)
        return;
    SetScriptingServices(nullptr);
    SetMonoScriptIdentity(nullptr);
    // The plain bridge goes back rather than null, because handles and cached pointers don't
    // depend on the script services, and a later install requires exactly this bridge.
    SetScriptingObjectBridge(&GetMonoScriptingObjectBridge());
    UninstallMonoLivenessProvider();
    gInstalled = false;
}
