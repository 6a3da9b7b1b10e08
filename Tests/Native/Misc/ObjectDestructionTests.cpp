// Destruction with checks: components, whole hierarchies (their order), the refusals and the
// batch deletion by instance id.
#include <functional>

#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Transform/SceneTestSupport.h"

using Tarnu::Component;
using Tarnu::GameObject;
using Tarnu::Transform;

namespace
{
class ObjectDestructionTest : public SceneTest {};

// The capture is asked for this text, so it has to match the logged message word for word,
// including its punctuation.
const char kTwiceText[] = "Destroying object multiple times. Don't use DestroyImmediate on the same object in OnDisable or OnDestroy.";

// The cast is unchecked: className must name a class that is produced here as a FakeComponentBase,
// otherwise the caller would use the object as the wrong type.
FakeComponentBase* AddFake(GameObject& gameObject, const char* className)
{
    return static_cast<FakeComponentBase*>(AddComponentByName(gameObject, className, nullptr));
}

// Looks the object up by id instead of touching a pointer, so it may be called after deletion. The
// caller has to read the id while the object still exists.
bool IsAlive(int instanceID) { return FindObjectWithInstanceID(instanceID) != nullptr; }
}

TEST_F(ObjectDestructionTest, AComponentIsDeactivatedMarkedRemovedAndDeleted)
{
    GameObject* gameObject = NewSceneObject("obj");
    FakeComponentBase* body = AddFake(*gameObject, "Rigidbody");
    // Drops the events recorded while the component was added, so that the list compared below
    // starts with the destruction.
    SceneEvents().clear();
    EXPECT_TRUE(DestroyObjectWithChecks(body, false));
    // The delete event has "?" where the first two carry the game object's name: a component
    // destroyed on its own has left its owner before it is deleted. The hierarchy test below
    // expects the names in its delete events too.
    EXPECT_EQ((std::vector<std::string>{ "deactivate:obj:Rigidbody", "willDestroy:obj:Rigidbody", "delete:?:Rigidbody" }), SceneEvents());
    // The one component left is the transform.
    EXPECT_EQ(1, gameObject->GetComponentCount());
    EXPECT_FALSE(DestroyObjectWithChecks(nullptr, false));
}

TEST_F(ObjectDestructionTest, DestroyingAHierarchyMarksTopDownAndDeletesBottomUp)
{
    Transform* root = NewTransform("root");
    Transform* child = NewTransform("child", root);
    Transform* grandChild = NewTransform("grandChild", child);
    Transform* outside = NewTransform("outside");
    // The root gets a parent that is not destroyed, so the last check can tell whether the
    // destroyed root is also taken out of a surviving parent's child list.
    root->SetParentKeepingWorldPose(outside, 0);
    for (Transform* t : { root, child, grandChild })
        AddFake(*t->GetGameObject(), "Rigidbody");
    // The ids are collected before the destruction because the transforms in the list above dangle
    // afterwards.
    const int ids[] = { root->GetGameObject()->GetInstanceID(), child->GetGameObject()->GetInstanceID(), grandChild->GetGameObject()->GetInstanceID() };
    SceneEvents().clear();

    EXPECT_TRUE(DestroyObjectWithChecks(root->GetGameObject(), false));
    // Three separate passes over the hierarchy: deactivation from the deepest object up, marking
    // from the root down, deletion from the deepest object up. Each pass ends for all three
    // objects before the next begins, so no object is deleted while another one still waits for
    // its willDestroy event.
    const std::vector<std::string> expected = {
        "deactivate:grandChild:Rigidbody", "deactivate:child:Rigidbody", "deactivate:root:Rigidbody",
        "willDestroy:root:Rigidbody", "willDestroy:child:Rigidbody", "willDestroy:grandChild:Rigidbody",
        "delete:grandChild:Rigidbody", "delete:child:Rigidbody", "delete:root:Rigidbody",
    };
    EXPECT_EQ(expected, SceneEvents());
    for (int id : ids)
        EXPECT_FALSE(IsAlive(id));
    // A remaining entry here would be a pointer to the deleted root.
    EXPECT_EQ(0, outside->GetChildrenCount());
}

