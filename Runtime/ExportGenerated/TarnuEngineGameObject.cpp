// Internal calls of TarnuEngine.GameObject.
#include <vector>

#include "Runtime/Animation/AnimationClip.h"
#include "Runtime/Animation/SampleAnimationClip.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/Tags.h"
#include "Runtime/ExportGenerated/EngineObjectBindings.h"
#include "Runtime/Scripting/InternalCallRegistry.h"
#include "Runtime/Misc/GameObjectQueries.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Scripting/GetComponentByType.h"
#include "Runtime/Scripting/ScriptMessages.h"
#include "Runtime/Scripting/ScriptingExceptions.h"
#include "Runtime/Scripting/ScriptingObjectServices.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"
#include "Runtime/Scripting/ScriptingStrings.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::GameObject;

namespace
{
// Engine classes without code of their own yet, by their data ids.
enum
{
    // Enumerators are compile-time constants, which GameObject_Component needs for its ClassID
    // template argument.
    kHingeJointClassID = 59,
    kConstantForceClassID = 75,
    kGUITextClassID = 132,
    kNetworkViewClassID = 148,
};

// Turns the managed object into its native one. The result can be null, and every caller here
// tests for that, then returns null or 0 or does nothing.
GameObject* GameObjectOf(MonoObject* self) { return ScriptingObjectToObjectChecked<GameObject>(self); }

// One body for all the component getters, such as get_transform and get_collider. Each pair of
// arguments makes a separate function with its own address, which is what the table at the end
// registers, so the class id needs no run-time parameter.
template<int ClassID, bool Exact>
MonoObject* GameObject_Component(MonoObject* self)
{
    GameObject* gameObject = GameObjectOf(self);
    if (gameObject == nullptr)
        return nullptr;
    // Exact picks the lookup: Transform, Camera, Light and Animation are registered with true and
    // use FindComponentExact, while the rest, such as Renderer and Collider, go through
    // FindComponentDerived. A class whose components are really instances of subclasses must be
    // registered with false.
    return GetOrCreateManagedObject(Exact ? gameObject->FindComponentExact(ClassID) : gameObject->FindComponentDerived(ClassID));
}

// The number from the script is passed on as it is, with no range test here.
MonoObject* GameObject_CreatePrimitive(int type) { return GetOrCreateManagedObject(CreatePrimitive(type)); }

MonoObject* GameObject_GetComponent(MonoObject* self, MonoObject* type)
{
    GameObject* gameObject = GameObjectOf(self);
    return gameObject != nullptr ? GetComponentForType(*gameObject, type) : nullptr;
}

MonoObject* GameObject_GetComponentByName(MonoObject* self, MonoString* type)
{
    GameObject* gameObject = GameObjectOf(self);
    // The converted name is a temporary that lives until the full expression ends, so its c_str()
    // pointer holds for the lookup and must not be kept beyond it.
    return gameObject != nullptr ? GetComponentByName(*gameObject, ScriptingStringToEngineString(type).c_str()) : nullptr;
}

// A missing game object gives a null array, not an empty one. The three flags arrive as bytes and
// are turned into bool by comparing with 0, so any value other than 0 counts as true.
MonoArray* GameObject_GetComponentsInternal(MonoObject* self, MonoObject* type, MonoBoolean typedArray, MonoBoolean recursive, MonoBoolean includeInactive)
{
    GameObject* gameObject = GameObjectOf(self);
    return gameObject != nullptr ? GetComponentsForType(*gameObject, type, typedArray != 0, recursive != 0, includeInactive != 0) : nullptr;
}

MonoBoolean GameObject_get_isStatic(MonoObject* self)
{
    GameObject* gameObject = GameObjectOf(self);
    return gameObject != nullptr && gameObject->IsStatic() ? 1 : 0;
}

void GameObject_set_isStatic(MonoObject* self, MonoBoolean value)
{
    if (GameObject* gameObject = GameObjectOf(self))
        gameObject->SetIsStatic(value != 0);
}

MonoBoolean GameObject_get_isStaticBatchable(MonoObject* self)
{
    GameObject* gameObject = GameObjectOf(self);
    return gameObject != nullptr && gameObject->IsStaticBatchable() ? 1 : 0;
}

// A missing object gives 0, which a script cannot tell from an object that is on layer 0.
int GameObject_get_layer(MonoObject* self)
{
    GameObject* gameObject = GameObjectOf(self);
    return gameObject != nullptr ? static_cast<int>(gameObject->GetLayer()) : 0;
}

void GameObject_set_layer(MonoObject* self, int layer)
{
    // The cast turns a negative layer into a very large number: -1 becomes 4294967295 with a
    // 32-bit unsigned. There is no range test here, so SetLayer receives that number.
    if (GameObject* gameObject = GameObjectOf(self))
        gameObject->SetLayer(static_cast<unsigned>(layer));
}

// Registered under two names, get_active and get_activeInHierarchy. set_active changes the
// object's own state instead, so a script that sets active to true need not read true back.
MonoBoolean GameObject_get_activeInHierarchy(MonoObject* self)
{
    GameObject* gameObject = GameObjectOf(self);
    return gameObject != nullptr && gameObject->IsActiveInHierarchy() ? 1 : 0;
}

// Reads the object's own state, the one that SetActive changes.
MonoBoolean GameObject_get_activeSelf(MonoObject* self)
{
    GameObject* gameObject = GameObjectOf(self);
    return gameObject != nullptr && gameObject->IsSelfActive() ? 1 : 0;
}

// Serves both SetActive and the older set_active. Unlike SetActiveRecursively below, it acts
// through the object's own state only.
void GameObject_SetActive(MonoObject* self, MonoBoolean value)
{
    GameObject* gameObject = GameObjectOf(self);
    if (gameObject == nullptr)
        return;
    if (value)
        gameObject->ActivateSelf();
    else
        gameObject->DeactivateSelf(0);
}

void GameObject_SetActiveRecursively(MonoObject* self, MonoBoolean state)
{
    if (GameObject* gameObject = GameObjectOf(self))
        gameObject->SetActiveRecursively(state != 0);
}

MonoString* GameObject_get_tag(MonoObject* self)
{
    GameObject* gameObject = GameObjectOf(self);
    if (gameObject == nullptr)
        return nullptr;
    // The object stores its tag as a number, so the name has to be looked up. An empty name means
    // that the number has no tag defined, which is reported as an exception and not returned as an
    // empty string.
    const EngineString& name = TagToName(gameObject->GetTag());
    if (name.empty())
        return RaiseTarnuException("GameObject has undefined tag!");
    return NewManagedStringFromEngineString(name);
}

void GameObject_set_tag(MonoObject* self, MonoString* tag)
{
    GameObject* gameObject = GameObjectOf(self);
    if (gameObject == nullptr)
        return;
    // The result -1 means that the name gave no tag number. The object then keeps the tag it had.
    const int number = ManagedTagToNumber(tag);
    if (number == -1)
        return;
    // The test for -1 has to come before this cast: as a 16-bit number, -1 would be stored as tag
    // 65535.
    gameObject->SetTag(static_cast<uint16_t>(number));
}

MonoBoolean GameObject_CompareTag(MonoObject* self, MonoString* tag)
{
    // The tag is converted before the object is looked at, the reverse of set_tag, so a bad tag
    // name is dealt with even if the game object is gone.
    const int number = ManagedTagToNumber(tag);
    if (number == -1)
        return 0;
    GameObject* gameObject = GameObjectOf(self);
    // Compares numbers, not text: the script's string is converted once, and no managed string is
    // made for the object's own tag.
    return gameObject != nullptr && gameObject->GetTag() == number ? 1 : 0;
}

// A static method on the managed side, hence no self parameter; FindGameObjectsWithTag and Find
// below are the same.
MonoObject* GameObject_FindGameObjectWithTag(MonoString* tag)
{
    const int number = ManagedTagToNumber(tag);
    if (number == -1)
        return nullptr;
    return GetOrCreateManagedObject(FindGameObjectWithTag(number));
}

// One list serves every call: it keeps its capacity, so calls allocate only the managed result.
std::vector<GameObject*>& TaggedGameObjects()
{
    // Allocated once and never deleted, so no destructor runs for it at exit. As the list is
    // shared, callers must clear it first, must not keep the reference for later use, and must not
    // use it from two threads at once.
    static std::vector<GameObject*>* list = new std::vector<GameObject*>();
    return *list;
}

MonoArray* GameObject_FindGameObjectsWithTag(MonoString* tag)
{
    const int number = ManagedTagToNumber(tag);
    if (number == -1)
        return nullptr;
    std::vector<GameObject*>& found = TaggedGameObjects();
    // Removes the objects of the previous call, which stay in the list after that call returns and
    // may have been destroyed since. clear() keeps the capacity.
    found.clear();
    FindGameObjectsWithTag(number, found);
    // The array has the element type GameObject and exactly one slot for each object found. With
    // no match it has length 0, while a null result means that the tag itself was not resolved.
    MonoArray* result = mono_array_new(mono_domain_get(), GetScriptingClassForClassID(ClassID_GameObject), found.size());
    // Elements are stored with mono_array_setref, not by plain assignment, because the garbage
    // collector may need to be told of references written into a managed array.
    for (size_t i = 0; i < found.size(); ++i)
        mono_array_setref(result, i, GetOrCreateManagedObject(found[i]));
    return result;
}

// The common signature of the three senders registered below; a function must match it exactly to
// serve as the template argument.
typedef bool (*MessageSender)(GameObject&, const char*, ScriptingObject*, int);

// One body for SendMessage, SendMessageUpwards and BroadcastMessage, which differ only in the
// sender chosen at compile time. The bool that the sender returns is dropped, so the script does
// not learn it from this call.
template<MessageSender Send>
void GameObject_Message(MonoObject* self, MonoString* methodName, MonoObject* value, int options)
{
    if (GameObject* gameObject = GameObjectOf(self))
        Send(*gameObject, ScriptingStringToEngineString(methodName).c_str(), value, options);
}

// Finds the component's class by name, while Internal_AddComponentWithType below takes a managed
// type object. Both return null when the game object is missing.
MonoObject* GameObject_AddComponent(MonoObject* self, MonoString* className)
{
    GameObject* gameObject = GameObjectOf(self);
    return gameObject != nullptr ? AddComponentForScript(*gameObject, ScriptingStringToEngineString(className).c_str()) : nullptr;
}

MonoObject* GameObject_Internal_AddComponentWithType(MonoObject* self, MonoObject* type)
{
    GameObject* gameObject = GameObjectOf(self);
    return gameObject != nullptr ? AddComponentWithTypeForScript(*gameObject, type, false) : nullptr;
}

// The managed object already exists when this is called, so the new native object is bound to it.
// GetOrCreateManagedObject, used elsewhere for results, is not the right call here.
void GameObject_Internal_CreateGameObject(MonoObject* managed, MonoString* name)
{
    // Kept in a named variable so that the c_str() pointer taken on the next line stays valid
    // during the creation call.
    EngineString text = ScriptingStringToEngineString(name);
    // A null name is passed on as null and not as an empty string, so that
    // CreateGameObjectForScript can tell "no name given" from a name with no characters.
    GameObject* gameObject = CreateGameObjectForScript(name != nullptr ? text.c_str() : nullptr);
    if (gameObject != nullptr && managed != nullptr)
        BindManagedObject(managed, gameObject);
}

void GameObject_SampleAnimation(MonoObject* self, MonoObject* clipObject, float time)
{
    GameObject* gameObject = GameObjectOf(self);
    // The clip is converted only when there is a game object, so the single null test below covers
    // both: a clip that is not null implies a game object that is not null.
    AnimationClip* clip = gameObject != nullptr ? ScriptingObjectToObjectChecked<AnimationClip>(clipObject) : nullptr;
    if (clip != nullptr)
        SampleAnimationClip(*gameObject, *clip, time, clip->GetWrapMode());
}

void GameObject_PlayAnimation(MonoObject*, MonoObject*)
{
    WriteLogEntry("gameObject.PlayAnimation(); is not supported anymore. Use animation.Stop();", 0, "", 388, kLogModeError, 0, 0);
}

// Only writes an error to the log; the object is not touched, which is why the parameter has no
// name. The registration keeps the managed method callable.
void GameObject_StopAnimation(MonoObject*)
{
    WriteLogEntry("gameObject.StopAnimation(); is not supported anymore. Use animation.Stop();", 0, "", 394, kLogModeError, 0, 0);
}

MonoObject* GameObject_Find(MonoString* name)
{
    // The search works on transforms, so the game object is fetched from the transform that was
    // found. No match gives null without an error.
    Tarnu::Transform* transform = Tarnu::FindGameObjectByPath(ScriptingStringToEngineString(name).c_str());
    return transform != nullptr ? GetOrCreateManagedObject(transform->GetGameObject()) : nullptr;
}
}

