#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/GameManagerLoading.h"
#include "Runtime/Misc/ObjectCloning.h"
#include "Runtime/Transform/Transform.h"
#include "Tests/Native/Loading/LoadingTestSupport.h"

using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
StandInComponent* Renderer(GameObject& gameObject)
{
    return FindComponent<StandInComponent>(gameObject, kStandInComponentClassID);
}

GameObject* ChildObject(GameObject& gameObject, int index)
{
    return Tarnu::GetTransformOf(gameObject)->GetChild(index)->GetGameObject();
}

// root -> (left -> leaf, right); each with a transform and two other components. The leaf's renderer
// references the root, the right game object and a material; the root's other component the leaf's renderer.
class ObjectCloningTest : public LoadingTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it empties the awake log and prepares the data
        // folder before any object exists.
        LoadingTest::SetUp();
        material = NewObjectOfClass(ClassID_Material);
        root = NewSceneObject("root", { kStandInComponentClassID, kOtherStandInComponentClassID });
        left = NewSceneObject("left", { kStandInComponentClassID, kOtherStandInComponentClassID });
        right = NewSceneObject("right", { kStandInComponentClassID, kOtherStandInComponentClassID });
        leaf = NewSceneObject("leaf", { kStandInComponentClassID, kOtherStandInComponentClassID });
        // The order of these calls fixes the child indices: left becomes child 0 of root and right
        // child 1, and the tests look children up by index.
        SetParent(*left, *root);
        SetParent(*right, *root);
        SetParent(*leaf, *left);
        // The three references cover different cases: an ancestor, an object in another branch,
        // and an asset outside the hierarchy, which must not be copied.
        Renderer(*leaf)->m_Refs = { PPtr<Object>(root), PPtr<Object>(right), PPtr<Object>(material) };
        Renderer(*leaf)->m_Value = 17;
        // This reference runs downwards, from the root to a component two levels below, so
        // remapping cannot rely on the target having been copied earlier.
        FindComponent<StandInComponent>(*root, kOtherStandInComponentClassID)->m_Refs = { PPtr<Object>(Renderer(*leaf)) };
        // A position other than zero makes a copied local pose distinguishable from a default one.
        Tarnu::GetTransformOf(*root)->SetLocalPosition(Vector3f(1, 2, 3));
    }

    Object* material = nullptr;
    GameObject* root = nullptr;
    GameObject* left = nullptr;
    GameObject* right = nullptr;
    GameObject* leaf = nullptr;
};
}

TEST_F(ObjectCloningTest, ClonesTheHierarchyRedirectingInternalReferencesAndKeepingAssets)
{
    int before = LiveObjectCount();
    GameObject* clone = static_cast<GameObject*>(CloneObject(*root));
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(before + 4 * 4, LiveObjectCount()) << "4 game objects with 3 components each";
    // The suffix goes to the top object alone; the children checked below keep their plain names.
    EXPECT_STREQ("root(Clone)", clone->GetName());
    EXPECT_STREQ("root", root->GetName());

    Transform* cloneTransform = Tarnu::GetTransformOf(*clone);
    EXPECT_EQ(nullptr, cloneTransform->GetParent());
    EXPECT_EQ(Vector3f(1, 2, 3), cloneTransform->GetLocalPosition());
    ASSERT_EQ(2, cloneTransform->GetChildrenCount());
    GameObject* cloneLeft = ChildObject(*clone, 0);
    GameObject* cloneRight = ChildObject(*clone, 1);
    EXPECT_STREQ("left", cloneLeft->GetName());
    EXPECT_STREQ("right", cloneRight->GetName());
    EXPECT_NE(left, cloneLeft);
    EXPECT_EQ(cloneTransform, Tarnu::GetTransformOf(*cloneLeft)->GetParent());
    GameObject* cloneLeaf = ChildObject(*cloneLeft, 0);
    EXPECT_STREQ("leaf", cloneLeaf->GetName());
    // The link from component back to game object has to be redirected too, or the clone's
    // renderer would still name the source.
    EXPECT_EQ(clone, Renderer(*clone)->GetGameObject());

    StandInComponent* leafRenderer = Renderer(*cloneLeaf);
    EXPECT_EQ(17, leafRenderer->m_Value);
    ASSERT_EQ(3u, leafRenderer->m_Refs.size());
    // Slots 0 and 1 must hold the ids of the copies, in the order set up by the fixture.
    EXPECT_EQ(clone->GetInstanceID(), leafRenderer->m_Refs[0].GetInstanceID());
    EXPECT_EQ(cloneRight->GetInstanceID(), leafRenderer->m_Refs[1].GetInstanceID());
    EXPECT_EQ(material->GetInstanceID(), leafRenderer->m_Refs[2].GetInstanceID()) << "assets stay shared";
    EXPECT_EQ(leafRenderer->GetInstanceID(), FindComponent<StandInComponent>(*clone, kOtherStandInComponentClassID)->m_Refs[0].GetInstanceID());
    EXPECT_EQ(root->GetInstanceID(), Renderer(*leaf)->m_Refs[0].GetInstanceID()) << "the source is untouched";
}

