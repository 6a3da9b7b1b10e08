#pragma once
// Writes an object's fields as a packed little-endian stream: no names, no padding except where
// the walk aligns, SInt32 counts before arrays and strings.

#include <cstdint>

#include "Runtime/Serialize/BlockWriteCursor.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TransferOptions.h"

class CacheWriterBase;

// The target platform value meaning the running system's own layout; every writer passes it.
enum : int32_t { kRunningSystemPlatform = -2 };

class WriteStreamTransfer
{
public:
    explicit WriteStreamTransfer(TransferInstructionFlags options, int32_t targetPlatform = kRunningSystemPlatform)
        : m_Options(options), m_TargetPlatform(targetPlatform) {}

    // Starts at position 0 of the writer; one writer can be reused for the next object.
    void SetWriter(CacheWriterBase& writer) { m_Cursor.Init(writer); }
    // Completes the writer with the total size; false when the writer refuses.
    bool Finish() { return m_Cursor.Finish(); }
    size_t Position() const { return m_Cursor.Position(); }
    BlockWriteCursor& GetCursor() { return m_Cursor; }

    static constexpr bool IsReading() { return false; }
    static constexpr bool IsWriting() { return true; }
    static constexpr bool IsRemapping() { return false; }
    static constexpr bool IsBuildingTypeTree() { return false; }
    TransferInstructionFlags GetFlags() const { return m_Options; }
    int32_t GetTargetPlatform() const { return m_TargetPlatform; }

    // The object root ("Base" of the class name in a type tree).
    template<class T> void TransferRoot(T& object, const char*) { object.Transfer(*this); }

    template<class T> void Transfer(T& data, const char*, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        SerializeTraits<T>::Transfer(data, *this);
        if (metaFlags & kAlignBytesFlag)
            Align();
    }
    template<class T> void TransferWithTypeString(T& data, const char* name, const char*, TransferMetaFlags metaFlags = kNoTransferFlags)
    {
        Transfer(data, name, metaFlags);
    }

    void Align() { m_Cursor.Align(); }
    void SetVersion(int) {}

    // Typeless data: SInt32 count, the bytes, alignment.
    void TransferTypelessSize(uint32_t& byteCount, const char*, TransferMetaFlags = kNoTransferFlags)
    {
        int32_t count = static_cast<int32_t>(byteCount);
        TransferSInt32(count);
    }
    void TransferTypelessBytes(uint32_t byteCount, const void* data)
    {
        m_Cursor.Write(data, byteCount);
        Align();
    }

    // The basic values; all widths share one body.
    template<class T> void TransferBasicData(T& data) { m_Cursor.WriteValue(data); }
    void TransferBasicData(bool& data) { uint8_t byte = data ? 1 : 0; m_Cursor.WriteValue(byte); }
    void TransferSInt32(int32_t& data) { TransferBasicData(data); }
    void TransferInt(int32_t& data) { TransferBasicData(data); }
    void TransferUInt(uint32_t& data) { TransferBasicData(data); }
    void TransferUInt32(uint32_t& data) { TransferBasicData(data); }
    void TransferFloat(float& data) { TransferBasicData(data); }
    void TransferUInt16(uint16_t& data) { TransferBasicData(data); }
    void TransferByte(uint8_t& data) { TransferBasicData(data); }

    template<class Container> void TransferSTLStyleArray(Container& data)
    {
        typedef typename Container::value_type Element;
        int32_t count = static_cast<int32_t>(data.size());
        TransferSInt32(count);
        if constexpr (SerializeTraits<Element>::kAllowBulkTransfer)
        {
            if (count > 0)
                m_Cursor.Write(&*data.begin(), static_cast<size_t>(count) * sizeof(Element));
        }
        else
        {
            for (auto& element : data)
                Transfer(element, "data");
        }
    }

    template<class Map> void TransferSTLStyleMap(Map& data)
    {
        int32_t count = static_cast<int32_t>(data.size());
        TransferSInt32(count);
        for (auto& entry : data)
        {
            // Keys are const inside the map; the stream only reads them.
            auto& key = const_cast<typename Map::key_type&>(entry.first);
            Transfer(key, "first");
            Transfer(entry.second, "second");
        }
    }

    template<class String> void TransferString(String& data)
    {
        int32_t count = static_cast<int32_t>(data.size());
        TransferSInt32(count);
        if (count > 0)
            m_Cursor.Write(&data[0], static_cast<size_t>(count));
        Align();
    }

private:
    BlockWriteCursor m_Cursor;
    TransferInstructionFlags m_Options;
    int32_t m_TargetPlatform;
};
