// The transform hierarchy: reparenting and its refusals, change notification, lookup by path,
// scale kinds, local setters and the repairs after loading.
#include <cmath>
#include <limits>
#include <random>

#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Math/MathUtility.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Transform/SceneTestSupport.h"

using Tarnu::Component;
using Tarnu::GameObject;
using Tarnu::Transform;
using namespace Tarnu;

namespace
{
// The cases build their trees with NewTransform and read notifications from SceneEvents(). Setup
// steps can add entries to that list too, so the cases clear it right before the step whose events
// they compare.
class TransformHierarchyTest : public SceneTest {};

// The tolerance is absolute and applies to each axis on its own. Callers with values of varying
// size scale it themselves, as ReparentingKeepsTheWorldPose does.
void ExpectNear(const Vector3f& expected, const Vector3f& actual, float tolerance)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// The same rotation (q and -q are one rotation).
void ExpectSameRotation(const Quaternionf& expected, const Quaternionf& actual, float tolerance)
{
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // and fabs folds -q onto q. The measure is coarse near 1: a tolerance of 1e-4 still lets
    // through a difference of about 0.028 radians.
    EXPECT_NEAR(1.0f, std::fabs(Dot(expected, actual)), tolerance);
}

// Copies the children in list order, so that one EXPECT_EQ against a braced list checks
// membership, order and duplicates together.
std::vector<Component*> ChildComponents(Transform& transform)
{
    std::vector<Component*> children;
    for (int i = 0; i < transform.GetChildrenCount(); ++i)
        children.push_back(transform.GetChild(i));
    return children;
}

// Writes the parent reference the way loading and remapping do (as an unresolved id).
void SetFatherAsLoaded(Transform& transform, Transform& father)
{
    // Swaps in the father's id just for a reference whose flags equal 0x10001 and returns other
    // ids unchanged, so the remapping leaves the transform's remaining references on their old
    // targets.
    struct FatherFunctor : GenerateIDFunctor
    {
        int fatherID;
        int32_t GenerateInstanceID(int32_t instanceID, TransferMetaFlags flags) override { return flags == 0x10001 ? fatherID : instanceID; }
    } functor;
    // The field has no initial value, so it has to be set before RemapReferences calls the
    // functor.
    functor.fatherID = father.GetInstanceID();
    ReferenceRemapTransfer transfer(0, true);
    transfer.SetGenerateIDFunctor(&functor);
    // This writes the child's side of the link alone. It skips the cycle check of
    // SetParentKeepingWorldPose and does not touch the father's child list, so a caller that wants
    // both sides pushes the child entry itself.
    transform.RemapReferences(transfer);
}

// A transform shows up in the "changed:" events only if its game object holds such a component.
// ASSERT_NE leaves just this helper when it fails; the calling test runs on.
void AddReceiver(Transform& transform)
{
    ASSERT_NE(nullptr, AddComponentByName(*transform.GetGameObject(), "MeshRenderer", nullptr));
}
}

TEST_F(TransformHierarchyTest, ReparentingUnderOwnDescendantIsRefusedSilently)
{
    Transform* root = NewTransform("root");
    Transform* child = NewTransform("child", root);
    Transform* grandChild = NewTransform("grandChild", child);
    LogCapture capture;

    // Accepting this would close the ring root, child, grandChild, root and leave no transform
    // without a parent.
    EXPECT_FALSE(root->SetParentKeepingWorldPose(grandChild, kWorldPositionStays));
    // A transform counts as its own descendant, so parenting it to itself is refused as well, and
    // option 0 makes no difference.
    EXPECT_FALSE(root->SetParentKeepingWorldPose(root, 0));
    EXPECT_EQ(nullptr, root->GetParent());
    EXPECT_EQ(std::vector<Component*>{ grandChild }, ChildComponents(*child));
    // The return value is the only sign of a refusal; callers that ignore it get no log entry.
    EXPECT_TRUE(capture.Messages().empty());
}

