/*
 * Builds and tears down the runtime state with which an Animator plays its controller on its
 * avatar. Bind releases the old state, then binds the skeleton, the avatar blocks, the controller
 * and its leaf clips, and at last packs the avatar memory. It stops at the first piece that is
 * absent and leaves the later pointers null, so the release code has to cope with partly built
 * state. The layer and leaf counts kept by BindClips tell that release code how far it may walk
 * the per-leaf tables.
 */
#include "Runtime/Animation/AnimatorBinding.h"

#include <cstring>
#include <vector>

#include "Runtime/Animation/Animator.h"
#include "Runtime/Animation/AnimatorAssets.h"
#include "Runtime/Animation/Lathrik/ClipToSkeletonPose.h"
#include "Runtime/Animation/Lathrik/FixedNames.h"
#include "Runtime/Animation/Lathrik/HumanClip.h"
#include "Runtime/Animation/Lathrik/MemoryTransfer.h"
#include "Runtime/Animation/Lathrik/PoseOperations.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"

using namespace lathrik;

namespace
{
// xform component code of each transform curve kind, fixed names "PositionX" .. "ScaleZ".
const int32_t kComponents[10] = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10};

// A negative result means that the skeleton lacks the id, and both callers test for it before they
// use the node. Id 0 never reaches the lookup.
int NodeOfId(const Skeleton& skeleton, uint32_t id) { return id == 0 ? 0 : SkeletonFindNode(skeleton, id); }

// With a count of 0 the array is not read, so humanNodes may then be null, as BindLeaf passes it
// for an avatar without a human part.
bool IsHumanNode(int node, const int32_t* humanNodes, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i)
        if (humanNodes[i] == node)
            return true;
    return false;
}
}

Tarnu::Transform* FindDescendantByName(Tarnu::Transform& t, const char* name)
{
    for (int i = 0; i < t.GetChildrenCount(); ++i)
    {
        Tarnu::Transform* child = t.GetChild(i);
        if (child == nullptr)
            continue;
        const Tarnu::GameObject* object = child->GetGameObject();
        if (object != nullptr && std::strcmp(object->GetName(), name) == 0)
            return child;
        // The subtree of a child is searched before its next sibling. With children A and Hand,
        // where A also holds a Hand, the one below A wins.
        if (Tarnu::Transform* found = FindDescendantByName(*child, name))
            return found;
    }
    return nullptr;
}

SkeletonMask* CreateLayerSkeletonMask(const SkeletonMask& constant, const Skeleton& skeleton, memory::Allocator& allocator)
{
    std::vector<SkeletonMaskElement> elements;
    bool fullWeight = true;
    for (uint32_t e = 0; e < constant.m_Count; ++e)
    {
        const int node = NodeOfId(skeleton, constant.m_Data[e].m_Index);
        if (node < 0)
            continue;
        elements.push_back({static_cast<uint32_t>(node), constant.m_Data[e].m_Weight});
        fullWeight = fullWeight && constant.m_Data[e].m_Weight >= 1.0f;
    }
    // In a skeleton of 3 nodes, 3 kept entries of weight 1 give null, while 2 kept entries, or 3
    // with one at 0.5, give a mask.
    if (elements.empty() || (elements.size() == skeleton.m_Count && fullWeight))
        return nullptr;
    return CreateSkeletonMask(static_cast<uint32_t>(elements.size()), elements.data(), allocator);
}

bool BindClipCurveTargets(const Skeleton& skeleton, const ClipMuscleConstant& constant, ClipMemory& memory, const int32_t* humanNodes,
                          uint32_t humanNodeCount)
{
    const ValueArrayConstant& binding = *constant.m_Clip->m_Binding;
    bool onHumanNodes = false;
    // Both limits are needed, because l indexes the binding's values as well as the clip's curves.
    for (uint32_t l = 0; l < binding.m_Count && l < ClipCurveCount(*constant.m_Clip); ++l)
    {
        const ValueConstant& value = binding.m_ValueArray[l];
        for (int c = 0; c < 10; ++c)
        {
            if (value.m_TypeID != FixedNameId(kFirstTransformComponentName + c))
                continue;
            const int node = NodeOfId(skeleton, value.m_ID);
            // The type has already matched, so no other component can fit, and the curve's target
            // stays as it was.
            if (node < 0)
                break;
            // The component codes skip 3, so the table is needed: a match at c = 3 stores 4, and
            // one at c = 9 stores 10.
            memory.curveTargets[l] = {node, kComponents[c]};
            // The target is stored even for a human node. The result only reports the hit, and
            // BindLeaf turns it into a warning.
            onHumanNodes = onHumanNodes || IsHumanNode(node, humanNodes, humanNodeCount);
            break;
        }
    }
    return onHumanNodes;
}

