/*
 * Adds components to game objects after checking that they are allowed, creates game objects and
 * primitives, and decides whether a component may be removed. The entry points by name, by managed
 * type and by variable argument list all end in AddComponentInternal, which adds missing required
 * components by calling itself through AddRequiredComponent, then produces, attaches and awakens
 * the new one. A refusal travels back as text in an optional error string, while a failed
 * requirement is logged where it happens. Scripts and managed classes are reached through
 * ScriptingServices, which may be absent, so the script paths allow for null.
 */
#include "Runtime/Misc/GameObjectUtility.h"

#include <cstring>
#include <string>
#include <vector>

#include "Runtime/Misc/ComponentRequirement.h"
#include "Runtime/Misc/ComponentServices.h"
#include "Runtime/Misc/DefaultResources.h"
#include "Runtime/Misc/ScriptingServices.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

using Tarnu::Component;
using Tarnu::GameObject;

namespace
{
constexpr char kEnginePrefix[] = "TarnuEngine.";
// sizeof counts the terminating zero, so 13 - 1 leaves the 12 characters that AddComponentByName
// compares and skips.
constexpr size_t kEnginePrefixLength = sizeof(kEnginePrefix) - 1;
constexpr int kGeneratedPrefabHideFlag = 8;

void SetError(EngineString* error, const std::string& text)
{
    if (error != nullptr)
        error->assign(text.c_str(), text.size());
}

bool IsComponentClass(int classID)
{
    return ClassRegistry::IsDerivedFrom(classID, ClassID_Component);
}

bool IsScriptComponentClass(int classID)
{
    return ClassRegistry::IsDerivedFrom(classID, ClassID_MonoBehaviour);
}

bool IsAbstractClass(int classID)
{
    const ClassInfo* info = ClassRegistry::Find(classID);
    return info != nullptr && info->isAbstract;
}

// The script of a script component, or null.
Object* ScriptOf(Component& behaviour)
{
    ScriptingServices* services = GetScriptingServices();
    return services != nullptr ? services->GetBehaviourScript(behaviour) : nullptr;
}

MonoClass* ScriptClassOf(Component& behaviour)
{
    Object* script = ScriptOf(behaviour);
    return script != nullptr ? GetScriptingServices()->GetScriptClass(*script) : nullptr;
}

// The refusal for a required class that is abstract: the concrete classes that would do.
std::string AbstractRequirementText(int requiredClassID, GameObject& gameObject)
{
    std::vector<int> concrete;
    ClassRegistry::CollectDerivedClassIDs(requiredClassID, concrete, 1);
    std::string names;
    for (int classID : concrete)
    {
        if (!names.empty())
            names += " or ";
        names += std::string("'") + ClassRegistry::ClassIDToName(classID) + "'";
    }
    return FormatString("Adding component failed. Add required component of type %s to the game object '%s' first.", names.c_str(), gameObject.GetName());
}

// Adds a required class unless it is abstract; a failure is logged as an error.
bool AddRequiredComponent(GameObject& gameObject, int requiredClassID, Object* script)
{
    if (IsAbstractClass(requiredClassID))
    {
        LogErrorString(AbstractRequirementText(requiredClassID, gameObject), __LINE__);
        return false;
    }
    // The call below re-enters AddComponentInternal, so the requirements of the required class are
    // added in turn. The error string is a local one: its text goes to the log and doesn't reach
    // the outer caller.
    EngineString error;
    if (AddComponentInternal(gameObject, requiredClassID, script, &error) != nullptr)
        return true;
    LogErrorString(error.c_str(), __LINE__);
    return false;
}

// Stops at the first requirement that can't be met; components added for earlier ones remain on
// the game object.
bool AddRequiredEngineComponents(GameObject& gameObject, int classID)
{
    // Held by value, so that the nested FindRequiredComponents calls made while adding can't alter
    // the list being looped over.
    const std::vector<int> required = FindRequiredComponents(classID);
    for (int requiredClassID : required)
    {
        // A component of a derived class meets the requirement too, which is how an abstract
        // required class can be satisfied: a concrete component derived from it, already present,
        // is enough.
        if (gameObject.CountComponentsDerived(requiredClassID) > 0)
            continue;
        if (!AddRequiredComponent(gameObject, requiredClassID, nullptr))
            return false;
    }
    return true;
}

bool HasComponentMatching(GameObject& gameObject, MonoClass* klass)
{
    for (int i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        Component* component = gameObject.GetComponentAtIndex(i);
        if (component != nullptr && ComponentMatchesManagedClass(*component, klass))
            return true;
    }
    return false;
}

// The managed types a script requires: engine classes by name, other types through their script.
void AddRequiredScriptTypes(GameObject& gameObject, ScriptingServices& services, MonoClass* scriptClass)
{
    for (MonoClass* type : services.GetRequiredComponentClasses(scriptClass))
    {
        // Checked afresh for each type, because a component added for an earlier type, or for that
        // one's own requirements, may already match a later one.
        if (type == nullptr || HasComponentMatching(gameObject, type))
            continue;
        const char* space = services.ClassGetNamespace(type);
        int classID = -1;
        if (space != nullptr && std::strcmp(space, "TarnuEngine") == 0)
        {
            classID = ClassRegistry::CStringToClassID(services.ClassGetName(type));
            // An engine class that isn't a component falls back to -1, so the type gets a second
            // chance as a script below.
            if (classID != -1 && !IsComponentClass(classID))
                classID = -1;
        }
        Object* script = nullptr;
        if (classID == -1)
        {
            script = services.FindScriptForClass(type);
            if (script == nullptr)
                continue;
            classID = ClassID_MonoBehaviour;
        }
        // The result is ignored: a failure is logged, but unlike a failed engine requirement it
        // doesn't keep the script itself from being added.
        AddRequiredComponent(gameObject, classID, script);
    }
}

// The script component's refusal, or empty when the script can be attached.
std::string ScriptRefusal(ScriptingServices* services, Object* script)
{
    if (script == nullptr || services == nullptr)
        return "Can't add script behaviour because the script couldn't be found.";
    // State 0 is the only one that lets the script through. For the others the order of the tests
    // picks the text: -3 is reported even for an editor script, and an editor script is reported
    // as such before the states in the switch are looked at.
    const int state = services->GetScriptState(*script);
    if (state == 0)
        return std::string();
    const char* name = script->GetName();
    if (state == -3)
        return FormatString("Can't add script behaviour %s. The scripts file name does not match the name of the class defined in the script!", name);
    if (services->IsEditorScript(*script))
        return FormatString("Can't add script behaviour %s because it is an editor script. To attach a script it needs to be outside the 'Editor' folder.", name);
    switch (state)
    {
    case -5: return FormatString("Can't add script behaviour %s. The script can't be an interface!", name);
    case -4: return FormatString("Can't add script behaviour %s. The script class can't be abstract!", name);
    case -1: return FormatString("Script %s has not finished compilation yet. Please wait until compilation of the script has finished and try again.", name);
    case -6: return FormatString("Can't add script behaviour %s. Generic MonoBehaviours are not supported!", name);
    default: return FormatString("Can't add script behaviour %s. The script needs to derive from MonoBehaviour!", name);
    }
}

// The order matters: the component is attached before its script is assigned, and PostLoadAwake
// comes last, when owner, script and defaults are in place. A null result after AssignScript
// leaves error as it was.
Component* CreateAndAttachComponent(GameObject& gameObject, int classID, Object* script, EngineString* error)
{
    Object* object = ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault);
    if (object == nullptr)
    {
        SetError(error, FormatString("Can't add component because the component '%s' can't be produced.", ClassRegistry::ClassIDToName(classID)));
        return nullptr;
    }
    Component* component = static_cast<Component*>(object);
    component->ResetToDefaults();
    gameObject.AttachComponent(*component);
    if (classID == ClassID_MonoBehaviour)
    {
        // Read beforehand, because component may dangle once AssignScript has returned; only the
        // id can then tell whether it still exists.
        const int instanceID = component->GetInstanceID();
        if (ScriptingServices* services = GetScriptingServices())
            services->AssignScript(*component, script);
        // Its Awake may have destroyed it.
        if (FindObjectWithInstanceID(instanceID) == nullptr)
            return nullptr;
    }
    component->ResetToDefaults();
    component->ContextualReset();
    component->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
    return component;
}

