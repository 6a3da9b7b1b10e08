// The serialized form of Camera (version 2); data that names "orthographic" "is ortho graphic"
// still loads (the class's rename rule).

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Camera/Camera.h"
#include "Runtime/Graphics/RenderTexture.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

namespace
{
// Shown in the inspector's simplified view.
constexpr TransferMetaFlags kSimpleViewFlag = 0x800;
}

// One body serves writing, reading, reference remapping and type-tree building, so the four cannot
// drift apart. The order of the calls is the order of the fields in the stream: a field moved or
// added below changes the format for all of them but remapping.
template<class TransferFunction>
void Camera::Transfer(TransferFunction& transfer)
{
    Behaviour::Transfer(transfer);
    transfer.SetVersion(2);
    // Remapping only has to visit object references, and the target texture is the one Camera adds
    // to those of its base class.
    if constexpr (TransferFunction::IsRemapping())
    {
        transfer.Transfer(m_TargetTexture, "m_TargetTexture");
        return;
    }
    transfer.Transfer(m_ClearFlags, "m_ClearFlags", kSimpleViewFlag);
    transfer.Transfer(m_BackGroundColor, "m_BackGroundColor", kSimpleViewFlag);
    transfer.Transfer(m_NormalizedViewPortRect, "m_NormalizedViewPortRect");
    transfer.Transfer(m_NearClip, "near clip plane");
    transfer.Transfer(m_FarClip, "far clip plane");
    transfer.Transfer(m_FieldOfView, "field of view", kSimpleViewFlag);
    transfer.Transfer(m_Orthographic, "orthographic");
    // Pads after the flag so that the size behind it starts aligned; reading and writing both take
    // this step.
    transfer.Align();
    transfer.Transfer(m_OrthographicSize, "orthographic size");
    transfer.Transfer(m_Depth, "m_Depth");
    transfer.Transfer(m_CullingMask, "m_CullingMask");
    transfer.Transfer(m_RenderingPath, "m_RenderingPath");
    transfer.Transfer(m_TargetTexture, "m_TargetTexture");
    transfer.Transfer(m_HDR, "m_HDR");
}

// The template body is visible only in this source file, so the transfer types it is used with are
// instantiated here.
template void Camera::Transfer(WriteStreamTransfer&);
template void Camera::Transfer(ReadStreamTransfer&);
template void Camera::Transfer(ReferenceRemapTransfer&);
template void Camera::Transfer(TypeTreeBuildTransfer&);

void Camera::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Camera::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Camera::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
// Starts at TransferRoot instead of Transfer, because the tree needs a root node carrying the type
// name.
void Camera::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Camera"); }