void Animator::Bind()
{
    // Starting from the released state means that each early return below leaves the members not
    // yet built at null.
    ReleaseBindings();
    // Each asset that resolves is linked at once, even when binding stops, so that its change
    // ends a remembered failure.
    AnimatorAvatarAsset* avatar = ResolveAvatarAsset(m_Avatar);
    if (avatar == nullptr)
        return;
    avatar->GetAnimatorDependents().AddUser(m_AvatarLink);
    const AvatarConstant* avatarConstant = AvatarGetConstant(*avatar);
    if (avatarConstant == nullptr || !BindSkeleton())
        return;
    m_AvatarConstant = avatarConstant;
    m_Memory = CreateAvatarMemory(*avatarConstant, m_Allocator);
    m_Input = CreateAvatarInput(*avatarConstant, m_Allocator);
    m_Workspace = CreateAvatarWorkspace(*avatarConstant, m_Allocator);
    m_Output = CreateAvatarOutput(*avatarConstant, m_Allocator);

    AnimatorControllerAsset* controller = ResolveControllerAsset(m_Controller);
    if (controller == nullptr)
        return;
    controller->GetAnimatorDependents().AddUser(m_ControllerLink);
    const ControllerConstant* controllerConstant = controller->GetConstant();
    if (controllerConstant == nullptr)
        return;
    // This pass only warns. A clip without muscle data does not stop the binding, since BindLeaf
    // gives its leaf empty slots, and a reference that does not resolve is passed over silently.
    for (const PPtr<AnimationClip>& reference : controller->GetClipList())
    {
        AnimationClip* clip = reference.Resolve();
        if (clip != nullptr && clip->GetMuscleClip() == nullptr)
            LogWarning(FormatString("Animatorcontroller failed to load AnimationClip %s", clip->GetName()).c_str());
    }
    m_ControllerConstant = controllerConstant;
    // Has to exist before BindController runs, because BindLeaf stores the clip outputs in it and
    // uses it without a null test.
    m_Workspace->controllerWorkspace = CreateControllerWorkspace(*controllerConstant, *avatarConstant, m_Allocator);
    BindController();
    // Packing waits for BindController, which attaches the controller memory and sets its flags,
    // so that the block is made from the finished state.
    PackMemory();
    TakeAvatarXFromTransform(true, true);
    SetupCulling();
}

// Fills two parallel lists: entry n of m_BoundTransforms plays the node in entry n of
// m_BoundNodeIndexes. A node without a Transform is logged and left out, so a skeleton of 4 nodes
// whose node 2 is not found gives the indexes 0, 1, 3. List positions are therefore not node
// numbers. A node without a name fails the whole binding instead.
bool Animator::BindSkeleton()
{
    m_TransformsResolved = false;
    m_BoundTransforms.clear();
    m_BoundTransforms.shrink_to_fit();
    m_BoundNodeIndexes.clear();
    m_BoundNodeIndexes.shrink_to_fit();
    AnimatorAvatarAsset* avatar = ResolveAvatarAsset(m_Avatar);
    const AvatarConstant* constant = avatar != nullptr ? AvatarGetConstant(*avatar) : nullptr;
    Tarnu::Transform* own = OwnTransform();
    if (constant == nullptr || own == nullptr)
    {
        LogErrorString("Avatar binding is not valid", __LINE__, GetInstanceID());
        return false;
    }
    // Node 0 is the Animator's own Transform whatever its name, which is why the search by name
    // starts at node 1.
    m_BoundTransforms.push_back(own->GetInstanceID());
    m_BoundNodeIndexes.push_back(0);
    const Skeleton& skeleton = *constant->m_AvatarSkeleton;
    for (uint32_t i = 1; i < skeleton.m_Count; ++i)
    {
        const char* name = AvatarLookupName(*avatar, skeleton.m_ID[i]);
        if (name[0] == '\0')
        {
            LogErrorString("Binding Skeleton to Avatar failed", __LINE__, GetInstanceID());
            // Both lists are emptied together, so that a failed binding leaves no half-filled
            // skeleton behind.
            m_BoundTransforms.clear();
            m_BoundTransforms.shrink_to_fit();
            m_BoundNodeIndexes.clear();
            m_BoundNodeIndexes.shrink_to_fit();
            return false;
        }
        if (Tarnu::Transform* found = FindDescendantByName(*own, name))
        {
            m_BoundTransforms.push_back(found->GetInstanceID());
            m_BoundNodeIndexes.push_back(static_cast<int32_t>(i));
        }
        else
            LogString(FormatString("[lathrik]: BindSkeleton: cannot find Transform '%s'", name));
    }
    return true;
}

