// The serialized form of Transform: Component's fields, rotation, position, scale, then (unless
// live objects are copied) the children and the parent as PPtr<Transform>.

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Transform/Transform.h"

namespace Tarnu
{
namespace
{
constexpr TransferMetaFlags kTransformValueFlags = 0x800;
// Added to a value node once it is open in the type tree.
constexpr TransferMetaFlags kTransformValueNodeFlags = 0x200000;
constexpr TransferMetaFlags kChildrenFlags = kReferenceWordFlag | kStrongPPtrMask | kHierarchyLinkFlag; // 0x10041
constexpr TransferMetaFlags kFatherFlags = kReferenceWordFlag | kHierarchyLinkFlag;                      // 0x10001

template<class TransferFunction, class T>
void TransferTransformValue(TransferFunction& transfer, T& value, const char* name)
{
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        TypeTree* node = transfer.BeginField(name, T::GetTypeString(), &value, kTransformValueFlags);
        node->m_MetaFlag |= kTransformValueNodeFlags;
        value.Transfer(transfer);
        transfer.EndField();
    }
    else
        transfer.Transfer(value, name, kTransformValueFlags);
}
}

template<class TransferFunction>
void Transform::Transfer(TransferFunction& transfer)
{
    Component::Transfer(transfer);
    TransferTransformValue(transfer, m_LocalRotation, "m_LocalRotation");
    TransferTransformValue(transfer, m_LocalPosition, "m_LocalPosition");
    TransferTransformValue(transfer, m_LocalScale, "m_LocalScale");
    if constexpr (TransferFunction::IsReading())
        UpdateScaleKind();
    if (transfer.GetFlags() & kPerformUnloadDependencyTracking)
        return;
    transfer.Transfer(m_Children, "m_Children", kChildrenFlags);
    transfer.Transfer(m_Father, "m_Father", kFatherFlags);
}

void Transform::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void Transform::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void Transform::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void Transform::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "Transform"); }

template void Transform::Transfer(WriteStreamTransfer&);
template void Transform::Transfer(ReadStreamTransfer&);
template void Transform::Transfer(ReferenceRemapTransfer&);
template void Transform::Transfer(TypeTreeBuildTransfer&);
} // namespace Tarnu