TEST_F(TransformHierarchyTest, ReparentingKeepsChildOrderAndHierarchyQueries)
{
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Transform* c1 = NewTransform("c1", a);
    Transform* c2 = NewTransform("c2", a);
    Transform* c3 = NewTransform("c3", a);

    ASSERT_TRUE(c2->SetParentKeepingWorldPose(b, 0));
    // Taking out the middle child closes the gap and keeps the order of the others.
    EXPECT_EQ((std::vector<Component*>{ c1, c3 }), ChildComponents(*a));
    EXPECT_EQ(std::vector<Component*>{ c2 }, ChildComponents(*b));
    EXPECT_EQ(b, c2->GetParent());
    ASSERT_TRUE(c1->SetParentKeepingWorldPose(c2, 0));
    EXPECT_EQ(b, c1->GetRoot());
    // Depth counts the ancestors: c1 lies under c2, which lies under b, so it is 2. A root has
    // depth 0.
    EXPECT_EQ(2, c1->GetDepth());
    EXPECT_TRUE(c1->IsChildOf(b));
    // IsChildOf includes the transform itself, which the cycle check in
    // ReparentingKeepsTheWorldPose below depends on.
    EXPECT_TRUE(c1->IsChildOf(c1));
    EXPECT_FALSE(c1->IsChildOf(a));
    EXPECT_FALSE(c1->IsChildOf(nullptr));
    // With c1 and c2 gone, c3 has moved from index 2 to index 0.
    EXPECT_EQ(0, a->FindChildEntry(c3));
    // An absent child is reported as the child count, here 1, and not as -1. A caller has to
    // compare with GetChildrenCount() before using the index.
    EXPECT_EQ(a->GetChildrenCount(), a->FindChildEntry(c2));

    c3->RemoveFromParent();
    EXPECT_TRUE(ChildComponents(*a).empty());
    EXPECT_EQ(a, c3->GetParent()); // the reference stays; destruction relies on it
    // Clears the one-sided link that RemoveFromParent left behind: until this call c3 still names
    // a, although a no longer lists it.
    c3->SetParentKeepingWorldPose(nullptr, 0);
}

TEST_F(TransformHierarchyTest, ReparentingKeepsTheWorldPose)
{
    // Property: under random parents with rotations and uniform (also mirroring) scales, option
    // 0x1 keeps the world position, rotation and scale. (A non-uniform scale under a rotation
    // makes a shear, which the local scale cannot hold: see the next test.)
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-2.0f, 2.0f);
    std::uniform_real_distribution<float> factor(0.5f, 1.5f);
    // One value in five is 0, so about a fifth of the transforms get a negative, mirroring scale.
    std::uniform_int_distribution<int> sign(0, 4);
    std::vector<Transform*> transforms;
    for (int i = 0; i < 24; ++i)
    {
        Transform* t = NewTransform(("t" + std::to_string(i)).c_str());
        t->SetLocalPosition(Vector3f(coordinate(random), coordinate(random), coordinate(random)));
        // Four random components hardly ever form a unit quaternion; the setter normalises them,
        // so the stored rotation is a valid one.
        t->SetLocalRotation(Quaternionf(coordinate(random), coordinate(random), coordinate(random), coordinate(random)));
        const float uniform = factor(random) * (sign(random) == 0 ? -1.0f : 1.0f);
        t->SetLocalScale(Vector3f(uniform, uniform, uniform));
        transforms.push_back(t);
    }
    std::uniform_int_distribution<size_t> pick(0, transforms.size() - 1);
    for (int step = 0; step < 200; ++step)
    {
        Transform* moved = transforms[pick(random)];
        // Each seventh step, starting with step 0, moves the transform to the root, which keeps
        // the tree from growing into one deep chain and covers the null parent.
        Transform* newParent = step % 7 == 0 ? nullptr : transforms[pick(random)];
        const Vector3f position = moved->GetWorldPosition();
        const Quaternionf rotation = moved->GetWorldRotation();
        const Vector3f lossyScale = moved->GetLossyScale();
        // Has to be worked out before the move, because an accepted move changes the chain that
        // IsChildOf walks. Picking the same transform twice counts as a cycle too.
        const bool cycle = newParent != nullptr && newParent->IsChildOf(moved);
        const bool accepted = moved->SetParentKeepingWorldPose(newParent, kWorldPositionStays);
        EXPECT_EQ(!cycle, accepted);
        if (!accepted)
            continue;
        EXPECT_EQ(newParent, moved->GetParent());
        // The allowed error grows with the distance from the origin, since float rounding does;
        // the added 1 keeps it above zero for positions near the origin.
        const float tolerance = 1e-3f * (1.0f + Magnitude(position));
        ExpectNear(position, moved->GetWorldPosition(), tolerance);
        ExpectSameRotation(rotation, moved->GetWorldRotation(), 1e-4f);
        // Purely relative, because scales multiply down the chain and can get small: ten levels of
        // 0.5 give about 0.001, where a fixed tolerance of 1e-3 would accept nearly anything.
        ExpectNear(lossyScale, moved->GetLossyScale(), 1e-3f * Magnitude(lossyScale));
    }
}