void RegisterTarnuEngineGameObjectBindings()
{
    // Local to this function, so it cannot clash with the Binding type in another source file's
    // scope.
    struct Binding
    {
        const char* name;
        const void* function;
    };
    // Names may share a function, as set_active and SetActive do, but each name should appear
    // once. The casts hide the signatures from the compiler, so every row must be checked by hand
    // against the managed declaration: instance methods take the object as first parameter, static
    // ones such as CreatePrimitive and Find do not.
    const Binding bindings[] = {
        { "TarnuEngine.GameObject::CreatePrimitive", reinterpret_cast<const void*>(GameObject_CreatePrimitive) },
        { "TarnuEngine.GameObject::GetComponent", reinterpret_cast<const void*>(GameObject_GetComponent) },
        { "TarnuEngine.GameObject::GetComponentByName", reinterpret_cast<const void*>(GameObject_GetComponentByName) },
        { "TarnuEngine.GameObject::get_isStatic", reinterpret_cast<const void*>(GameObject_get_isStatic) },
        { "TarnuEngine.GameObject::set_isStatic", reinterpret_cast<const void*>(GameObject_set_isStatic) },
        { "TarnuEngine.GameObject::get_isStaticBatchable", reinterpret_cast<const void*>(GameObject_get_isStaticBatchable) },
        { "TarnuEngine.GameObject::GetComponentsInternal", reinterpret_cast<const void*>(GameObject_GetComponentsInternal) },
        { "TarnuEngine.GameObject::get_transform", reinterpret_cast<const void*>(GameObject_Component<ClassID_Transform, true>) },
        { "TarnuEngine.GameObject::get_rigidbody", reinterpret_cast<const void*>(GameObject_Component<ClassID_Rigidbody, false>) },
        { "TarnuEngine.GameObject::get_camera", reinterpret_cast<const void*>(GameObject_Component<ClassID_Camera, true>) },
        { "TarnuEngine.GameObject::get_light", reinterpret_cast<const void*>(GameObject_Component<ClassID_Light, true>) },
        { "TarnuEngine.GameObject::get_animation", reinterpret_cast<const void*>(GameObject_Component<ClassID_Animation, true>) },
        { "TarnuEngine.GameObject::get_constantForce", reinterpret_cast<const void*>(GameObject_Component<kConstantForceClassID, false>) },
        { "TarnuEngine.GameObject::get_renderer", reinterpret_cast<const void*>(GameObject_Component<ClassID_Renderer, false>) },
        { "TarnuEngine.GameObject::get_audio", reinterpret_cast<const void*>(GameObject_Component<ClassID_AudioSource, false>) },
        { "TarnuEngine.GameObject::get_guiText", reinterpret_cast<const void*>(GameObject_Component<kGUITextClassID, false>) },
        { "TarnuEngine.GameObject::get_networkView", reinterpret_cast<const void*>(GameObject_Component<kNetworkViewClassID, false>) },
        { "TarnuEngine.GameObject::get_guiElement", reinterpret_cast<const void*>(GameObject_Component<ClassID_GUIElement, false>) },
        { "TarnuEngine.GameObject::get_guiTexture", reinterpret_cast<const void*>(GameObject_Component<ClassID_GUITexture, false>) },
        { "TarnuEngine.GameObject::get_collider", reinterpret_cast<const void*>(GameObject_Component<ClassID_Collider, false>) },
        { "TarnuEngine.GameObject::get_hingeJoint", reinterpret_cast<const void*>(GameObject_Component<kHingeJointClassID, false>) },
        { "TarnuEngine.GameObject::get_particleEmitter", reinterpret_cast<const void*>(GameObject_Component<ClassID_ParticleEmitter, false>) },
        { "TarnuEngine.GameObject::get_particleSystem", reinterpret_cast<const void*>(GameObject_Component<ClassID_ParticleSystem, false>) },
        { "TarnuEngine.GameObject::get_layer", reinterpret_cast<const void*>(GameObject_get_layer) },
        { "TarnuEngine.GameObject::set_layer", reinterpret_cast<const void*>(GameObject_set_layer) },
        { "TarnuEngine.GameObject::get_active", reinterpret_cast<const void*>(GameObject_get_activeInHierarchy) },
        { "TarnuEngine.GameObject::set_active", reinterpret_cast<const void*>(GameObject_SetActive) },
        { "TarnuEngine.GameObject::SetActive", reinterpret_cast<const void*>(GameObject_SetActive) },
        { "TarnuEngine.GameObject::get_activeSelf", reinterpret_cast<const void*>(GameObject_get_activeSelf) },
        { "TarnuEngine.GameObject::get_activeInHierarchy", reinterpret_cast<const void*>(GameObject_get_activeInHierarchy) },
        { "TarnuEngine.GameObject::SetActiveRecursively", reinterpret_cast<const void*>(GameObject_SetActiveRecursively) },
        { "TarnuEngine.GameObject::get_tag", reinterpret_cast<const void*>(GameObject_get_tag) },
        { "TarnuEngine.GameObject::set_tag", reinterpret_cast<const void*>(GameObject_set_tag) },
        { "TarnuEngine.GameObject::CompareTag", reinterpret_cast<const void*>(GameObject_CompareTag) },
        { "TarnuEngine.GameObject::FindGameObjectWithTag", reinterpret_cast<const void*>(GameObject_FindGameObjectWithTag) },
        { "TarnuEngine.GameObject::FindGameObjectsWithTag", reinterpret_cast<const void*>(GameObject_FindGameObjectsWithTag) },
        { "TarnuEngine.GameObject::SendMessageUpwards", reinterpret_cast<const void*>(GameObject_Message<ScriptSendMessageUpwards>) },
        { "TarnuEngine.GameObject::SendMessage", reinterpret_cast<const void*>(GameObject_Message<ScriptSendMessage>) },
        { "TarnuEngine.GameObject::BroadcastMessage", reinterpret_cast<const void*>(GameObject_Message<ScriptBroadcastMessage>) },
        { "TarnuEngine.GameObject::AddComponent", reinterpret_cast<const void*>(GameObject_AddComponent) },
        { "TarnuEngine.GameObject::Internal_AddComponentWithType", reinterpret_cast<const void*>(GameObject_Internal_AddComponentWithType) },
        { "TarnuEngine.GameObject::Internal_CreateGameObject", reinterpret_cast<const void*>(GameObject_Internal_CreateGameObject) },
        { "TarnuEngine.GameObject::SampleAnimation", reinterpret_cast<const void*>(GameObject_SampleAnimation) },
        { "TarnuEngine.GameObject::PlayAnimation", reinterpret_cast<const void*>(GameObject_PlayAnimation) },
        { "TarnuEngine.GameObject::StopAnimation", reinterpret_cast<const void*>(GameObject_StopAnimation) },
        { "TarnuEngine.GameObject::Find", reinterpret_cast<const void*>(GameObject_Find) },
    };
    // The table lives on the stack and ends with this function, but the names in it are string
    // literals, which stay valid for the whole run.
    for (const Binding& binding : bindings)
        RegisterInternalCall(binding.name, binding.function);
}