void LogForScript(const EngineString& error, GameObject& gameObject)
{
    LogString(error.c_str(), __LINE__, gameObject.GetInstanceID());
}
}

// The plain refusals come before anything is added, so they leave the game object unchanged. From
// the requirement step on, other components may already have been added when null is returned.
Component* AddComponentInternal(GameObject& gameObject, int classID, Object* script, EngineString* error)
{
    const char* className = ClassRegistry::ClassIDToName(classID);
    if (!IsComponentClass(classID))
    {
        SetError(error, FormatString("Can't add component because '%s' is not derived from Component.", className));
        return nullptr;
    }
    // Components of derived classes count as well, so one of them is enough to refuse a class that
    // doesn't allow several.
    if (gameObject.CountComponentsDerived(classID) > 0 && !DoesComponentAllowMultiple(classID))
    {
        SetError(error, FormatString("Can't add component '%s' to %s because such a component is already added to the game object!", className, gameObject.GetName()));
        return nullptr;
    }
    if (gameObject.IsPersistent() && (gameObject.GetHideFlags() & kGeneratedPrefabHideFlag))
    {
        SetError(error, FormatString("Can't add component '%s' to %s because the game object is a generated prefab and can only be modified through an AssetPostprocessor.", className, gameObject.GetName()));
        return nullptr;
    }
    // The reason has been logged by AddRequiredComponent by now; error is left as it was.
    if (!AddRequiredEngineComponents(gameObject, classID))
        return nullptr;

    if (classID == ClassID_MonoBehaviour)
    {
        ScriptingServices* services = GetScriptingServices();
        std::string refusal = ScriptRefusal(services, script);
        if (!refusal.empty())
        {
            SetError(error, refusal);
            return nullptr;
        }
        // An empty refusal guarantees that both services and script are non-null, which the
        // dereferences here rely on.
        if (MonoClass* scriptClass = services->GetScriptClass(*script))
            AddRequiredScriptTypes(gameObject, *services, scriptClass);
    }

    if (IsAbstractClass(classID))
    {
        SetError(error, FormatString("Cannot add component of type '%s' because it is abstract. Add component of type that is derived from '%s' instead.", className, className));
        return nullptr;
    }
    return CreateAndAttachComponent(gameObject, classID, script, error);
}