TEST_F(ObjectDestructionTest, Refusals)
{
    struct Case
    {
        const char* what;
        // Run inside the loop and not while the table is built. Two cases switch on the global ban
        // on immediate destruction, which must hold for their own attempt only.
        std::function<Object*()> arrange;
        std::string text;
    };
    GameObject* parent = NewSceneObject("parent");
    GameObject* gameObject = NewSceneObject("obj");
    Tarnu::GetTransformOf(*gameObject)->SetParentKeepingWorldPose(Tarnu::GetTransformOf(*parent), 0);
    FakeComponentBase* body = AddFake(*gameObject, "Rigidbody");
    // Adding a GUILayer also brings the Camera it requires. The "dependency" case finds that
    // Camera and tries to destroy it while the GUILayer is still there.
    Component* guiLayer = AddComponentByName(*gameObject, "GUILayer", nullptr);
    (void)guiLayer;
    Object* bundle = ProduceObjectOfClass(ClassID_AssetBundle, 0, kMemBaseObject, CreationModeDefault);

    const Case cases[] = {
        { "transform", [&] { return Tarnu::GetTransformOf(*gameObject); },
          "Can't destroy Transform component. If you want to destroy the game object please call 'Destroy' on the game object instead. Destroying the transform component is not allowed." },
        { "dependency", [&] { return gameObject->FindComponentExact(ClassID_Camera); }, "Can't remove Camera because GUILayer depends on it" },
        { "component in callbacks", [&] { SetDestroyImmediateDisallowed(true); return body; },
          "Destroying components immediately is not permitted during physics trigger/contact or animation event callbacks. You must use Destroy instead." },
        { "game object in callbacks", [&] { SetDestroyImmediateDisallowed(true); return gameObject; },
          "Destroying GameObjects immediately is not permitted during physics trigger/contact or animation event callbacks. You must use Destroy instead." },
        { "asset bundle", [&] { return bundle; }, "Destroying AssetBundle directly is not permitted.\nUse AssetBundle.UnloadBundle to destroy an asset bundle." },
    };
    for (const Case& c : cases)
    {
        LogCapture capture;
        Object* target = c.arrange();
        // Read before the attempt: if the destruction were wrongly carried out, the check below
        // would fail cleanly instead of reading the id from a deleted object.
        const int id = target->GetInstanceID();
        EXPECT_FALSE(DestroyObjectWithChecks(target, false)) << c.what;
        EXPECT_EQ(kLogModeError, capture.ModeOf(c.text)) << c.what;
        EXPECT_TRUE(IsAlive(id)) << c.what;
        // The ban outlives the case that set it. Left on, it could refuse a later target for
        // another reason than the one its case expects, and it would reach the tests that follow.
        SetDestroyImmediateDisallowed(false);
    }
    // Transform, Rigidbody, GUILayer and Camera: none of the refused attempts removed a component.
    EXPECT_EQ(4, gameObject->GetComponentCount());
    // The checked destruction refuses a bundle, as the last case shows, so the clean-up deletes it
    // directly.
    DeleteObject(bundle);
}

TEST_F(ObjectDestructionTest, RefusalsDuringDestructionAndActivation)
{
    GameObject* gameObject = NewSceneObject("obj");
    FakeComponentBase* body = AddFake(*gameObject, "Rigidbody");
    GameObject* child = NewSceneObject("child");
    Tarnu::GetTransformOf(*child)->SetParentKeepingWorldPose(Tarnu::GetTransformOf(*gameObject), 0);
    // The attempts happen inside a callback, so their results are stored here and judged once the
    // deactivation has returned.
    std::vector<std::pair<Object*, bool>> attempts;
    // Tries three targets while the game object is being deactivated: the component itself, its
    // owner and a child of the owner. All three have to be refused, since the deactivation still
    // goes through these objects.
    body->onDeactivate = [&](FakeComponentBase& self) {
        attempts.push_back({ &self, DestroyObjectWithChecks(&self, false) });
        attempts.push_back({ self.GetGameObject(), DestroyObjectWithChecks(self.GetGameObject(), false) });
        attempts.push_back({ child, DestroyObjectWithChecks(child, false) });
    };
    {
        LogCapture capture;
        gameObject->DeactivateSelf(0);
        // Shows that the callback ran exactly once. Without this, an empty list would let the loop
        // below pass without checking anything.
        ASSERT_EQ(3u, attempts.size());
        for (const auto& attempt : attempts)
            EXPECT_FALSE(attempt.second);
        EXPECT_TRUE(capture.Contains("Cannot destroy Component while GameObject is being activated or deactivated."));
        EXPECT_TRUE(capture.Contains("Cannot destroy GameObject while it is being activated or deactivated."));
    }
    // The callback would otherwise run again at a later deactivation of body and append further
    // attempts.
    body->onDeactivate = nullptr;

    // A second destruction from the first one's destroy callback.
    gameObject->ActivateSelf();
    FakeComponentBase* behaviour = static_cast<FakeComponentBase*>(ProduceObjectOfClass(ClassID_MonoBehaviour, 0, kMemBaseObject, CreationModeDefault));
    gameObject->AttachComponent(*behaviour);
    // Starts as true so that the test also fails if the callback never runs.
    bool second = true;
    // Asks for the same component again from within its own destruction, after setting its mark.
    // The inner call must return false and log the error, while the outer one still completes and
    // returns true.
    behaviour->onWillDestroy = [&](FakeComponentBase& self) {
        self.beingDestroyed = true;
        second = DestroyObjectWithChecks(&self, false);
    };
    LogCapture capture;
    EXPECT_TRUE(DestroyObjectWithChecks(behaviour, false));
    EXPECT_FALSE(second);
    EXPECT_EQ(kLogModeError, capture.ModeOf(kTwiceText));

    // Anything on a game object that is being destroyed.
    gameObject->WillDestroy();
    // The mark on the game object protects its components as well: body is not marked itself, yet
    // its destruction is refused.
    EXPECT_FALSE(DestroyObjectWithChecks(body, false));
    EXPECT_FALSE(DestroyObjectWithChecks(gameObject, false));
    // The destruction the mark began ends here: the scene's clean-up refuses a marked object,
    // which would otherwise stay in the scene of the tests after this one.
    EXPECT_TRUE(DeleteHierarchy(*gameObject));
}

