#pragma once
// Reads an object's fields from a packed little-endian stream within one byte range. Hostile
// data is safe: every count and length is checked against what remains, and an out-of-range
// read reports the corruption once and yields zeros from then on.

#include <cstdint>
#include <type_traits>

#include "Runtime/BaseClasses/ObjectMemoryBatch.h"
#include "Runtime/Serialize/BlockReadCursor.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/SerializeTraits.h"
#include "Runtime/Serialize/TransferFunctions/SerializeContainers.h"
#include "Runtime/Serialize/TransferOptions.h"

class CacheReaderBase;

class ReadStreamTransfer
{
public:
    ReadStreamTransfer() : m_ActiveResourceImage(nullptr), m_Options(0) {}

    void SetFlags(TransferInstructionFlags options) { m_Options = options; }
    // Attaches the cursor to [position, position + byteCount) of the reader.
    // streamStart: where the serialized stream begins in the source (alignment counts from there).
    void SetReader(CacheReaderBase& reader, size_t position, size_t byteCount, size_t streamStart = 0)
    {
        m_Cursor.Init(reader, position, byteCount, streamStart);
    }
    // Returns the absolute position reached; callers compare it with the range end.
    size_t Finish() { return m_Cursor.Finish(); }
    // For reading many ranges of one reader in a row: SetReader and Finish for each range,
    // keeping the cursor's block from one range to the next; ReleaseReader lets it go at the end.
    void RetargetReader(CacheReaderBase& reader, size_t position, size_t byteCount, size_t streamStart)
    {
        m_Cursor.Retarget(reader, position, byteCount, streamStart);
        m_ActiveResourceImage = nullptr;
    }
    size_t FinishRange() { return m_Cursor.FinishRange(); }
    void ReleaseReader() { m_Cursor.Release(); }
    size_t Position() const { return m_Cursor.Position(); }
    bool HasFailed() const { return m_Cursor.HasFailed(); }
    BlockReadCursor& GetCursor() { return m_Cursor; }

    static constexpr bool IsReading() { return true; }
    static constexpr bool IsWriting() { return false; }
    static constexpr bool IsRemapping() { return false; }
    static constexpr bool IsBuildingTypeTree() { return false; }
    TransferInstructionFlags GetFlags() const { return m_Options; }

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

    // Bulk copy of bytes; zeros when the range is exceeded.
    void ReadRaw(void* destination, size_t byteCount) { m_Cursor.Read(destination, byteCount); }

    // Typeless data: the count (0 when it exceeds what remains), then the bytes or a skip, then alignment.
    void TransferTypelessSize(uint32_t& byteCount, const char* = nullptr, TransferMetaFlags = kNoTransferFlags);
    void TransferTypelessBytes(uint32_t byteCount, void* destination);

