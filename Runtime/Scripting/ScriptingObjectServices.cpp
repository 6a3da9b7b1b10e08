/*
 * Serves script requests on engine objects: turning instance ids into managed objects, comparing,
 * destroying and looking up by name. Ids are resolved to native objects first, and the wrapper
 * code supplies the managed side. GetScriptingClassForClassID and the script part of
 * GetComponentByName need a registered scripting manager, because its reference getter does not
 * test for null.
 */
#include "Runtime/Scripting/ScriptingObjectServices.h"

#include "Runtime/BaseClasses/GameObjectHierarchy.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/Misc/ObjectCloning.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Mono/MonoBehaviour.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

using Tarnu::Behaviour;
using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
void DisableBehaviours(GameObject& gameObject)
{
    // The count is read on each pass, so the index stays in range should disabling a behaviour
    // change the component list.
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (!ClassRegistry::IsDerivedFrom(gameObject.GetComponentClassIDAtIndex(i), ClassID_Behaviour))
            continue;
        if (Component* component = gameObject.GetComponentAtIndex(i))
            static_cast<Behaviour*>(component)->SetEnabled(false);
    }
}
}

ScriptingObject* ScriptingObjectFromInstanceID(int instanceID)
{
    if (instanceID == 0)
        return nullptr;
    return GetOrCreateManagedObject(ResolveInstanceID(instanceID));
}

ScriptingObject* ScriptingObjectFromInstanceIDOnThread(int instanceID, int mode)
{
    if (mode != 1)
        return ScriptingObjectFromInstanceID(instanceID);
    if (instanceID == 0)
        return nullptr;
    return GetOrCreateManagedObject(ResolveInstanceIDFromAnyThread(instanceID));
}

ScriptingClass* GetScriptingClassForClassID(int classID) { return GetScriptingManager().ClassForClassID(classID); }

bool CompareBaseObjects(ScriptingObject* left, ScriptingObject* right)
{
    // A wrapper counts as dead when neither its cached pointer nor its instance id leads to an
    // object, so one with an empty pointer but a resolvable id is alive.
    const bool leftDead = left == nullptr || ScriptingObjectToObject(left, ClassID_Object) == nullptr;
    if (right == nullptr)
        return leftDead;
    const bool rightDead = ScriptingObjectToObject(right, ClassID_Object) == nullptr;
    // With one side dead the ids are not compared: a destroyed object's wrapper may still hold id
    // 42, and equals null but not a live object.
    if (leftDead || rightDead)
        return leftDead == rightDead;
    return ScriptingObjectInstanceID(left) == ScriptingObjectInstanceID(right);
}

void DestroyObjectFromScript(int instanceID, float delay)
{
    Object* object = ResolveInstanceID(instanceID);
    if (object == nullptr)
        return;
    // A positive delay, say 2.0, skips this block and leaves the behaviours as they are while the
    // destruction is pending.
    if (delay <= 0.0f)
    {
        if (ClassRegistry::IsDerivedFrom(object->GetClassID(), ClassID_Behaviour))
            static_cast<Behaviour*>(object)->SetEnabled(false);
        else if (object->GetClassID() == ClassID_GameObject)
        {
            GameObject& gameObject = static_cast<GameObject&>(*object);
            DisableBehaviours(gameObject);
            if (GameObjectHierarchy* hierarchy = GetGameObjectHierarchy())
            {
                for (int i = 0; i < hierarchy->ChildCount(gameObject); ++i)
                {
                    if (GameObject* child = hierarchy->ChildGameObject(gameObject, i))
                        DisableBehaviours(*child);
                }
            }
        }
    }
    DestroyObjectDelayed(object, delay);
}

void DestroyObjectImmediateFromScript(Object* object) { DestroyObjectWithChecks(object, false); }

int ManagedTagToNumber(ScriptingString* name)
{
    EngineString text = ScriptingStringToEngineString(name);
    const int tag = NameToTag(text);
    if (tag == -1)
        (void)RaiseTarnuException("Tag: %s is not defined!", text.c_str());
    return tag;
}

ScriptingObject* GetComponentByName(GameObject& gameObject, const char* name)
{
    const int classID = ClassRegistry::CStringToClassID(name);
    // An engine component's name settles the answer here, whether or not the object has one; a
    // script of the same name is then not considered.
    if (classID != -1 && ClassRegistry::IsDerivedFrom(classID, ClassID_Component))
        return GetOrCreateManagedObject(gameObject.FindComponentDerived(classID));

    Object* script = GetScriptingManager().FindScriptByClassName(name);
    ScriptingClass* scriptClass = script != nullptr ? static_cast<MonoScript*>(script)->GetClass() : nullptr;
    if (scriptClass == nullptr)
        return nullptr;
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        if (!ClassRegistry::IsDerivedFrom(gameObject.GetComponentClassIDAtIndex(i), ClassID_MonoBehaviour))
            continue;
        MonoBehaviour* behaviour = static_cast<MonoBehaviour*>(gameObject.GetComponentAtIndex(i));
        // A behaviour without a managed instance cannot match, as the test needs the instance's
        // actual class.
        ScriptingObject* instance = behaviour != nullptr ? behaviour->GetInstance() : nullptr;
        // The last argument makes Mono test interfaces too, so an instance matches by its own
        // class, a base class or an interface it implements.
        if (instance != nullptr && mono_class_is_subclass_of(mono_object_get_class(instance), scriptClass, true))
            return instance;
    }
    return nullptr;
}