Component* AddComponentByName(GameObject& gameObject, const char* className, EngineString* error)
{
    // The prefix is dropped for the script lookup and the error texts too: "TarnuEngine.Camera"
    // goes on as "Camera". className must not be null.
    if (std::strncmp(className, kEnginePrefix, kEnginePrefixLength) == 0)
        className += kEnginePrefixLength;
    const int classID = ClassRegistry::CStringToClassID(className);
    if (classID != -1 && IsComponentClass(classID))
        return AddComponentInternal(gameObject, classID, nullptr, error);
    // Reached for an unknown name and also for an engine class that isn't a component, so a script
    // may share its name with such a class. An engine component class wins over a script of the
    // same name.
    ScriptingServices* services = GetScriptingServices();
    if (Object* script = services != nullptr ? services->FindScriptByClassName(className) : nullptr)
        return AddComponentInternal(gameObject, ClassID_MonoBehaviour, script, error);
    if (classID == -1)
        SetError(error, FormatString("Can't add component because class '%s' doesn't exist!", className));
    else
        SetError(error, FormatString("Can't add component because '%s' is not derived from Component.", className));
    return nullptr;
}

// The list has to end with a null pointer, the only thing that stops the loop; a null firstName
// adds nothing. The loop uses up names, so a caller can't walk it again without a new va_start.
void AddComponentsByNameV(GameObject& gameObject, const char* firstName, va_list names)
{
    for (const char* name = firstName; name != nullptr; name = va_arg(names, const char*))
    {
        EngineString error;
        if (AddComponentByName(gameObject, name, &error) == nullptr)
            LogErrorString(error.c_str(), __LINE__);
    }
}

void AddComponentsByName(GameObject& gameObject, const char* firstName, ...)
{
    va_list names;
    va_start(names, firstName);
    AddComponentsByNameV(gameObject, firstName, names);
    va_end(names);
}

GameObject* CreateGameObject(const char* name, const char* firstComponentName, ...)
{
    GameObject* gameObject = static_cast<GameObject*>(ProduceObjectHelper<GameObject>(kMemBaseObject, CreationModeDefault));
    if (gameObject == nullptr)
        return nullptr;
    // The object gets its instance id before it is reset, named and awakened. It is activated
    // before the first component is added, so components join an active game object.
    RegisterObjectWithNewInstanceID(gameObject);
    gameObject->ResetToDefaults();
    gameObject->SetName(name);
    gameObject->PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
    gameObject->ActivateSelf();

    va_list names;
    va_start(names, firstComponentName);
    // A component that can't be added is logged and left out; the game object is still returned.
    AddComponentsByNameV(*gameObject, firstComponentName, names);
    va_end(names);
    return gameObject;
}

