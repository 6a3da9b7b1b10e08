#pragma once
// How PPtr<T> and LazyObjectPtr<T> are visited by the four transfers. In the stream a reference
// is two SInt32, "m_FileID" and "m_PathID": with the file-id option (kReadWriteFromSerializedFile)
// the pair of the serialized file, otherwise the instance id and 0. The remap transfer passes the
// id through its functor; a LazyObjectPtr stores the result tagged, so it is resolved again on
// next use. The type name is "PPtr<" + class name + ">".

#include <cstdint>
#include <string>

#include "Runtime/BaseClasses/BaseObject.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferOptions.h"

// "PPtr<" + the registered name of classID + ">"; valid until the next call on this thread.
const char* PPtrTypeString(int classID);

// Visits one reference's instance id; returns the id to store back (reading, or remapping with
// write-back), else the id unchanged.
template<class TransferFunction>
int32_t TransferPPtrInstanceID(int32_t instanceID, TransferFunction& transfer)
{
    if constexpr (TransferFunction::IsWriting())
    {
        FileAndPathID pair = { instanceID, 0 };
        if (transfer.GetFlags() & kReadWriteFromSerializedFile)
            pair = InstanceIDToFileAndPathID(instanceID);
        transfer.TransferSInt32(pair.fileID);
        transfer.TransferSInt32(pair.pathID);
        return instanceID;
    }
    else if constexpr (TransferFunction::IsReading())
    {
        FileAndPathID pair = { 0, 0 };
        transfer.TransferSInt32(pair.fileID);
        transfer.TransferSInt32(pair.pathID);
        // Path id 0 is the null reference in every file.
        if (transfer.GetFlags() & kReadWriteFromSerializedFile)
            return pair.pathID != 0 ? FileAndPathIDToInstanceID(pair) : 0;
        return pair.fileID;
    }
    else if constexpr (TransferFunction::IsRemapping())
    {
        transfer.RemapInstanceID(instanceID);
        return instanceID;
    }
    else
    {
        int32_t fileID = 0, pathID = 0;
        transfer.TransferWithTypeString(fileID, "m_FileID", "SInt32", kReferenceWordFlag);
        transfer.TransferWithTypeString(pathID, "m_PathID", "SInt32", kReferenceWordFlag);
        return instanceID;
    }
}

template<class T>
struct SerializeTraits<PPtr<T>> : SerializeTraitsBase<PPtr<T>>
{
    static constexpr size_t kMinimumByteSize = 8;
    static const char* GetTypeString() { return PPtrTypeString(T::kClassID); }
    template<class TransferFunction> static void Transfer(PPtr<T>& data, TransferFunction& transfer)
    {
        data.SetInstanceID(TransferPPtrInstanceID(data.GetInstanceID(), transfer));
    }
};

template<class T>
struct SerializeTraits<LazyObjectPtr<T>> : SerializeTraitsBase<LazyObjectPtr<T>>
{
    static constexpr size_t kMinimumByteSize = 8;
    static const char* GetTypeString() { return PPtrTypeString(T::kClassID); }
    template<class TransferFunction> static void Transfer(LazyObjectPtr<T>& data, TransferFunction& transfer)
    {
        int32_t instanceID = TransferPPtrInstanceID(data.GetInstanceID(), transfer);
        if constexpr (TransferFunction::IsReading())
            data.SetUnresolvedInstanceID(instanceID);
        else if constexpr (TransferFunction::IsRemapping())
        {
            if (transfer.IsWritingBack())
                data.SetUnresolvedInstanceID(instanceID);
        }
    }
};

// A reference kept as a plain instance id, serialized as a PPtr of the given type name (for
// classes whose code is not at hand, or not registered at all).
template<class TransferFunction>
void TransferInstanceIDReference(int32_t& instanceID, const char* name, const char* typeName, TransferFunction& transfer,
                                 TransferMetaFlags metaFlags = kNoTransferFlags)
{
    if constexpr (TransferFunction::IsBuildingTypeTree())
    {
        transfer.BeginField(name, typeName, &instanceID, metaFlags);
        TransferPPtrInstanceID(instanceID, transfer);
        transfer.EndField();
    }
    else
    {
        const int32_t id = TransferPPtrInstanceID(instanceID, transfer);
        if constexpr (TransferFunction::IsReading())
            instanceID = id;
        else if constexpr (TransferFunction::IsRemapping())
        {
            if (transfer.IsWritingBack())
                instanceID = id;
        }
    }
}
