// Component searches through a hierarchy and delayed destruction from scripts.
#include "Tests/Native/MonoBehaviour/MonoBehaviourTestSupport.h"

#include "Runtime/Misc/ObjectDestruction.h"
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
    MonoBehaviour* deep = AddScript(*grandchild, "Searcher");
    AddScript(*second, "Searcher");
    MonoObject* managedRoot = GetOrCreateManagedObject(root);

    EXPECT_EQ(CallStatic("Queries", "Search", { managedRoot }), deep->GetInstance());
    MonoBehaviour* own = AddScript(*root, "Searcher");
    EXPECT_EQ(CallStatic("Queries", "Search", { managedRoot }), own->GetInstance());

    // Each object is judged by its activity in the hierarchy: below an inactive root nothing is.
    root->DeactivateSelf(0);
    EXPECT_EQ(CallStatic("Queries", "Search", { managedRoot }), nullptr);
    MonoBoolean inactiveToo = 1;
    MonoBoolean activeOnly = 0;
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(CallStatic("Queries", "CountInChildren", { managedRoot, &inactiveToo }))), 3);
    EXPECT_EQ(*static_cast<int*>(mono_object_unbox(CallStatic("Queries", "CountInChildren", { managedRoot, &activeOnly }))), 0);
    root->ActivateSelf();
    first->DeactivateSelf(0);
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
    TakeTrace();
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