void Animator::BindController()
{
    ReleaseClipBindings();
    // The masks are reached through m_ControllerMemory, so they have to go before that memory is
    // replaced below.
    ReleaseLayerMasks();
    const ControllerConstant& controller = *m_ControllerConstant;
    m_ClipBindings = CreateClipBindingTable(controller, m_Allocator);
    m_MotionMemories = CreateMotionMemoryTable(controller, m_Allocator);
    DestroyControllerMemory(m_ControllerMemory, m_Allocator);
    m_ControllerMemory = CreateControllerMemory(controller, *m_AvatarConstant, m_Allocator);
    for (uint32_t i = 0; i < controller.m_LayerCount; ++i)
    {
        const SkeletonMask* constant = controller.m_LayerArray[i]->m_SkeletonMask.Get();
        SkeletonMask* mask = constant != nullptr && constant->m_Count > 0
                                 ? CreateLayerSkeletonMask(*constant, *m_AvatarConstant->m_AvatarSkeleton, m_Allocator)
                                 : nullptr;
        // Null is stored for a layer without a mask constant, for one whose constant is empty, and
        // where CreateLayerSkeletonMask makes none.
        m_ControllerMemory->m_LayerSkeletonMask[i].Set(mask);
    }
    m_Memory->m_ControllerMemory.Set(m_ControllerMemory);
    BindClips();
}

void Animator::BindClips()
{
    const bool human = IsHumanAvatar(*m_AvatarConstant);
    const ControllerConstant& controller = *m_ControllerConstant;
    m_LayerCount = controller.m_LayerCount;
    // With no layers one entry is still allocated, so the allocator is not asked for zero bytes.
    m_LeafCounts = static_cast<uint32_t*>(m_Allocator.Allocate(sizeof(uint32_t) * (m_LayerCount > 0 ? m_LayerCount : 1), alignof(uint32_t)));
    // The counts are zeroed before the first return, because ReleaseClipBindings trusts them. A
    // layer that is not reached then has no leaves to free.
    for (uint32_t i = 0; i < m_LayerCount; ++i)
        m_LeafCounts[i] = 0;
    AnimatorControllerAsset* asset = ResolveControllerAsset(m_Controller);
    if (asset == nullptr)
        return;
    ControllerRegisterWithClips(*asset);
    const AnimatorControllerAsset::ClipList& clips = asset->GetClipList();
    // The clip list is flat and is walked in step with layers, states and leaves. If layer 0 has
    // two states with 2 and 1 leaves, clips 0 to 2 become its leaves 0 to 2, and layer 1 starts at
    // clip 3 with leaf 0 again.
    size_t cursor = 0;
    for (uint32_t i = 0; i < m_LayerCount && cursor < clips.size(); ++i)
    {
        const LayerConstant& layer = *controller.m_LayerArray[i];
        const StateMachineConstant& machine = *controller.m_StateMachineArray[layer.m_StateMachineIndex];
        const bool additive = layer.m_LayerBlendingMode == kLayerBlendingAdditive;
        uint32_t n = 0;
        for (uint32_t j = 0; j < machine.m_StateConstantCount && cursor < clips.size(); ++j)
        {
            // The leaves depend on the layer's motion set as well as on the state, so layers that
            // name the same state machine can still play different clips.
            const LeafInfoConstant& leaves = machine.m_StateConstantArray[j]->m_LeafInfoArray[layer.m_StateMachineMotionSetIndex];
            for (uint32_t k = 0; k < leaves.m_Count && cursor < clips.size(); ++k, ++n, ++cursor)
                BindLeaf(i, n, clips[cursor], additive, human);
        }
        // Counts the leaves handed to BindLeaf, which are fewer than the layer has when the clip
        // list ends early.
        m_LeafCounts[i] = n;
    }
}

