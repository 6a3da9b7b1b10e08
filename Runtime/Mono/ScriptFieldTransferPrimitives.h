#pragma once
// Transfer steps whose type name is chosen at run time, shared by the script-field walk and the
// style record: a basic value under a given type name, and an object reference (two SInt32) under
// a given "PPtr<...>" name. Both behave alike in the four transfers; the remap skips basic values.

#include <cstdint>

#include "Runtime/BaseClasses/PPtrTransfer.h"
#include "Runtime/Serialize/TransferOptions.h"

// Meta flags of script fields.
enum : TransferMetaFlags
{
    kManagedFieldFlag = 0x800,       // every node made for a script field
    kManagedVectorFlag = 0x200000,   // "Vector2f" and "Vector3f" nodes of script fields
};

template<class TransferFunction, class T>
void TransferScalarAs(TransferFunction& transfer, T& value, const char* name, const char* typeName, TransferMetaFlags metaFlags)
{
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        transfer.BeginField(name, typeName, &value, metaFlags & ~TransferMetaFlags(kAlignBytesFlag));
        transfer.TransferBasicData(value);
        transfer.EndField();
        if (metaFlags & kAlignBytesFlag)
            transfer.Align();
    }
    else if constexpr (!TransferFunction::IsRemapping())
    {
        transfer.TransferBasicData(value);
        if (metaFlags & kAlignBytesFlag)
            transfer.Align();
    }
}

// The reference's instance id is replaced when reading and when a remap writes back.
template<class TransferFunction>
void TransferReferenceAs(TransferFunction& transfer, int32_t& instanceID, const char* name, const char* typeName, TransferMetaFlags metaFlags)
{
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        transfer.BeginField(name, typeName, &instanceID, metaFlags);
        TransferPPtrInstanceID(instanceID, transfer);
        transfer.EndField();
    }
    else if constexpr (TransferFunction::IsRemapping())
    {
        if (metaFlags != kNoTransferFlags)
            transfer.PushMetaFlag(metaFlags);
        instanceID = TransferPPtrInstanceID(instanceID, transfer);
        if (metaFlags != kNoTransferFlags)
            transfer.PopMetaFlag();
    }
    else
        instanceID = TransferPPtrInstanceID(instanceID, transfer);
}
