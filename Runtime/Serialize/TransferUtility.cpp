/*
 * Moves object state by handing a transfer to the object, which visits its own fields. A copy
 * chains the two halves: the source is written to a temporary array and the destination reads it
 * back. Reference collection walks objects the same way, but with a functor that records ids and
 * returns them unchanged.
 */
#include "Runtime/Serialize/TransferUtility.h"

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/SerializeLog.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/Log.h"

namespace
{
const char* const kTypesDoNotMatch = "Source and Destination Types do not match";
}

void WriteObjectToMemory(Object& object, dynamic_array<uint8_t>& data, TransferInstructionFlags options)
{
    data.clear();
    MemoryCacheWriter writer(data);
    WriteStreamTransfer transfer(options, kRunningSystemPlatform);
    transfer.SetWriter(writer);
    object.WriteSerialized(transfer);
    // Taken before Finish and compared with the array afterwards, so an array left longer or
    // shorter than the bytes written is reported.
    size_t written = transfer.Position();
    if (!transfer.Finish() || written != data.size())
        ReportSerializeError("Error while writing serialized data.", kSerializeErrorMode, object.GetInstanceID());
}

void ReadObjectFromMemory(Object& object, dynamic_array<uint8_t>& data, TransferInstructionFlags options)
{
    MemoryCacheReader reader(data);
    ReadStreamTransfer transfer;
    transfer.SetFlags(options);
    transfer.SetReader(reader, 0, data.size());
    object.ReadSerialized(transfer);
    if (transfer.Finish() > data.size())
        ReportSerializeError("Error while reading serialized data.", kSerializeErrorMode, object.GetInstanceID());
}

void CopyObjectData(Object& source, Object& destination)
{
    ERROR_RETURN_VOID_IF(source.GetClassID() != destination.GetClassID(), kTypesDoNotMatch);
    // Equal class ids do not settle the fields of script objects, and the stream holds no names to
    // match by, so the layouts are compared before the destination reads anything.
    if (source.IsScriptBacked())
    {
        TypeTree sourceTree;
        TypeTree destinationTree;
        BuildObjectTypeTree(source, sourceTree, kPerformUnloadDependencyTracking);
        BuildObjectTypeTree(destination, destinationTree, kPerformUnloadDependencyTracking);
        ERROR_RETURN_VOID_IF(sourceTree != destinationTree, kTypesDoNotMatch);
    }
    dynamic_array<uint8_t> temporary(kMemSerializationTemp);
    // Both halves get the same options: a link skipped by only one of them would shift every later
    // field.
    WriteObjectToMemory(source, temporary, kPerformUnloadDependencyTracking);
    ReadObjectFromMemory(destination, temporary, kPerformUnloadDependencyTracking);
    destination.PostLoadAwake(kInstantiateOrCreateFromCodeAwakeFromLoad);
}

int32_t IDCollectorFunctor::GenerateInstanceID(int32_t instanceID, TransferMetaFlags metaFlags)
{
    if ((metaFlags & kStrongPPtrMask) == 0)
        return instanceID;
    Object* object = ResolveInstanceID(instanceID);
    if (object == nullptr)
        return instanceID;
    // The set's insert (InstanceIDSetInsert).
    if (!m_IDs->insert(instanceID).second)
        return instanceID;
    m_Pending.push_back(object);
    // Reached from inside the loop below, through RemapReferences. With A -> B -> C, walking A
    // only queues B, and the outer call then pops B and queues C.
    if (m_Walking)
        return instanceID;
    m_Walking = true;
    while (!m_Pending.empty())
    {
        // Popped before the walk, because the walk pushes onto the same list.
        Object* next = m_Pending.back();
        m_Pending.pop_back();
        ReferenceRemapTransfer transfer(kNoTransferInstructionFlags, false);
        transfer.SetGenerateIDFunctor(this);
        next->RemapReferences(transfer);
    }
    m_Walking = false;
    return instanceID;
}

void CollectReferencedIDs(Object& object, InstanceIDSet& ids)
{
    IDCollectorFunctor collector(ids);
    // The strong flag lets the starting object pass the functor's own test. If its id is already
    // in ids, nothing is walked.
    collector.GenerateInstanceID(object.GetInstanceID(), kStrongPPtrMask);
}