bool ComponentMatchesManagedClass(Component& component, MonoClass* klass)
{
    ScriptingServices* services = GetScriptingServices();
    if (services == nullptr || klass == nullptr)
        return false;
    const int classID = component.GetClassID();
    // A script component is compared by its own script's class, not by the class of MonoBehaviour;
    // without a script class it matches nothing.
    MonoClass* own = IsScriptComponentClass(classID) ? ScriptClassOf(component) : services->ClassForClassID(classID);
    return own != nullptr && services->IsSubclassOf(own, klass);
}

bool CanRemoveComponent(Component& component, EngineString* error)
{
    GameObject* gameObject = component.GetGameObject();
    if (gameObject == nullptr || gameObject->IndexOfComponent(component) == -1)
        return false;
    const int classID = component.GetClassID();
    if (classID == ClassID_Transform)
    {
        SetError(error, "Can't destroy Transform component. If you want to destroy the game object please call 'Destroy' on the game object instead. Destroying the transform component is not allowed.");
        return false;
    }

    ScriptingServices* services = GetScriptingServices();
    const bool isScript = IsScriptComponentClass(classID);
    MonoClass* scriptClass = isScript ? ScriptClassOf(component) : nullptr;
    std::string dependents;
    auto addDependent = [&dependents](const std::string& name) {
        if (!dependents.empty())
            dependents += ", ";
        dependents += name;
    };

    // The component itself is among those counted, so 1 means it is the last of its kind, and 2 or
    // more that another can take over for the dependents.
    int sameKind = 0;
    for (int i = 0; i < gameObject->GetComponentCount(); ++i)
    {
        Component* other = gameObject->GetComponentAtIndex(i);
        if (other == nullptr)
            continue;
        const int otherClassID = other->GetClassID();
        const std::vector<int>& required = FindRequiredComponents(otherClassID);
        for (int requiredClassID : required)
        {
            if (requiredClassID == classID)
                addDependent(ClassRegistry::ClassIDToName(otherClassID));
        }
        const bool otherIsScript = IsScriptComponentClass(otherClassID);
        MonoClass* otherScriptClass = otherIsScript ? ScriptClassOf(*other) : nullptr;
        if (otherScriptClass != nullptr)
        {
            // services can be used unchecked, since a non-null script class can only have come
            // through it.
            for (MonoClass* type : services->GetRequiredComponentClasses(otherScriptClass))
            {
                if (ComponentMatchesManagedClass(component, type))
                    addDependent(std::string(services->ClassGetName(otherScriptClass)) + " (Script)");
            }
        }
        // Scripts are of one kind when their script classes are equal, as the class id alone would
        // lump different scripts together.
        if (isScript ? (otherIsScript && otherScriptClass == scriptClass) : otherClassID == classID)
            ++sameKind;
    }

    // Two BoxColliders give sameKind 2, so one of them may go even if others depend on a
    // BoxCollider; with a single one, sameKind is 1 and the dependents block the removal.
    if (sameKind < 2 && !dependents.empty())
    {
        std::string name;
        if (isScript)
        {
            Object* script = ScriptOf(component);
            name = std::string(script != nullptr ? script->GetName() : "") + " (Script)";
        }
        else
            name = component.ClassName();
        SetError(error, FormatString("Can't remove %s because %s depends on it", name.c_str(), dependents.c_str()));
        return false;
    }
    // Emptied on success, so text from an earlier call can't be taken for a refusal.
    if (error != nullptr)
        error->clear();
    return true;
}

void RefreshComponentDefaults(Component& component)
{
    component.ResetToDefaults();
    component.ContextualReset();
    component.PostLoadAwake(kDefaultAwakeFromLoad);
}