// Sets the clip binding, the output and the motion memory of one leaf together, so that the three
// slots are either all filled or all null. The mismatch warnings do not undo a binding.
void Animator::BindLeaf(uint32_t layer, uint32_t leaf, const PPtr<AnimationClip>& reference, bool additive,
                        bool human)
{
    AnimationClip* clip = reference.Resolve();
    const ClipMuscleConstant* muscle = clip != nullptr ? clip->GetMuscleClip() : nullptr;
    ControllerWorkspace& workspace = *m_Workspace->controllerWorkspace;
    if (muscle != nullptr)
    {
        const AvatarConstant& avatar = *m_AvatarConstant;
        m_ClipBindings->layers[layer][leaf] = {muscle, clip->GetMuscleClipSize()};
        ClipOutput* output = CreateClipOutput(*muscle, m_Allocator);
        workspace.m_ClipOutput[layer][leaf] = output;
        MotionMemory* motion = CreateMotionMemory(*muscle, additive && human, additive ? avatar.m_AvatarSkeleton.Get() : nullptr, m_Allocator);
        m_MotionMemories->layers[layer][leaf] = motion;
        const Human* humanPart = human ? avatar.m_Human.Get() : nullptr;
        // BindClipCurveTargets has to stay the first operand, because it also writes the curve
        // targets. Behind the IsHumanMotion test it would be skipped for human clips, which would
        // then have none.
        const bool genericOnHuman =
            BindClipCurveTargets(*avatar.m_AvatarSkeleton, *muscle, *motion->clipMemory, humanPart != nullptr ? avatar.m_HumanSkeletonIndexArray.Get() : nullptr,
                                 humanPart != nullptr ? avatar.m_HumanSkeletonIndexCount : 0) &&
            !clip->IsHumanMotion();
        const ValueArrayConstant& binding = *muscle->m_Clip->m_Binding;
        for (uint32_t a = 0; a < muscle->m_AdditionalCurveIndexCount; ++a)
        {
            const int32_t curve = muscle->m_AdditionalCurveIndexArray[a];
            // The index is signed and is checked before use: with 8 bound values, both -1 and 8
            // give no parameter instead of a read outside the array. An id that matches no
            // controller value sets no flag either.
            const int parameter = curve >= 0 && static_cast<uint32_t>(curve) < binding.m_Count
                                      ? FindValueIndex(m_ControllerConstant->m_Values.Get(), binding.m_ValueArray[curve].m_ID)
                                      : -1;
            if (parameter >= 0)
                m_ControllerMemory->m_IsAdditionalArray[parameter] = true;
        }
        if (additive)
        {
            // The clip at time 0 is the reference pose the additive layer works against.
            ClipInput input;
            input.targetNormalizedTime = 1.0f;
            // The order matters: the clip is evaluated into the output first, and the reference
            // poses are then taken from it. The curve targets bound above are already in the clip
            // memory passed on here.
            EvaluateHumanClip(*muscle, input, *output, *motion);
            WriteClipToSkeletonPose(avatar, *motion->referenceSkeletonPose, *m_Workspace->layerSkeletonPose, m_Workspace->nodeMask,
                                    *m_Workspace->loopStartPose, *m_Workspace->loopStopPose, *avatar.m_DefaultPose, *muscle, *output,
                                    *motion->clipMemory);
            if (human)
                CopyHumanPose(*motion->referencePose, output->pose, false);
        }
        if (genericOnHuman)
            LogWarning(FormatString("Human Animator [%s], has a generic AnimationClip [%s],  with animation on human transforms, animation on those "
                                    "transforms will be discarded",
                                    GetName(), clip->GetName())
                           .c_str());
    }
    else
    {
        m_ClipBindings->layers[layer][leaf] = {nullptr, 0};
        workspace.m_ClipOutput[layer][leaf] = nullptr;
        m_MotionMemories->layers[layer][leaf] = nullptr;
    }
    // Stands outside both branches, so that a human clip without muscle data is reported as well.
    if (!human && clip != nullptr && clip->IsHumanMotion())
        LogWarning(FormatString("Generic Animator [%s] has a human AnimationClip [%s] that cannot be applied on non-human Animator", GetName(),
                                clip->GetName())
                       .c_str());
}

