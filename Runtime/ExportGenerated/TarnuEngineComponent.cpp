// Internal calls of TarnuEngine.Component.
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Scripting/GetComponentByType.h"
#include "Runtime/Scripting/ScriptMessages.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
// The component's game object; null (with the exception raised) for a null or destroyed
// component or one not attached to a game object.
GameObject* OwnerOf(MonoObject* self)
{
    // The checked conversion has already raised its exception when it returns null, so the early
    // return below must not raise a second one.
    Component* component = ScriptingObjectToObjectChecked<Component>(self);
    if (component == nullptr)
        return nullptr;
    // A live component can still be without an owner, which is a separate failure with its own
    // message. Callers need not tell the two apart: they test for null and return.
    GameObject* gameObject = component->GetGameObject();
    if (gameObject == nullptr)
        return RaiseTarnuException("The component is not attached to any game object!");
    return gameObject;
}

// An internal call receives only the managed arguments, so the class to look for and the way to
// match it are fixed at compile time. Each instantiation is a separate function with its own
// address to register.
template<int ClassID, bool Exact>
MonoObject* Component_Sibling(MonoObject* self)
{
    GameObject* gameObject = OwnerOf(self);
    if (gameObject == nullptr)
        return nullptr;
    return GetOrCreateManagedObject(Exact ? gameObject->FindComponentExact(ClassID) : gameObject->FindComponentDerived(ClassID));
}

// Does not go through OwnerOf, so asking an unattached component for its game object raises no
// exception; the null owner is passed on to the wrapper function.
MonoObject* Component_InternalGetGameObject(MonoObject* self)
{
    Component* component = ScriptingObjectToObjectChecked<Component>(self);
    if (component == nullptr)
        return nullptr;
    return GetOrCreateManagedObject(component->GetGameObject());
}

MonoObject* Component_GetComponent(MonoObject* self, MonoObject* type)
{
    GameObject* gameObject = OwnerOf(self);
    return gameObject != nullptr ? GetComponentForType(*gameObject, type) : nullptr;
}

// After a failed owner lookup the result is null with an exception pending, not an empty array.
MonoArray* Component_GetComponentsWithCorrectReturnType(MonoObject* self, MonoObject* type)
{
    GameObject* gameObject = OwnerOf(self);
    return gameObject != nullptr ? GetComponentsForType(*gameObject, type, true, false, true) : nullptr;
}

// Also avoids OwnerOf: an unattached component simply reads as inactive, while a null or destroyed
// one gives 0 with the exception raised. The component's own state plays no part; the answer is
// the game object's state in the hierarchy.
MonoBoolean Component_get_active(MonoObject* self)
{
    Component* component = ScriptingObjectToObjectChecked<Component>(self);
    if (component == nullptr)
        return 0;
    GameObject* gameObject = component->GetGameObject();
    return gameObject != nullptr && gameObject->IsActiveInHierarchy() ? 1 : 0;
}

void Component_SendMessage(MonoObject* self, MonoString* methodName, MonoObject* value, int options)
{
    GameObject* gameObject = OwnerOf(self);
    if (gameObject == nullptr)
        return;
    // The message goes to the game object, not just to this component. The converted name is a
    // temporary that lives until the end of this statement, so its pointer is valid during the
    // call but must not be kept beyond it.
    ScriptSendMessage(*gameObject, ScriptingStringToEngineString(methodName).c_str(), value, options);
}
}

void RegisterTarnuEngineComponentBindings()
{
    // Exact matching is used where the named class itself is wanted. Renderer, audio and collider
    // pass false, so a component of a class derived from Renderer also satisfies get_renderer.
    RegisterInternalCall("TarnuEngine.Component::InternalGetTransform", reinterpret_cast<const void*>(Component_Sibling<ClassID_Transform, true>));
    RegisterInternalCall("TarnuEngine.Component::get_camera", reinterpret_cast<const void*>(Component_Sibling<ClassID_Camera, true>));
    RegisterInternalCall("TarnuEngine.Component::get_light", reinterpret_cast<const void*>(Component_Sibling<ClassID_Light, true>));
    RegisterInternalCall("TarnuEngine.Component::get_animation", reinterpret_cast<const void*>(Component_Sibling<ClassID_Animation, true>));
    RegisterInternalCall("TarnuEngine.Component::get_renderer", reinterpret_cast<const void*>(Component_Sibling<ClassID_Renderer, false>));
    RegisterInternalCall("TarnuEngine.Component::get_audio", reinterpret_cast<const void*>(Component_Sibling<ClassID_AudioSource, false>));
    RegisterInternalCall("TarnuEngine.Component::get_collider", reinterpret_cast<const void*>(Component_Sibling<ClassID_Collider, false>));
    RegisterInternalCall("TarnuEngine.Component::InternalGetGameObject", reinterpret_cast<const void*>(Component_InternalGetGameObject));
    RegisterInternalCall("TarnuEngine.Component::GetComponent", reinterpret_cast<const void*>(Component_GetComponent));
    RegisterInternalCall("TarnuEngine.Component::GetComponentsWithCorrectReturnType", reinterpret_cast<const void*>(Component_GetComponentsWithCorrectReturnType));
    RegisterInternalCall("TarnuEngine.Component::get_active", reinterpret_cast<const void*>(Component_get_active));
    RegisterInternalCall("TarnuEngine.Component::SendMessage", reinterpret_cast<const void*>(Component_SendMessage));
}