TEST_F(TransformHierarchyTest, ReparentingKeepsTheScaleAsTheDiagonalOfTheRequiredMatrix)
{
    Transform* parent = NewTransform("parent");
    parent->SetLocalScale(Vector3f(1.0f, 2.0f, 1.0f));
    parent->SetLocalRotation(AxisAngleToQuaternion(Vector3f::zAxis, kPI / 4.0f));
    Transform* child = NewTransform("child");
    child->SetLocalScale(Vector3f(2.0f, 3.0f, 4.0f));

    // Taken before the move, since afterwards the child's own matrix no longer holds the full
    // pose.
    const Matrix3x3f world = child->GetWorldRotationAndScale();
    ASSERT_TRUE(child->SetParentKeepingWorldPose(parent, kWorldPositionStays));
    Matrix3x3f inverse = parent->GetWorldRotationAndScale();
    Matrix3x3f rotation;
    QuaternionToMatrix3x3(child->GetLocalRotation(), rotation);
    // Transposing is enough to invert a pure rotation. The parent's matrix also holds a scale and
    // needs the real Invert below.
    rotation.Transpose();
    inverse.Invert();
    const Matrix3x3f required = rotation * inverse * world;
    ExpectNear(Vector3f(required.Get(0, 0), required.Get(1, 1), required.Get(2, 2)), child->GetLocalScale(), 1e-4f);
    // The sheared pose loses its shear: the world matrix differs off the diagonal.
    EXPECT_GT(std::fabs(required.Get(0, 1)), 0.1f);
}

TEST_F(TransformHierarchyTest, ReparentingWithoutKeepingThePoseKeepsLocalsAndSendsEverything)
{
    Transform* newParent = NewTransform("newParent");
    newParent->SetLocalPosition(Vector3f(10.0f, 0.0f, 0.0f));
    Transform* moved = NewTransform("moved");
    Transform* below = NewTransform("below", moved);
    moved->SetLocalPosition(Vector3f(1.0f, 2.0f, 3.0f));
    AddReceiver(*moved);
    AddReceiver(*below);
    // Drops whatever the setup recorded, because the comparison at the end expects the exact list.
    SceneEvents().clear();

    // With option 0 the local position (1, 2, 3) stays and the world position follows the new
    // parent: 10 + 1 = 11 on x.
    ASSERT_TRUE(moved->SetParentKeepingWorldPose(newParent, 0));
    EXPECT_EQ(Vector3f(1.0f, 2.0f, 3.0f), moved->GetLocalPosition());
    ExpectNear(Vector3f(11.0f, 2.0f, 3.0f), moved->GetWorldPosition(), 1e-5f);
    // The moved transform and the one below it get the same mask, parent first. newParent did not
    // change and is not in the list.
    EXPECT_EQ((std::vector<std::string>{ "changed:moved:43", "changed:below:43" }), SceneEvents());
}

