/*
 * Builds the objects an Animator test needs: avatars and controllers that hand out given
 * constants, loaded clips, and a Transform hierarchy matching the avatar's skeleton. The avatar
 * names its nodes "n" plus their index and the hierarchy uses the same names, which is how binding
 * finds each Transform. Avatars, controllers and clips must exist before NewAnimator, which
 * assigns the assets and binds at once. The scene owns all of it and destroys the hierarchies
 * before the assets.
 */
#include "AnimatorTestScene.h"

#include "AnimationTestSupport.h"
#include "Runtime/Animation/AnimatorBinding.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"

using namespace lathrik;
using namespace lathrik_test;

namespace
{
// Writes the constant alone, without the clip around it, so the size of the result is exactly the
// space a muscle clip takes within a serialized clip.
dynamic_array<uint8_t> WriteMuscleClip(ClipMuscleConstant& constant)
{
    memory::ChainedAllocator scratch(4096);
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    constant.TransferWrite(transfer, scratch);
    transfer.Finish();
    return bytes;
}

Tarnu::Transform* NewNode(const char* name, Tarnu::Transform* parent)
{
    Tarnu::Transform* transform = Tarnu::GetTransformOf(*CreateGameObject(name, "Transform", nullptr));
    if (parent != nullptr)
        transform->SetParentKeepingWorldPose(parent, 0);
    return transform;
}

template<class T> T& MakeObject(std::vector<int>& objects)
{
    T* object = static_cast<T*>(ProduceObjectHelper<T>(kMemBaseObject, CreationModeDefault));
    RegisterObjectWithNewInstanceID(object);
    // Keeps the id and not the pointer, so that cleanup can find out whether the object still
    // exists.
    objects.push_back(object->GetInstanceID());
    return *object;
}
}

// The returned text belongs to the map entry, so it is valid only until that name is changed or
// erased. An unknown id gives null, which tests use to make binding fail.
const char* TestAvatar::FindNodeName(uint32_t id) const
{
    auto found = names.find(id);
    return found != names.end() ? found->second.c_str() : nullptr;
}

// Only sends the notification. A test changes the names or the constant first and then calls this.
void TestAvatar::Modify() { m_Dependents.NotifyUsers(kOnDidModifyAvatar); }
void TestController::Modify() { m_Dependents.NotifyUsers(kOnDidModifyAnimatorController); }

AnimationClip* NewMuscleClip(const char* name, ClipMuscleConstant& constant, int animationType)
{
    AnimationClip* clip = static_cast<AnimationClip*>(ProduceObjectOfClass(ClassID_AnimationClip, 0, kMemBaseObject, CreationModeDefault));
    clip->SetName(name);
    clip->PostLoadAwake(0);
    clip->SetAnimationType(animationType);
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(*clip, bytes, 0);
    // The clip's own (empty) muscle clip sits just before the empty event list: put this one there.
    memory::ChainedAllocator scratch(4096);
    const size_t emptyMuscleClip = WriteMuscleClip(*CreateClipMuscleConstant(scratch)).size();
    // Keeps what comes before the muscle clip. If the clip takes 200 bytes and an empty muscle
    // clip 60, the prefix is 200 - 60 - 4 = 136 bytes. This holds only while the muscle clip and
    // the event count are the last things written.
    const size_t prefix = bytes.size() - emptyMuscleClip - sizeof(int32_t);
    dynamic_array<uint8_t> muscle = WriteMuscleClip(constant);
    dynamic_array<uint8_t> spliced;
    spliced.assign(bytes.begin(), bytes.begin() + prefix);
    for (uint8_t byte : muscle)
        spliced.push_back(byte);
    // Four zero bytes put back the count of the empty event list that was cut off together with
    // the old muscle clip.
    for (size_t i = 0; i < sizeof(int32_t); ++i)
        spliced.push_back(0);
    ReadObjectFromMemory(*clip, spliced, 0);
    return clip;
}

AnimatorTestScene::AnimatorTestScene() { BuildCrc32Table(); }

AnimatorTestScene::~AnimatorTestScene()
{
    // The Animators go with their hierarchies while the avatars, controllers and clips they are
    // bound to still exist. The roots are kept as plain pointers, so a test must not destroy one
    // itself.
    for (Tarnu::Transform* root : m_Roots)
        DestroyGameObjectHierarchy(*root->GetGameObject());
    for (int id : m_Objects)
        if (Object* object = FindObjectWithInstanceID(id))
            DeleteObject(object);
}

TestAvatar& AnimatorTestScene::NewAvatar(const AvatarConstant* constant)
{
    TestAvatar& avatar = MakeObject<TestAvatar>(m_Objects);
    avatar.constant = constant;
    const Skeleton& skeleton = *constant->m_AvatarSkeleton;
    // The names are keyed by the skeleton's own ids but numbered by node index, the same numbering
    // NewAnimator uses for its Transforms. Changing one side alone would break the lookup.
    for (uint32_t i = 0; i < skeleton.m_Count; ++i)
        avatar.names[skeleton.m_ID[i]] = "n" + std::to_string(i);
    return avatar;
}

TestController& AnimatorTestScene::NewController(const ControllerConstant* constant, const std::vector<AnimationClip*>& clips)
{
    TestController& controller = MakeObject<TestController>(m_Objects);
    controller.constant = constant;
    for (AnimationClip* clip : clips)
        controller.clips.push_back(PPtr<AnimationClip>(clip));
    return controller;
}

AnimationClip& AnimatorTestScene::NewClip(const ClipDesc& desc, const char* name, int animationType)
{
    m_ClipBlobs.push_back(std::make_unique<LathrikBlob>());
    AnimationClip* clip = NewMuscleClip(name, *BuildMuscleClip(*m_ClipBlobs.back(), desc), animationType);
    m_Objects.push_back(clip->GetInstanceID());
    return *clip;
}

Animator& AnimatorTestScene::NewAnimator(TestAvatar& avatar, TestController& controller, int cullingMode)
{
    Tarnu::Transform* root = NewNode("animated", nullptr);
    m_Roots.push_back(root);
    const Skeleton& skeleton = *avatar.constant->m_AvatarSkeleton;
    std::vector<Tarnu::Transform*> nodes = {root};
    // A node's parent is looked up among those already created, so the skeleton must list each
    // parent before its children. Node 0 is the root made above.
    for (uint32_t i = 1; i < skeleton.m_Count; ++i)
        nodes.push_back(NewNode(("n" + std::to_string(i)).c_str(), nodes[skeleton.m_Node[i].m_ParentId]));
    Animator* animator = static_cast<Animator*>(AddComponentInternal(*root->GetGameObject(), ClassID_Animator, nullptr, nullptr));
    animator->SetCullingMode(cullingMode);
    animator->SetAvatar(avatar.GetInstanceID());
    animator->SetController(controller.GetInstanceID());
    animator->UpdateListMembership();
    // Binding happens here, after both assets are set, so its warnings are already logged when the
    // caller gets the Animator.
    animator->EnsureBound();
    return *animator;
}

Tarnu::Transform& AnimatorTestScene::Node(Animator& animator, int node)
{
    Tarnu::Transform* own = static_cast<Tarnu::Transform*>(animator.GetGameObject()->FindComponentDerived(ClassID_Transform));
    // The root is called "animated" and not "n0", and the search below never compares the
    // Transform it starts from, so node 0 needs its own case.
    if (node == 0)
        return *own;
    // The result is used without a check, so the node must exist under its original name; a test
    // that renames one cannot fetch it again this way.
    return *FindDescendantByName(*own, ("n" + std::to_string(node)).c_str());
}