TEST_F(ObjectCloningTest, CloningAComponentReturnsItsCloneAndClearsHideFlags)
{
    // The flag is set on the root's game object so that the zero expected on its clone is a real
    // change.
    root->SetHideFlags(1);
    // Cloning a component copies its whole game object and everything below it. Here that is left
    // with its child leaf, but not the parent root.
    Object* clone = CloneObject(*Renderer(*left));
    ASSERT_NE(nullptr, clone);
    EXPECT_EQ(kStandInComponentClassID, clone->GetClassID());
    GameObject* cloneObject = static_cast<StandInComponent*>(clone)->GetGameObject();
    EXPECT_STREQ("left(Clone)", cloneObject->GetName()) << "a component is named by its game object";
    EXPECT_STREQ("left", left->GetName());
    EXPECT_EQ(nullptr, Tarnu::GetTransformOf(*cloneObject)->GetParent()) << "only the hierarchy below is cloned";
    EXPECT_EQ(1, Tarnu::GetTransformOf(*cloneObject)->GetChildrenCount());

    GameObject* hiddenClone = static_cast<GameObject*>(CloneObject(*root));
    EXPECT_EQ(0, hiddenClone->GetHideFlags());
    EXPECT_EQ(0, Renderer(*hiddenClone)->GetHideFlags());
    // Every clone was awoken once with mode 4.
    int clonedAwakes = 0;
    // The comparison yields a bool, so a matching entry adds 1. A total of 1 rules out both a
    // missing awake and a second one.
    for (const std::string& entry : AwakeLog())
        clonedAwakes += entry.find(std::to_string(Renderer(*hiddenClone)->GetInstanceID()) + ":4") != std::string::npos;
    EXPECT_EQ(1, clonedAwakes);
}

TEST_F(ObjectCloningTest, InstantiatePlacesTheCloneAndAssetsAreClonedAlone)
{
    // Gives the source a parent, so placement is also tested for an object that is not at the top.
    SetParent(*root, *NewSceneObject("world"));
    GameObject* clone = static_cast<GameObject*>(InstantiateObject(*root, Vector3f(5, 6, 7), Quaternionf::identity()));
    ASSERT_NE(nullptr, clone);
    // The given position is a world position and replaces the source's (1, 2, 3); it is not added
    // to it.
    EXPECT_EQ(Vector3f(5, 6, 7), Tarnu::GetTransformOf(*clone)->GetWorldPosition());

    material->SetName("stone");
    int before = LiveObjectCount();
    // An asset has no transform, so the position has nothing to act on and the result is a plain
    // copy: one more object, with the suffix in its name.
    Object* materialClone = InstantiateObject(*material, Vector3f(1, 1, 1), Quaternionf::identity());
    ASSERT_NE(nullptr, materialClone);
    EXPECT_EQ(before + 1, LiveObjectCount());
    EXPECT_STREQ("stone(Clone)", materialClone->GetName());
}

TEST_F(ObjectCloningTest, RemapTableKeepsOnePairPerSourceInOrder)
{
    TempRemapTable table;
    // 40 is inserted twice with the same target, so this shows that the size stays at 4 but not
    // which of two different targets would win.
    for (int source : { 40, -12, 8, 40, 2 })
        table.InsertUnique({ source, source * 10 });
    ASSERT_EQ(4u, table.size());
    // Starting at the smallest int lets the first source pass. The strict comparison proves both
    // order and uniqueness: -12, 2, 8, 40.
    int previous = INT32_MIN;
    for (const TempRemapTable::Pair& pair : table)
    {
        EXPECT_LT(previous, pair.source);
        previous = pair.source;
    }
    RemapFunctorTempRemapTable functor(table);
    EXPECT_EQ(80, functor.GenerateInstanceID(8, 0));
    // An id without a pair comes back unchanged, which is how references to objects outside the
    // clone survive. The lookup must not add a pair either, as the last check shows.
    EXPECT_EQ(6, functor.GenerateInstanceID(6, kStrongPPtrMask));
    EXPECT_TRUE(table.Find(6) == table.end());
}

TEST_F(ObjectCloningTest, DelayedDestructionRunsAtTheNextDelayedCallUpdate)
{
    // Both managers are put into the table before the delayed call is made, since this test uses
    // them through the table.
    ManagerTable::Instance().Set(ManagerContext_DelayedCallManager, CreateDefaultManager(ClassID_DelayedCallManager));
    ManagerTable::Instance().Set(ManagerContext_TimeManager, CreateDefaultManager(ClassID_TimeManager));
    ASSERT_NE(nullptr, DelayedCallManagerInstance());
    // The id is copied now because the pointer must not be used once the object is destroyed.
    int id = material->GetInstanceID();
    // Even a delay of 0 does not destroy at once: the object is still found until the manager's
    // next update.
    DestroyObjectDelayed(material, 0.0f);
    EXPECT_NE(nullptr, FindObjectWithInstanceID(id));
    DelayedCallManagerInstance()->Update(kRunDynamicFrameRate);
    EXPECT_EQ(nullptr, FindObjectWithInstanceID(id));
}
