// Component searches through a hierarchy and delayed destruction from scripts.
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Scripting/FindObjectsOfType.h"
#include "Runtime/Scripting/ScriptingManager.h"
#include "Runtime/Scripting/ScriptingObjectWrapper.h"

using Tarnu::GameObject;

namespace
{
class ComponentSearchTest : public MonoBehaviourTest {};

TEST_F(ComponentSearchTest, SearchGoesDepthFirstOverActiveObjects)
{
    GameObject* root = NewGameObject("root");
    GameObject* first = NewGameObject("first");
    GameObject* grandchild = NewGameObject("grandchild");
    GameObject* second = NewGameObject("second");
    SetParent(*first, *root);
    SetParent(*grandchild, *first);
    SetParent(*second, *root);
    // This script lies two levels down but under the first child, and the other one only one level
    // down under the second child. Depth-first order finds this one first; a search level by level
    // would return the other.
    MonoBehaviour* deep = AddScript(*grandchild, "Searcher");
    AddScript(*second, "Searcher");
    MonoObject* managedRoot = GetOrCreateManagedObject(root);

    EXPECT_EQ(CallStatic("Queries", "Search", { managedRoot }), deep->GetInstance());
    // The object the search starts from is examined before its children, so its own script now
    // wins.
    MonoBehaviour* own = AddScript(*root, "Searcher");
    EXPECT_EQ(CallStatic("Queries", "Search", { managedRoot }), own->GetInstance());

    // Each object is judged by its activity in the hierarchy: below an inactive root nothing is.
    root->DeactivateSelf(0);
    EXPECT_EQ(CallStatic("Queries", "Search", { managedRoot }), nullptr);
    // Value arguments are passed to managed methods by address, so both flags need variables of
    // their own. The int that comes back is boxed and has to be unboxed.
    MonoBoolean inactiveToo = 1;
    MonoBoolean activeOnly = 0;
    // The scripts on grandchild, second and root. Inactive objects are counted on request,
    // although the whole hierarchy is inactive.
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(CallStatic("Queries", "CountInChildren", { managedRoot, &inactiveToo }))), 3);
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(CallStatic("Queries", "CountInChildren", { managedRoot, &activeOnly }))), 0);
    root->ActivateSelf();
    first->DeactivateSelf(0);
    // Deactivating first also takes grandchild out, although grandchild itself was not switched
    // off. The scripts on root and second remain.
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(CallStatic("Queries", "CountInChildren", { managedRoot, &activeOnly }))), 2);
    DestroyObjectWithChecks(root, false);
}

TEST_F(ComponentSearchTest, DestroyWithoutDelayDisablesBehavioursAtOnce)
{
    GameObject* parent = NewGameObject("parent");
    GameObject* child = NewGameObject("child");
    SetParent(*child, *parent);
    MonoBehaviour* own = AddScript(*parent, "Lifecycle");
    MonoBehaviour* childs = AddScript(*child, "Lifecycle");
    const int parentID = parent->GetInstanceID();
    // Taking the trace also empties it, which removes the messages from adding the two scripts.
    TakeTrace();
    // The behaviours of the whole hierarchy are disabled during this call, but the objects live
    // until the next frame. Hence both OnDisable messages come before the step, and the step adds
    // only the two OnDestroy messages.
    CallStatic("Queries", "DestroyLater", { GetOrCreateManagedObject(parent) });
    EXPECT_FALSE(own->GetEnabled());
    EXPECT_FALSE(childs->GetEnabled());
    EXPECT_TRUE(IsAlive(parentID));
    EXPECT_EQ(TakeTrace(), "OnDisable,OnDisable");
    StepFrame();
    EXPECT_FALSE(IsAlive(parentID));
    EXPECT_EQ(TakeTrace(), "OnDestroy,OnDestroy");
}
}

namespace
{
// Compares references, which works because GetOrCreateManagedObject gives the same managed object
// for the same native one. A null array counts as empty.
bool ArrayHolds(MonoArray* array, MonoObject* object)
{
    for (uintptr_t i = 0; array != nullptr && i < mono_array_length(array); ++i)
    {
        if (mono_array_get(array, MonoObject*, i) == object)
            return true;
    }
    return false;
}

TEST_F(ComponentSearchTest, FindObjectsOfTypeModes)
{
    GameObject* visible = NewGameObject("visible");
    GameObject* inactive = NewGameObject("inactive", false);
    GameObject* unsaved = NewGameObject("unsaved");
    unsaved->SetHideFlags(kDontSaveHideFlag);
    // Builds the managed Type object for GameObject, the form in which the search expects its type
    // argument.
    MonoObject* type = reinterpret_cast<MonoObject*>(mono_type_get_object(mono_domain_get(), mono_class_get_type(GetScriptingManager().ClassForClassID(ClassID_GameObject))));
    struct ModeCase
    {
        int mode;
        bool inactiveFound;
        bool unsavedFound;
    };
    // The scene mode leaves out both the inactive object and the one with kDontSaveHideFlag; the
    // mode for all objects returns them. The visible object must be found in both.
    for (const ModeCase& entry : { ModeCase{ kFindSceneObjects, false, false }, ModeCase{ kFindAllObjects, true, true } })
    {
        SCOPED_TRACE(entry.mode);
        MonoArray* found = FindAllObjectsOfType(type, entry.mode);
        EXPECT_TRUE(ArrayHolds(found, GetOrCreateManagedObject(visible)));
        EXPECT_EQ(ArrayHolds(found, GetOrCreateManagedObject(inactive)), entry.inactiveFound);
        EXPECT_EQ(ArrayHolds(found, GetOrCreateManagedObject(unsaved)), entry.unsavedFound);
    }
    LogCapture log;
    // A string type has nothing to do with the engine's object class, so the search returns null
    // and logs the reason once.
    MonoObject* notEngine = reinterpret_cast<MonoObject*>(mono_type_get_object(mono_domain_get(), mono_class_get_type(mono_get_string_class())));
    EXPECT_EQ(FindAllObjectsOfType(notEngine, kFindSceneObjects), nullptr);
    EXPECT_EQ(log.Count("FindAllObjectsOfType: The type has to be derived from TarnuEngine.Object. Type is String."), 1);
    for (GameObject* gameObject : { visible, inactive, unsaved })
        DestroyObjectWithChecks(gameObject, false);
}
}
