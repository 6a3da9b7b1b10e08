#pragma once
// Visits only the object references of a walk and lets a GenerateIDFunctor replace each
// referenced instance id. With write-back off the references are only reported.

#include <cstdint>

#include "Runtime/Serialize/GenerateIDFunctor.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TransferOptions.h"
#include "Runtime/Utilities/dynamic_array.h"

class ReferenceRemapTransfer
{
public:
    ReferenceRemapTransfer(TransferInstructionFlags options, bool writeBack);

    void SetGenerateIDFunctor(GenerateIDFunctor* functor) { m_Functor = functor; }
    GenerateIDFunctor* GetGenerateIDFunctor() const { return m_Functor; }
    bool IsWritingBack() const { return m_WriteBack; }

    static constexpr bool IsReading() { return false; }
    static constexpr bool IsWriting() { return false; }
    static constexpr bool IsRemapping() { return true; }
    static constexpr bool IsBuildingTypeTree() { return false; }
    TransferInstructionFlags GetFlags() const { return m_Options; }

    template<class T> void TransferRoot(T& object, const char*) { object.Transfer(*this); }

    // Fields that cannot hold references are skipped; a field's meta flags are pushed while its
    // references are visited, so a vector of references is remapped under one push.
    template<class T> void Transfer(T& data, const char*, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        if constexpr (SerializeTraits<T>::kMightContainPPtr)
        {
            if (metaFlags != kNoTransferFlags)
            {
                PushMetaFlag(metaFlags);
                SerializeTraits<T>::Transfer(data, *this);
                PopMetaFlag();
            }
            else
                SerializeTraits<T>::Transfer(data, *this);
        }
    }
    template<class T> void TransferWithTypeString(T& data, const char* name, const char*, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        Transfer(data, name, metaFlags);
    }

    // The reference step: passes the id with the current meta flags through the functor and
    // stores the result when writing back. Returns the functor's id.
    int32_t RemapInstanceID(int32_t& instanceID)
    {
        int32_t result = m_Functor->GenerateInstanceID(instanceID, m_CachedMetaFlags);
        if (m_WriteBack)
            instanceID = result;
        return result;
    }

    void PushMetaFlag(TransferMetaFlags flags);
    void PopMetaFlag();
    TransferMetaFlags GetMetaFlags() const { return m_CachedMetaFlags; }

    void Align() {}
    void SetVersion(int) {}
    void TransferTypelessSize(uint32_t&, const char* = nullptr, TransferMetaFlags = kNoTransferFlags) {}
    void TransferTypelessBytes(uint32_t, const void*) {}
    template<class T> void TransferBasicData(T&) {}

    template<class Container> void TransferSTLStyleArray(Container& data)
    {
        for (auto& element : data)
            Transfer(element, "data");
    }

    template<class Map> void TransferSTLStyleMap(Map& data)
    {
        typedef typename Map::key_type Key;
        if constexpr (SerializeTraits<Key>::kMightContainPPtr)
        {
            // Keys are const inside a map: remap copies and rebuild the map when writing back.
            Map remapped;
            for (auto& entry : data)
            {
                std::pair<Key, typename Map::mapped_type> copy(entry.first, entry.second);
                Transfer(copy.first, "first");
                Transfer(copy.second, "second");
                remapped.insert(std::move(copy));
            }
            if (m_WriteBack)
                data.swap(remapped);
        }
        else
        {
            for (auto& entry : data)
                Transfer(entry.second, "second");
        }
    }

    template<class String> void TransferString(String&) {}

private:
    GenerateIDFunctor* m_Functor;
    dynamic_array<TransferMetaFlags> m_MetaFlags;
    TransferMetaFlags m_CachedMetaFlags;
    TransferInstructionFlags m_Options;
    bool m_WriteBack;
};