TEST_F(ObjectDestructionTest, ForceRemovesAComponentOthersRequire)
{
    GameObject* gameObject = NewSceneObject("obj");
    AddComponentByName(*gameObject, "GUILayer", nullptr);
    Component* camera = gameObject->FindComponentExact(ClassID_Camera);
    // The same Camera under a GUILayer is refused in the Refusals test. Passing true for the
    // second argument overrides that dependency, and the GUILayer stays without its Camera.
    EXPECT_TRUE(DestroyObjectWithChecks(camera, true));
    EXPECT_EQ(nullptr, gameObject->FindComponentExact(ClassID_Camera));
    // Even forced, a transform stays: its hierarchy would refer to freed memory.
    LogCapture capture;
    EXPECT_FALSE(DestroyObjectWithChecks(Tarnu::GetTransformOf(*gameObject), true));
    EXPECT_NE(nullptr, Tarnu::GetTransformOf(*gameObject));
}

TEST_F(ObjectDestructionTest, AChildUnderActivationStaysAsARootWhenItsParentIsDestroyed)
{
    Transform* parent = NewTransform("parent");
    Transform* child = NewTransform("child", parent);
    Transform* sibling = NewTransform("sibling", parent);
    FakeComponentBase* body = AddFake(*child->GetGameObject(), "Rigidbody");
    // Taken now, because the sibling is expected to be deleted inside the callback.
    const int siblingID = sibling->GetGameObject()->GetInstanceID();
    // The child's deactivation tries to destroy the parent, whose hierarchy contains the child
    // itself. The call's result is not looked at; the test judges the outcome by the log, the
    // child's parent and the sibling.
    body->onDeactivate = [&](FakeComponentBase&) { DestroyObjectWithChecks(parent->GetGameObject(), false); };
    {
        LogCapture capture;
        child->GetGameObject()->DeactivateSelf(0);
        EXPECT_TRUE(capture.Contains("Cannot destroy GameObject while it is being activated or deactivated."));
    }
    body->onDeactivate = nullptr;
    // The child could not be deleted in the middle of its deactivation, so it was detached. A
    // parent pointer kept here would refer to a deleted transform.
    EXPECT_EQ(nullptr, child->GetParent());
    EXPECT_FALSE(IsAlive(siblingID)); // the other child went with its parent
    // With the deactivation over, the same child can be destroyed normally, which also leaves the
    // scene without it.
    EXPECT_TRUE(DestroyObjectWithChecks(child->GetGameObject(), false));
}

TEST_F(ObjectDestructionTest, OtherObjectsAndBatches)
{
    // A mesh is neither a component nor a game object, so there is no owner or hierarchy to deal
    // with: the call deletes it and reports success.
    Object* mesh = ProduceObjectOfClass(ClassID_Mesh, 0, kMemBaseObject, CreationModeDefault);
    const int meshID = mesh->GetInstanceID();
    EXPECT_TRUE(DestroyObjectWithChecks(mesh, false));
    EXPECT_FALSE(IsAlive(meshID));

    // The middle id belongs to no object made here. It stands between two real ones to show that
    // an unknown id is skipped and does not end the batch: the third object must be gone too.
    const int ids[] = { ProduceObjectOfClass(ClassID_Mesh, 0, kMemBaseObject, CreationModeDefault)->GetInstanceID(), -999998,
                        ProduceObjectOfClass(ClassID_Material, 0, kMemBaseObject, CreationModeDefault)->GetInstanceID() };
    DeleteObjectsByInstanceIDs(ids, 3);
    EXPECT_FALSE(IsAlive(ids[0]));
    EXPECT_FALSE(IsAlive(ids[2]));
}