namespace
{
enum ColliderStep
{
    kNoColliderStep,
    kCapsuleHeightStep,
    kRefreshColliderStep,
};

struct PrimitiveRecipe
{
    const char* name;
    const char* colliderClass;
    const char* meshName;
    ColliderStep colliderStep;
};

// The position in this table is the type number taken by CreatePrimitive, so the rows can't be
// reordered without changing what each type creates.
const PrimitiveRecipe kPrimitives[] = {
    { "Sphere", "SphereCollider", "New-Sphere.fbx", kNoColliderStep },
    { "Capsule", "CapsuleCollider", "New-Capsule.fbx", kCapsuleHeightStep },
    { "Cylinder", "CapsuleCollider", "New-Cylinder.fbx", kCapsuleHeightStep },
    { "Cube", "BoxCollider", "Cube.fbx", kRefreshColliderStep },
    { "Plane", "MeshCollider", "New-Plane.fbx", kRefreshColliderStep },
};

// 0 stands for a missing table or resource, and CreatePrimitive passes it on as it is.
int DefaultResourceInstanceID(int classID, const char* name)
{
    DefaultResources* resources = GetDefaultResources();
    Object* object = resources != nullptr ? resources->Find(classID, name) : nullptr;
    return object != nullptr ? object->GetInstanceID() : 0;
}
}

GameObject* CreatePrimitive(int type)
{
    if (type < 0 || type >= static_cast<int>(sizeof(kPrimitives) / sizeof(kPrimitives[0])))
        return nullptr;
    const PrimitiveRecipe& recipe = kPrimitives[type];
    GameObject* gameObject = CreateGameObject(recipe.name, "MeshFilter", recipe.colliderClass, "MeshRenderer", nullptr);
    if (gameObject == nullptr)
        return nullptr;
    ComponentServices* services = GetComponentServices();

    // Looked up here because CreateGameObject reports a component it couldn't add only in the log,
    // so each one may be missing.
    Component* meshFilter = gameObject->FindComponentDerived(ClassID_MeshFilter);
    if (meshFilter != nullptr && services != nullptr)
        services->SetSharedMesh(*meshFilter, DefaultResourceInstanceID(ClassID_Mesh, recipe.meshName));

    const int colliderClassID = ClassRegistry::CStringToClassID(recipe.colliderClass);
    Component* collider = colliderClassID != -1 ? gameObject->FindComponentExact(colliderClassID) : nullptr;
    if (collider != nullptr)
    {
        // The collider was added and reset before the mesh was set, so the cube and plane
        // colliders are reset again now that the mesh filter has been given it. Capsule and
        // cylinder only get a height of 2; the sphere collider stays as it was created.
        if (recipe.colliderStep == kCapsuleHeightStep && services != nullptr)
            services->SetCapsuleHeight(*collider, 2.0f);
        else if (recipe.colliderStep == kRefreshColliderStep)
            RefreshComponentDefaults(*collider);
    }

    Component* renderer = gameObject->FindComponentDerived(ClassID_Renderer);
    if (renderer != nullptr && services != nullptr)
        services->StoreMaterialAt(*renderer, DefaultResourceInstanceID(ClassID_Material, "Default-Diffuse.mat"), 0);
    return gameObject;
}

// Script entry points.

GameObject* CreateGameObjectForScript(const char* name)
{
    return CreateGameObject(name != nullptr ? name : "New Game Object", "Transform", nullptr);
}

MonoObject* AddComponentForScript(GameObject& gameObject, const char* className)
{
    EngineString error;
    Component* component = AddComponentByName(gameObject, className, &error);
    if (component == nullptr)
    {
        LogForScript(error, gameObject);
        return nullptr;
    }
    // The component stays on the game object even when there are no scripting services to wrap it,
    // though the result is then null.
    ScriptingServices* services = GetScriptingServices();
    return services != nullptr ? services->GetOrCreateManagedObject(component) : nullptr;
}

MonoObject* AddComponentWithTypeForScript(GameObject& gameObject, MonoObject* systemType, bool newScript)
{
    ScriptingServices* services = GetScriptingServices();
    MonoClass* klass = services != nullptr ? services->ClassFromSystemType(systemType) : nullptr;
    if (klass == nullptr)
        return nullptr;
    EngineString error;
    Component* component;
    if (services->IsEngineManagedClass(klass))
        component = AddComponentInternal(gameObject, ClassRegistry::CStringToClassID(services->ClassGetName(klass)), nullptr, &error);
    else
    {
        // newScript skips the search and makes a fresh MonoScript for the class; otherwise an
        // existing one is reused and a new one made only if none is found.
        Object* script = newScript ? nullptr : services->FindScriptForClass(klass);
        if (script == nullptr)
            script = services->CreateMonoScriptForClass(klass);
        component = AddComponentInternal(gameObject, ClassID_MonoBehaviour, script, &error);
    }
    if (component == nullptr)
    {
        LogForScript(error, gameObject);
        return nullptr;
    }
    return services->GetOrCreateManagedObject(component);
}
