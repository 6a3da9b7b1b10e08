#pragma once
// What adding, removing, destroying and finding components need of the scripting host: the
// MonoScript and MonoBehaviour queries, the scripting manager's script lookups and the managed
// class tests. Scripts (MonoScript, class 115) are passed as Object; script components
// (MonoBehaviour, class 114) as Component. The host installs its implementation at start-up;
// without one no script is known and no managed class exists.

#include <string>
#include <vector>

typedef struct _MonoClass MonoClass;
typedef struct _MonoObject MonoObject;
class Object;
namespace Tarnu { class Component; }

class ScriptingServices
{
public:
    virtual ~ScriptingServices() = default;

    // MonoScript: 0 usable, -1 not compiled yet, -3 file name does not match the class, -4 abstract,
    // -5 interface, -6 generic, other values: not derived from MonoBehaviour.
    virtual int GetScriptState(Object& script) = 0;
    virtual bool IsEditorScript(Object& script) = 0;
    virtual MonoClass* GetScriptClass(Object& script) = 0;
    // The namespace, "." and the class name; the class name alone for an empty namespace.
    virtual std::string GetScriptFullClassName(Object& script) = 0;

    // Scripting manager.
    virtual Object* FindScriptByClassName(const char* className) = 0;
    virtual Object* FindScriptForClass(MonoClass* klass) = 0;
    // A new registered MonoScript for the class.
    virtual Object* CreateMonoScriptForClass(MonoClass* klass) = 0;
    // The managed class registered for an engine class id, or null.
    virtual MonoClass* ClassForClassID(int classID) = 0;

    // Managed classes and objects.
    // True when klass is base or derives from or implements it.
    virtual bool IsSubclassOf(MonoClass* klass, MonoClass* base) = 0;
    virtual const char* ClassGetName(MonoClass* klass) = 0;
    virtual const char* ClassGetNamespace(MonoClass* klass) = 0;
    // A class of the engine's managed assembly that does not derive from the managed MonoBehaviour.
    virtual bool IsEngineManagedClass(MonoClass* klass) = 0;
    virtual MonoClass* ClassFromSystemType(MonoObject* systemType) = 0;
    virtual MonoClass* GetObjectClass(MonoObject* object) = 0;
    // The classes of the types that the script class requires on its game object.
    virtual std::vector<MonoClass*> GetRequiredComponentClasses(MonoClass* scriptClass) = 0;
    // The managed counterpart, created on first use (never for a script component).
    virtual MonoObject* GetOrCreateManagedObject(Object* object) = 0;

    // MonoBehaviour.
    virtual Object* GetBehaviourScript(Tarnu::Component& behaviour) = 0;
    // May run the script's Awake, which may destroy the behaviour.
    virtual void AssignScript(Tarnu::Component& behaviour, Object* script) = 0;
    virtual bool IsBehaviourBeingDestroyed(Tarnu::Component& behaviour) = 0;
};

void SetScriptingServices(ScriptingServices* services);
// Null while no scripting host is installed.
ScriptingServices* GetScriptingServices();
