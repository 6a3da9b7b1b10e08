// The steps of one Animator's evaluation that the update stages schedule: the motion (state
// machines, layers, root motion) on a worker, root motion applied to the scene on the main thread
// (through a script, a body or the Transform itself), IK, and the pose written into the bound
// Transforms.

#include "Runtime/Animation/Animator.h"

#include "Runtime/Animation/Lathrik/AvatarIK.h"
#include "Runtime/Animation/Lathrik/ClipToSkeletonPose.h"
#include "Runtime/Animation/Lathrik/ControllerBlending.h"
#include "Runtime/Animation/Lathrik/RootMotion.h"
#include "Runtime/Animation/Lathrik/StateMachine.h"
#include "Runtime/Animation/Lathrik/XformMath.h"
#include "Runtime/BaseClasses/MessageIdentifiers.h"
#include "Runtime/Dynamics/Rigidbody.h"
#include "Runtime/Transform/Transform.h"

using namespace lathrik;

namespace
{
// Supported-message bits of a game object: a script has "OnAnimatorMove", "OnAnimatorIK".
const uint32_t kSupportsAnimatorMove = 0x40;
const uint32_t kSupportsAnimatorIK = 0x80;


// v turned by q through the rows of its rotation matrix; the zero quaternion leaves v unchanged.
Vector3f RotateByMatrix(const float4& q, const float4& v)
{
    // The matrix below would give v for a zero quaternion too, since its diagonal becomes 1 and
    // the rest 0; this only skips the arithmetic.
    if (q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 0.0f)
        return Vector3f(v.x, v.y, v.z);
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // For q = (0, 0, 0.7071, 0.7071), a quarter turn about z, v = (1, 0, 0) gives x = 1 - 2 * 0.5
    // = 0 and y = 2 * 0.5 = 1, so (0, 1, 0).
    return Vector3f((1 - 2 * (y * y + z * z)) * v.x + 2 * (x * y - w * z) * v.y + 2 * (x * z + w * y) * v.z,
                    2 * (x * y + w * z) * v.x + (1 - 2 * (x * x + z * z)) * v.y + 2 * (y * z - w * x) * v.z,
                    2 * (x * z - w * y) * v.x + 2 * (y * z + w * x) * v.y + (1 - 2 * (x * x + y * y)) * v.z);
}

// Components whose mask bits are clear keep the value the Transform already has. Nothing is marked
// as changed here, because this runs in jobs; NotifyTransformsChanged does that afterwards on the
// main thread.
void WriteTransformXform(Tarnu::Transform& transform, const xform& x, uint32_t mask)
{
    if (mask & kNodeMaskTranslationWritten)
        transform.LocalPositionField() = Vector3f(x.t.x, x.t.y, x.t.z);
    if (mask & kNodeMaskRotationWritten)
    {
        const float4 q = QuatNormalize(x.q);
        transform.LocalRotationField() = Quaternionf(q.x, q.y, q.z, q.w);
    }
    // Any one of bits 20 to 22 is enough to write all three scale axes.
    if (mask & 0x700000u)
    {
        transform.LocalScaleField() = Vector3f(x.s.x, x.s.y, x.s.z);
        transform.UpdateScaleKind();
    }
}
}

void Animator::PrepareInput(float deltaTime)
{
    m_Input->m_DeltaTime = deltaTime;
    m_Input->m_SetTime = false;
    m_Input->m_TargetTime = 0.0f;
}

// The order matters: blending fills the output whose deltaX is read next, and the world delta is
// turned by the avatar rotation as it stands before IntegrateRootMotion runs.
void Animator::EvaluateMotion()
{
    m_RootMotionDelta = Vector3f::zero;
    EvaluateStateMachines(m_AvatarConstant, *m_Input, m_Output, *m_Memory, *m_Workspace, m_ControllerConstant);
    BlendControllerLayers(*m_AvatarConstant, *m_Input, *m_Output, *m_Memory, *m_Workspace, *m_ControllerConstant, *m_ClipBindings, *m_MotionMemories);
    m_RootMotionDelta = WorldRootMotionDelta(*m_AvatarConstant, m_Memory->m_AvatarX.q, *m_Output);
    IntegrateRootMotion(*m_AvatarConstant, *m_Input, *m_Output, *m_Memory, *m_Workspace);
}

// For a human avatar this also scales targetX in the output, so call it once per evaluation; a
// second call would scale it again. deltaX itself stays unscaled: with scale 0.5 and deltaX.t =
// (0, 0, 2), the vector turned is (0, 0, 1) while the output still holds 2.
Vector3f Animator::WorldRootMotionDelta(const AvatarConstant& avatar, const float4& avatarRotation, AvatarOutput& output)
{
    const float4 q = QuatNormalize(avatarRotation);
    if (!IsHumanAvatar(avatar))
        return RotateByMatrix(q, output.deltaX.t);
    const float scale = avatar.m_Human->m_Scale;
    output.targetX.t = output.targetX.t * scale;
    return RotateByMatrix(q, output.deltaX.t * scale);
}