    template<class T> void TransferBasicData(T& data) { m_Cursor.ReadValue(data); }
    void TransferBasicData(bool& data) { uint8_t byte = 0; m_Cursor.ReadValue(byte); data = byte != 0; }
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
        if (m_ActiveResourceImage)
        {
            uint32_t size = 0;
            TransferResourceImageReference(size);
            return;
        }
        size_t count = ReadCount(SerializeTraits<Element>::kMinimumByteSize);
        if constexpr (std::is_same<Container, dynamic_array<uint8_t>>::value)
        {
            if (m_BytesInPlace && ReferInPlace(data, count))
                return;
        }
        StorageFromLoad(data, count);
        if constexpr (SerializeTraits<Element>::kAllowBulkTransfer)
            ResizeForBulkRead(data, count);
        else
            ResizeSerializedContainer(data, count);
        if (data.size() != count)
            return; // out of memory, reported by the memory manager
        if constexpr (SerializeTraits<Element>::kAllowBulkTransfer)
        {
            if (count > 0)
                ReadRaw(&*data.begin(), count * sizeof(Element));
        }
        else
        {
            for (auto& element : data)
                Transfer(element, "data");
        }
    }

    template<class Map> void TransferSTLStyleMap(Map& data)
    {
        typedef std::pair<typename Map::key_type, typename Map::mapped_type> Pair;
        data.clear();
        size_t count = ReadCount(SerializeTraits<Pair>::kMinimumByteSize);
        for (size_t i = 0; i < count; ++i)
        {
            Pair entry;
            Transfer(entry.first, "first");
            Transfer(entry.second, "second");
            data.insert(std::move(entry));
        }
    }

    template<class String> void TransferString(String& data)
    {
        if (m_ActiveResourceImage)
        {
            uint32_t size = 0;
            TransferResourceImageReference(size);
            return;
        }
        size_t count = ReadCount(1);
        ResizeSerializedContainer(data, count);
        if (count > 0 && data.size() == count)
            ReadRaw(&data[0], count);
        Align();
    }

    // Resource images of the serialized file being read ("resG", "res", "resS"); null for none.
    void SetResourceImages(ResourceImage* const images[kResourceImageCount]);
    // Makes an image active for the next array or string, which then reads (size, offset) words.
    void SetActiveResourceImage(ResourceImageGroup group) { m_ActiveResourceImage = &m_ResourceImages[group]; }
    void ClearActiveResourceImage() { m_ActiveResourceImage = nullptr; }
    bool HasActiveResourceImage() const { return m_ActiveResourceImage != nullptr; }
    // Whether the file being read has a streamed image ("resS").
    bool HasStreamedResourceImage() const
    {
        const std::string* path = m_ResourceImages[kResourceImageStreamed].path;
        return path != nullptr && !path->empty();
    }
    // Reads the (size, offset) words of the active image and clears it; the bytes they name, or
    // null (reported) when there is no loaded image or they do not lie within it.
    const uint8_t* TransferResourceImageReference(uint32_t& size);
    // The active image's bytes at [offset, offset + size); null when they do not lie within it.
    const uint8_t* GetResourceImageData(uint32_t offset, uint32_t size);
    // Describes data of the active (streamed) image that its user reads later from that file.
    void GetStreamedResourceInfo(uint32_t offset, uint32_t size, StreamedResource& record) const;

    // Reads an SInt32 count; 0 (and the corruption report) when it cannot fit in what remains.
    size_t ReadCount(size_t minimumBytesPerElement);

    // While on, byte arrays read from a source that is one buffer in memory refer to its bytes
    // where they lie (external arrays) instead of copying them: only for records used and dropped
    // while that source lives, such as packed data unpacked within the read.
    class BytesInPlaceScope
    {
    public:
        explicit BytesInPlaceScope(ReadStreamTransfer& transfer) : m_Transfer(transfer) { transfer.m_BytesInPlace = true; }
        ~BytesInPlaceScope() { m_Transfer.m_BytesInPlace = false; }
        BytesInPlaceScope(const BytesInPlaceScope&) = delete;
        BytesInPlaceScope& operator=(const BytesInPlaceScope&) = delete;

    private:
        ReadStreamTransfer& m_Transfer;
    };

private:
    // A bulk read overwrites every element (a short source reads as zeros), so a dynamic array
    // skips the element-wise initialisation first.
    template<class Container> static void ResizeForBulkRead(Container& data, size_t count) { ResizeSerializedContainer(data, count); }
    template<class T, size_t Alignment> static void ResizeForBulkRead(dynamic_array<T, Alignment>& data, size_t count)
    {
        data.clear();
        data.resize_uninitialized(count);
    }

    // A dynamic array without storage takes its first block from the loading thread's batch of
    // small blocks, when a load has one for its label.
    template<class Container> static void StorageFromLoad(Container&, size_t) {}
    template<class T, size_t Alignment> static void StorageFromLoad(dynamic_array<T, Alignment>& data, size_t count)
    {
        if (Alignment != 16 || count == 0 || data.data() != nullptr || !data.owns_data())
            return;
        if (void* block = ObjectMemoryBatch::TakeSmall(count * sizeof(T), data.get_memory_label()))
            data.adopt_storage(static_cast<T*>(block), count);
    }

    // False (the copy follows) when the source's bytes cannot be used where they lie.
    bool ReferInPlace(dynamic_array<uint8_t>& data, size_t count);

    BlockReadCursor m_Cursor;
    ResourceImageRecord* m_ActiveResourceImage;
    ResourceImageRecord m_ResourceImages[kResourceImageCount];
    TransferInstructionFlags m_Options;
    bool m_BytesInPlace = false;
};