TEST_F(TransformHierarchyTest, ChangeMasksReachTheSubtreeWithThePositionBit)
{
    Transform* root = NewTransform("root");
    Transform* child = NewTransform("child", root);
    Transform* grandChild = NewTransform("grandChild", child);
    Transform* sibling = NewTransform("sibling", root);
    AddReceiver(*root);
    AddReceiver(*grandChild);
    AddReceiver(*sibling);
    EXPECT_TRUE(root->ReceivesChangeMessages());
    // child has no receiver of its own, yet the notification has to pass through it to reach
    // grandChild.
    EXPECT_FALSE(child->ReceivesChangeMessages());
    SceneEvents().clear();

    root->MarkChanged(kRotationChanged);
    // The root gets the mask as given, 2. Everything below gets 2 | 1 = 3, because turning a
    // parent also moves its descendants.
    EXPECT_EQ((std::vector<std::string>{ "changed:root:2", "changed:grandChild:3", "changed:sibling:3" }), SceneEvents());
    SceneEvents().clear();
    child->SetLocalScale(Vector3f(2.0f, 2.0f, 2.0f));
    // Only the subtree of the changed transform is told: root and sibling have receivers but stay
    // out of the list.
    EXPECT_EQ(std::vector<std::string>{ "changed:grandChild:11" }, SceneEvents());
    EXPECT_TRUE(grandChild->GetHasChanged());

    // The flag follows the receivers: without one the game object is left alone.
    grandChild->SetHasChanged(false);
    SceneEvents().clear();
    Component* renderer = grandChild->GetGameObject()->FindComponentExact(ClassID_MeshRenderer);
    ASSERT_TRUE(DestroyObjectWithChecks(renderer, false));
    EXPECT_FALSE(grandChild->ReceivesChangeMessages());
    // Destroying the renderer may have recorded events of its own; the check below is about the
    // setter alone.
    SceneEvents().clear();
    grandChild->SetLocalPosition(Vector3f(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(SceneEvents().empty());
    // The has-changed flag does not depend on receivers: it was cleared above and the setter
    // raised it again without sending an event.
    EXPECT_TRUE(grandChild->GetHasChanged());
}

TEST_F(TransformHierarchyTest, ReparentingIsRefusedWhileTheParentIsBeingActivated)
{
    Transform* parent = NewTransform("parent");
    Transform* child = NewTransform("child", parent);
    Transform* other = NewTransform("other");
    GameObject* parentObject = parent->GetGameObject();
    // The cast holds only while the component made under the name "Rigidbody" is a
    // FakeComponentBase in these tests.
    FakeComponentBase* body = static_cast<FakeComponentBase*>(AddComponentByName(*child->GetGameObject(), "Rigidbody", nullptr));
    // Starts as true, so the test also fails if the callback never runs.
    bool accepted = true;
    // Runs in the middle of DeactivateSelf on the parent, which is the moment when changing the
    // child list would disturb the walk over the children.
    body->onDeactivate = [&](FakeComponentBase&) { accepted = child->SetParentKeepingWorldPose(other, kWorldPositionStays); };
    LogCapture capture;

    parentObject->DeactivateSelf(0);
    EXPECT_FALSE(accepted);
    EXPECT_EQ(kLogModeError, capture.ModeOf("Cannot change GameObject hierarchy while activating or deactivating the parent."));
    EXPECT_EQ(parent, child->GetParent());

    // Being destroyed: refused without a message.
    child->GetGameObject()->WillDestroy();
    // The deactivation is over by now, so this refusal comes from WillDestroy alone. It works in
    // both directions: a dying game object can neither be moved nor take on a child.
    EXPECT_FALSE(child->SetParentKeepingWorldPose(other, 0));
    EXPECT_FALSE(other->SetParentKeepingWorldPose(child, 0));
}

TEST_F(TransformHierarchyTest, DetachChildrenTriesEachChildOnce)
{
    Transform* parent = NewTransform("parent");
    Transform* stays = NewTransform("stays", parent);
    Transform* moves = NewTransform("moves", parent);
    parent->SetLocalPosition(Vector3f(5.0f, 0.0f, 0.0f));
    stays->GetGameObject()->WillDestroy(); // a child that refuses to move

    // A loop that ran until the list was empty would never end here, because stays remains in it.
    // Taking the first child again and again would never reach moves.
    parent->DetachChildren();
    EXPECT_EQ(std::vector<Component*>{ stays }, ChildComponents(*parent));
    EXPECT_EQ(nullptr, moves->GetParent());
    // moves had a local position of zero under a parent at x = 5; detaching keeps the world
    // position, so it stays at 5 and does not jump to the origin.
    ExpectNear(Vector3f(5.0f, 0.0f, 0.0f), moves->GetWorldPosition(), 1e-5f);
}

TEST_F(TransformHierarchyTest, ScaleKinds)
{
    struct Case
    {
        Vector3f scale;
        int kind;
    };
    // 0 means all axes are about one, 1 uniform and 2 non-uniform; 4 is added when an odd number
    // of axes is negative. So (-1, -1, -1) gives 2 + 4 = 6 although its axes are equal, while the
    // two negative axes of (-1, -2, 3) cancel and leave 2. Differences of 0.00005 are ignored.
    const Case cases[] = {
        { Vector3f(1.0f, 1.0f, 1.0f), 0 }, { Vector3f(2.0f, 2.0f, 2.0f), 1 }, { Vector3f(1.0f, 1.0f, 1.00005f), 0 },
        { Vector3f(-1.0f, -1.0f, -1.0f), 6 }, { Vector3f(1.0f, 2.0f, 3.0f), 2 }, { Vector3f(-1.0f, 2.0f, 3.0f), 6 },
        { Vector3f(-1.0f, -2.0f, 3.0f), 2 }, { Vector3f(0.5f, 0.50005f, 0.5f), 1 },
    };
    Transform* t = NewTransform("t");
    for (const Case& c : cases)
    {
        t->SetLocalScale(c.scale);
        EXPECT_EQ(c.kind, t->GetScaleKind()) << c.scale.x << " " << c.scale.y << " " << c.scale.z;
    }
}

TEST_F(TransformHierarchyTest, LocalRotationSettersNormaliseAndConvertDegrees)
{
    Transform* t = NewTransform("t");
    // A zero quaternion has no direction to normalise; it becomes the identity instead of a
    // division by zero that would fill the rotation with NaN.
    t->SetLocalRotation(Quaternionf(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(Quaternionf(0.0f, 0.0f, 0.0f, 1.0f), t->GetLocalRotation());
    t->SetLocalRotation(Quaternionf(0.0f, 0.0f, 2.0f, 0.0f));
    EXPECT_EQ(Quaternionf(0.0f, 0.0f, 1.0f, 0.0f), t->GetLocalRotation());

    t->SetLocalEulerAngles(Vector3f(30.0f, 45.0f, 60.0f));
    ExpectNear(Vector3f(30.0f, 45.0f, 60.0f), t->GetLocalEulerAngles(), 1e-3f);
    t->SetLocalEulerAngles(Vector3f(0.0f, 90.0f, 0.0f));
    // A quarter turn about y takes the x axis to -z. An angle read as 90 radians would end up
    // elsewhere, so this pins down the unit, which the round trip above cannot.
    ExpectNear(Vector3f(0.0f, 0.0f, -1.0f), RotateVectorByQuat(t->GetLocalRotation(), Vector3f::xAxis), 1e-6f);
}

TEST_F(TransformHierarchyTest, FindByPath)
{
    Transform* root = NewTransform("root");
    Transform* firstA = NewTransform("a", root);
    // Shares its name with firstA, and only this one has a child b.
    Transform* secondA = NewTransform("a", root);
    Transform* b = NewTransform("b", secondA);
    Transform* dots = NewTransform("..x", root);
    Transform* x = NewTransform("x", root);

    struct Case
    {
        Transform* from;
        const char* path;
        Transform* expected;
    };
    // For "a/b" the search enters firstA, finds no b there and goes on to secondA. Giving up after
    // the first matching name would return null.
    const Case cases[] = {
        { root, "a", firstA },          // the first match of a last segment
        { root, "a/b", b },             // every child of that name is tried
        { root, "a/c", nullptr },
        { root, "..", nullptr },        // a root has no parent
        { root, "../x", nullptr },
        { b, "..", secondA },
        { b, "../..", root },
        { firstA, "../x", x },          // ../ searches the parent's children
        { root, "..x", dots },          // other text beginning with .. is a name
        { root, "b", nullptr },         // only children, not deeper descendants
        { root, "", nullptr },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.from->FindByPath(c.path)) << c.path;
}

TEST_F(TransformHierarchyTest, FindByPathStopsBeyondTwoThousandNestedCalls)
{
    Transform* root = NewTransform("root");
    Transform* leaf = NewTransform("leaf", root);
    std::string path;
    // Each "leaf/../" goes down to leaf and back to root, so the long path is well formed and
    // would end at leaf. Only its 4200 segments make the search give up and return null.
    for (int i = 0; i < 2100; ++i)
        path += "leaf/../";
    EXPECT_EQ(nullptr, root->FindByPath((path + "leaf").c_str()));
    std::string shorter;
    // The same pattern with 1800 segments stays under the limit and is resolved, which shows that
    // the null above comes from the length.
    for (int i = 0; i < 900; ++i)
        shorter += "leaf/../";
    EXPECT_EQ(leaf, root->FindByPath((shorter + "leaf").c_str()));
}

TEST_F(TransformHierarchyTest, FindGameObjectByPath)
{
    Transform* cube = NewTransform("Cube");
    Transform* one = NewTransform("1", cube);
    Transform* parent = NewTransform("parent");
    Transform* nested = NewTransform("Nested", parent);
    Transform* taggedNested = NewTransform("Nested");
    // Three game objects share the name "Nested". The tag is what lets this one win the scene-wide
    // search, although nested was created earlier and rootNested is a root.
    taggedNested->GetGameObject()->SetTag(6);
    taggedNested->SetParentKeepingWorldPose(parent, 0);
    Transform* rootNested = NewTransform("Nested");
    Transform* hidden = NewTransform("Hidden");
    // An inactive game object is not found by the scene search, even as a root with the exact
    // name.
    hidden->GetGameObject()->DeactivateSelf(0);

    EXPECT_EQ(one, Tarnu::FindGameObjectByPath("Cube1"));   // no separator needed after the name
    EXPECT_EQ(one, Tarnu::FindGameObjectByPath("Cube/1"));
    EXPECT_EQ(cube, Tarnu::FindGameObjectByPath("/Cube"));
    EXPECT_EQ(taggedNested, Tarnu::FindGameObjectByPath("Nested")); // tagged game objects first
    EXPECT_EQ(rootNested, Tarnu::FindGameObjectByPath("/Nested"));  // only roots
    EXPECT_EQ(nullptr, Tarnu::FindGameObjectByPath("/"));
    EXPECT_EQ(nullptr, Tarnu::FindGameObjectByPath("Hidden"));
    // The search from a transform ignores tags and takes the first child in list order, here the
    // untagged one.
    EXPECT_EQ(nested, parent->FindByPath("Nested"));
    // cube has no child called parent; with the leading slash the starting transform plays no part
    // in the result.
    EXPECT_EQ(nested, cube->FindByPath("/parent/Nested")); // a leading slash searches the scene
}

TEST_F(TransformHierarchyTest, SendMessageToHierarchyVisitsDepthFirst)
{
    Transform* root = NewTransform("root");
    Transform* a = NewTransform("a", root);
    NewTransform("a1", a);
    Transform* b = NewTransform("b", root);
    for (Transform* t : { root, a, a->GetChild(0), b })
        AddComponentByName(*t->GetGameObject(), "Rigidbody", nullptr);
    // Adding the components may have recorded events, and the comparison below expects the exact
    // list.
    SceneEvents().clear();
    MessageData data = MessageData::FromInt(0);
    root->SendMessageToHierarchy(kOnLevelWasLoaded, data);
    // a1 comes before b: the whole subtree of a child is finished before its next sibling gets the
    // message.
    EXPECT_EQ((std::vector<std::string>{ "message:root:OnLevelWasLoaded", "message:a:OnLevelWasLoaded", "message:a1:OnLevelWasLoaded",
                                         "message:b:OnLevelWasLoaded" }),
              SceneEvents());
}

TEST_F(TransformHierarchyTest, CheckConsistencyRepairsLoadedValuesAndLinks)
{
    Transform* t = NewTransform("t");
    // Writing through the field accessors goes round the setters, so the values arrive unrepaired,
    // as loaded data would.
    t->LocalPositionField() = Vector3f(1.0f, std::numeric_limits<float>::quiet_NaN(), 3.0f);
    t->LocalScaleField() = Vector3f(std::numeric_limits<float>::infinity(), 1.0f, 1.0f);
    t->LocalRotationField() = Quaternionf(0.0f, 0.0f, 0.0f, 2.0f);
    LogCapture capture;
    t->CheckConsistency();
    // Only the broken component is replaced, and by 0: x and z of the position survive. The
    // infinite scale also turns into 0, not 1.
    EXPECT_EQ(Vector3f(1.0f, 0.0f, 3.0f), t->GetLocalPosition());
    EXPECT_EQ(Vector3f(0.0f, 1.0f, 1.0f), t->GetLocalScale());
    EXPECT_EQ(Quaternionf(0.0f, 0.0f, 0.0f, 1.0f), t->GetLocalRotation());

    // A child that names another parent is dropped; a parent that does not list its child lists it.
    Transform* parent = NewTransform("parent");
    Transform* other = NewTransform("other");
    Transform* child = NewTransform("child", other);
    // Only the parent's list is changed, twice, while child goes on naming other. The repair has
    // to remove both entries, which is easy to get wrong when erasing during a walk over the list.
    parent->GetChildrenInternal().push_back(LazyObjectPtr<Transform>(child));
    parent->GetChildrenInternal().push_back(LazyObjectPtr<Transform>(child));
    parent->CheckConsistency();
    EXPECT_TRUE(capture.Contains("CheckConsistency: Transform child has another parent"));
    EXPECT_TRUE(ChildComponents(*parent).empty());

    Transform* orphan = NewTransform("orphan", parent);
    parent->GetChildrenInternal().clear();
    // Called on the child this time: it finds that its parent does not list it and adds itself to
    // the parent's list.
    orphan->CheckConsistency();
    EXPECT_EQ(std::vector<Component*>{ orphan }, ChildComponents(*parent));

    // Listed twice, or an entry that does not load.
    parent->GetChildrenInternal().push_back(LazyObjectPtr<Transform>(orphan));
    LazyObjectPtr<Transform> missing;
    missing.SetUnresolvedInstanceID(-999998);
    parent->GetChildrenInternal().push_back(missing);
    // The list now holds orphan, orphan and the entry that cannot be resolved; the repair keeps
    // the first and removes the other two.
    parent->CheckConsistency();
    EXPECT_TRUE(capture.Contains("CheckConsistency: Transform child is listed more than once"));
    EXPECT_TRUE(capture.Contains("CheckConsistency: Transform child can't be loaded"));
    EXPECT_EQ(std::vector<Component*>{ orphan }, ChildComponents(*parent));
}

TEST_F(TransformHierarchyTest, CheckConsistencyBreaksParentCycles)
{
    // Loaded data can make a transform its own ancestor: a <-> b, and c <-> c.
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b", a);
    SetFatherAsLoaded(*a, *b);
    // The remapping wrote only a's parent reference. With this entry both sides of each link
    // agree, so the ring can be noticed only by following the ancestors.
    b->GetChildrenInternal().push_back(LazyObjectPtr<Transform>(a));
    Transform* c = NewTransform("c");
    SetFatherAsLoaded(*c, *c);
    c->GetChildrenInternal().push_back(LazyObjectPtr<Transform>(c));
    // Makes sure the ring really exists; otherwise the repair below would have nothing to do and
    // the test would prove little.
    ASSERT_EQ(b, a->GetParent());
    ASSERT_EQ(c, c->GetParent());

    LogCapture capture;
    // The order decides the outcome: a is checked first, so a becomes the root and b stays its
    // child. By the time b is checked the ring is already open.
    for (Transform* t : { a, b, c })
        t->CheckConsistency();
    EXPECT_TRUE(capture.Contains("CheckConsistency: Transform is its own ancestor. Moving it to the root."));
    EXPECT_EQ(nullptr, a->GetParent());
    EXPECT_EQ(std::vector<Component*>{ b }, ChildComponents(*a));
    // Moving a to the root also has to take it off b's list, or the ring would live on in the
    // child lists.
    EXPECT_TRUE(ChildComponents(*b).empty());
    EXPECT_EQ(nullptr, c->GetParent());
    EXPECT_TRUE(ChildComponents(*c).empty());
    EXPECT_EQ(1, b->GetDepth());
}

TEST_F(TransformHierarchyTest, WalksEndOnUnrepairedCycles)
{
    // a <-> b as loaded, before any repair; c is a's child.
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b", a);
    Transform* c = NewTransform("c", a);
    SetFatherAsLoaded(*a, *b);
    b->GetChildrenInternal().push_back(LazyObjectPtr<Transform>(a));
    AddReceiver(*a);
    SceneEvents().clear();

    // The walk up the parents gives up at the limit and returns it as the depth, where following
    // the references would never reach null.
    EXPECT_EQ(kMaximumHierarchyDepth, a->GetDepth());
    EXPECT_NE(nullptr, a->GetRoot());
    EXPECT_FALSE(c->IsChildOf(NewTransform("elsewhere")));
    // The results of this and the following calls are not compared, since a ring has no meaningful
    // world pose. What counts is that each call returns.
    a->GetWorldPosition();
    a->InverseTransformPoint(Vector3f::one);
    a->GetWorldRotationAndScale();
    Matrix4x4f matrix, scale;
    float uniform;
    c->GetCachedLocalToWorldMatrix(matrix);
    c->GetWorldMatrixAndScale(matrix, scale, uniform);
    c->GetWorldToLocalMatrix();
    // Goes round the ring twice by name before it looks for a child that does not exist.
    EXPECT_EQ(nullptr, a->FindByPath("b/a/b/a/x"));
    // The notification walks the child lists, which lead from a to b and back to a, so only the
    // depth limit ends it. c is met again under each a but has no receiver and adds no event.
    a->SetLocalPosition(Vector3f::one);
    EXPECT_EQ(size_t(kMaximumHierarchyDepth / 2), SceneEvents().size()); // a's receiver, every second level

    // Destroying one of them deletes each object once.
    const int ids[] = { a->GetInstanceID(), b->GetInstanceID(), c->GetInstanceID() };
    LogCapture capture;
    // Destroying b takes its listed child a along, and with it c. The walk meets b again below a
    // and must not delete it a second time.
    EXPECT_TRUE(DestroyObjectWithChecks(b->GetGameObject(), false));
    for (int id : ids)
        EXPECT_EQ(nullptr, FindObjectWithInstanceID(id));
}