void Animator::ApplyRootMotion()
{
    Tarnu::GameObject* owner = GetGameObject();
    if (owner == nullptr)
        return;
    // A script with the message replaces the built-in motion entirely, whatever m_ApplyRootMotion
    // says.
    if (owner->GetSupportedMessages() & kSupportsAnimatorMove)
    {
        MessageData data;
        owner->SendMessageToComponents(kOnAnimatorMove, data);
    }
    else if (m_ApplyRootMotion)
        ApplyBuiltinRootMotion();
    // Reached whether a script, the built-in path or nothing applied the motion, so the next
    // evaluation starts from where the Transform really is.
    TakeAvatarXFromTransform(true, true);
}

// Offers the motion to the object's components first and moves the Transform only if none of them
// consumed it. The message carries a pointer to a local, so a receiver must not keep it after the
// call.
void Animator::ApplyBuiltinRootMotion()
{
    const float4 q = m_Memory != nullptr ? QuatNormalize(m_Memory->m_AvatarX.q) : QuatIdentity();
    AnimatorMoveData motion;
    motion.deltaPosition = m_RootMotionDelta;
    motion.targetRotation = Quaternionf(q.x, q.y, q.z, q.w);
    motion.gravityWeight = m_ControllerMemory != nullptr ? m_Output->gravityWeight : 0.0f;
    motion.consumed = false;
    MessageData data = MessageData::FromPointer(kAnimatorMoveBuiltinMessageParameter, &motion);
    GetGameObject()->SendMessageToComponents(kOnAnimatorMoveBuiltin, data);
    if (motion.consumed)
        return;
    // The fallback places the Transform at the absolute m_AvatarX position and rotation;
    // m_RootMotionDelta is used only by message receivers.
    const float4 t = m_Memory != nullptr ? m_Memory->m_AvatarX.t : float4{0.0f, 0.0f, 0.0f, 0.0f};
    if (Tarnu::Transform* transform = OwnTransform())
        transform->SetWorldPositionAndRotation(Vector3f(t.x, t.y, t.z), motion.targetRotation);
}

bool Animator::HasAnimatorIKScript()
{
    Tarnu::GameObject* owner = GetGameObject();
    return owner != nullptr && (owner->GetSupportedMessages() & kSupportsAnimatorIK) != 0;
}

// True means scripts were called; RunStagedPasses then discards the remembered Transforms, since a
// script may have changed the hierarchy.
bool Animator::SendAnimatorIK(int layerIndex)
{
    if (!HasAnimatorIKScript())
        return false;
    MessageData data = MessageData::FromInt(layerIndex);
    GetGameObject()->SendMessageToComponents(kOnAnimatorIK, data);
    return true;
}

void Animator::EvaluateIK()
{
    // The stage sets this flag anew for each pass, so on a layer without an IK pass the call does
    // nothing.
    if (!m_Workspace->controllerWorkspace->m_HumanPass)
        return;
    SolveAvatarIK(*m_AvatarConstant, *m_Input, *m_Output, *m_Memory, *m_Workspace, m_ControllerConstant);
    FinishAvatarPose(*m_AvatarConstant, *m_Input, *m_Output, *m_Memory, *m_Workspace, m_ControllerConstant);
}

void Animator::WriteTransforms()
{
    // Entry 0 is never written (the loop starts at 1), so a list of one has no work.
    if (!m_Workspace->controllerWorkspace->m_WritePose || m_ResolvedTransforms.size() < 2)
        return;
    const SkeletonPose& pose = *m_Output->skeletonPose;
    for (size_t i = 1; i < m_ResolvedTransforms.size(); ++i)
    {
        // Bindings and skeleton nodes are numbered separately: if m_BoundNodeIndexes[3] is 7, pose
        // and mask entry 7 go to Transform 3.
        const int32_t node = m_BoundNodeIndexes[i];
        const uint32_t mask = m_Workspace->nodeMask[node];
        if ((mask & kNodeMaskFrameComponents) != 0 && m_ResolvedTransforms[i] != nullptr)
            WriteTransformXform(*m_ResolvedTransforms[i], pose.m_X[node], mask);
    }
}

// The first call after ForgetChangedTransforms walks the hierarchy and records what it marks;
// later calls in the same stage can replay that list without walking.
void Animator::NotifyTransformsChanged()
{
    if (m_ChangedTransformsRemembered)
    {
        for (Tarnu::Transform* transform : m_ChangedTransforms)
            transform->MarkChangedQuietly();
        return;
    }
    m_ChangedTransforms.clear();
    bool quiet = true;
    if (Tarnu::Transform* own = OwnTransform())
    {
        // Starts at the children, so the Animator's own Transform is not marked here. The call
        // stands left of && so that every child is marked even after one has returned false.
        for (int i = 0; i < own->GetChildrenCount(); ++i)
            if (Tarnu::Transform* child = own->GetChild(i))
                quiet = child->MarkChangedRecording(Tarnu::kPositionRotationAndScaleChanged, m_ChangedTransforms) && quiet;
    }
    // A single false keeps the list from being replayed, and the next call walks again.
    m_ChangedTransformsRemembered = quiet;
}