// Swaps the avatar memory for one relocated block. If no block comes back, the old memory stays in
// use and m_MemoryPacked stays false. The flag matters at release, where a packed block is freed
// in one call and unpacked memory goes through DestroyAvatarMemory. m_ControllerMemory is kept,
// because the layer masks are released through it.
void Animator::PackMemory()
{
    AvatarMemory* block = RelocateAvatarMemory(*m_Memory, m_Allocator);
    if (block == nullptr)
        return;
    DestroyAvatarMemory(m_Memory, m_Allocator);
    m_Memory = block;
    m_MemoryPacked = true;
}

// Goes through m_Memory, which packing replaces, and not through the m_ControllerMemory that
// BindController made.
ControllerMemory* Animator::GetEvaluatedControllerMemory() const { return m_Memory != nullptr ? m_Memory->m_ControllerMemory.Get() : nullptr; }

void Animator::ReleaseClipBindings()
{
    // m_LayerCount is 0 until BindClips sets it, so the loops do not touch m_LeafCounts when the
    // tables exist without it.
    if (m_MotionMemories != nullptr)
    {
        ClipOutput*** outputs = m_Workspace != nullptr && m_Workspace->controllerWorkspace != nullptr ? m_Workspace->controllerWorkspace->m_ClipOutput : nullptr;
        for (uint32_t i = 0; i < m_LayerCount; ++i)
            for (uint32_t n = 0; n < m_LeafCounts[i]; ++n)
            {
                if (outputs != nullptr)
                {
                    DestroyClipOutput(outputs[i][n], m_Allocator);
                    // The workspace can outlive this call, so the slot must not keep a pointer to
                    // the destroyed output.
                    outputs[i][n] = nullptr;
                }
                DestroyMotionMemory(m_MotionMemories->layers[i][n], m_Allocator);
            }
    }
    DestroyClipBindingTable(m_ClipBindings, m_Allocator);
    DestroyMotionMemoryTable(m_MotionMemories, m_Allocator);
    m_Allocator.Deallocate(m_LeafCounts);
    m_ClipBindings = nullptr;
    m_MotionMemories = nullptr;
    m_LeafCounts = nullptr;
    m_LayerCount = 0;
}

void Animator::ReleaseLayerMasks()
{
    if (m_ControllerMemory == nullptr)
        return;
    // The layer count comes from the constant, so m_ControllerConstant must still be set here.
    // ReleaseBindings therefore clears it only after this call.
    for (uint32_t i = 0; i < m_ControllerConstant->m_LayerCount; ++i)
    {
        DestroySkeletonMask(m_ControllerMemory->m_LayerSkeletonMask[i].Get(), m_Allocator);
        m_ControllerMemory->m_LayerSkeletonMask[i].Set(nullptr);
    }
}

void Animator::ReleaseBindings()
{
    // The leaf outputs and the masks hang off the workspace and the controller memory, so they are
    // freed while both still exist.
    ReleaseClipBindings();
    ReleaseLayerMasks();
    if (m_MemoryPacked)
        m_Allocator.Deallocate(m_Memory);
    else
        DestroyAvatarMemory(m_Memory, m_Allocator);
    DestroyControllerMemory(m_ControllerMemory, m_Allocator);
    DestroyAvatarInput(m_Input, m_Allocator);
    DestroyAvatarOutput(m_Output, m_Allocator);
    // Bind attached the controller workspace to the avatar workspace, and its pointer is lost once
    // the latter is destroyed.
    if (m_Workspace != nullptr)
        DestroyControllerWorkspace(m_Workspace->controllerWorkspace, m_Allocator);
    DestroyAvatarWorkspace(m_Workspace, m_Allocator);
    ClearRenderers();
    m_Memory = nullptr;
    m_MemoryPacked = false;
    m_ControllerMemory = nullptr;
    m_Input = nullptr;
    m_Output = nullptr;
    m_Workspace = nullptr;
    m_AvatarConstant = nullptr;
    m_ControllerConstant = nullptr;
    // From here on, changes to the two assets no longer reach this Animator, until Bind links it
    // again.
    m_AvatarLink.Unlink();
    m_ControllerLink.Unlink();
    m_ResolvedTransforms.clear();
    m_ResolvedTransforms.shrink_to_fit();
    m_TransformsResolved = false;
    m_ChangedTransforms.clear();
    m_ChangedTransforms.shrink_to_fit();
    ForgetChangedTransforms();
    // The reset follows the frees above, which still hand their blocks back to this allocator.
    m_Allocator.Reset();
    m_BindingFailed = false;
}
