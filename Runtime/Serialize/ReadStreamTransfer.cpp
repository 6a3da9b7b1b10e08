/*
 * Holds the reader's non-template half: counts, typeless blocks and resource image references.
 * ReadCount vets a count before storage is sized by it, so a corrupt one becomes zero instead of a
 * huge allocation. SetResourceImages fills the records, the caller makes one active, and
 * TransferResourceImageReference turns the stream's two words into a pointer.
 */
#include "Runtime/Serialize/ReadStreamTransfer.h"

#include "Runtime/Serialize/CacheReaderBase.h"
#include "Runtime/Serialize/SerializeLog.h"

size_t ReadStreamTransfer::ReadCount(size_t minimumBytesPerElement)
{
    int32_t count = 0;
    TransferSInt32(count);
    if (count == 0)
        return 0;
    // A negative count is read as the huge unsigned value it encodes, so it is reported too.
    size_t needed = static_cast<size_t>(static_cast<uint32_t>(count)) * minimumBytesPerElement;
    // With 39 bytes left, a count of 10 at 4 bytes each needs 40 and yields 0. Elements larger
    // than the minimum can still run out later.
    if (needed > m_Cursor.RemainingInRange())
    {
        // Reports the corruption with the position the count claims and yields zeros from now on.
        m_Cursor.CheckRange(m_Cursor.Position(), needed);
        return 0;
    }
    return static_cast<size_t>(count);
}

void ReadStreamTransfer::TransferTypelessSize(uint32_t& byteCount, const char*, TransferMetaFlags)
{
    byteCount = static_cast<uint32_t>(ReadCount(1));
}

void ReadStreamTransfer::TransferTypelessBytes(uint32_t byteCount, void* destination)
{
    // Skipping advances past the unwanted bytes, so the next field is read from its own position.
    if (destination != nullptr)
        m_Cursor.Read(destination, byteCount);
    else
        m_Cursor.Skip(byteCount);
    Align();
}

void ReadStreamTransfer::SetResourceImages(ResourceImage* const images[kResourceImageCount])
{
    for (int i = 0; i < kResourceImageCount; ++i)
        m_ResourceImages[i] = images[i] ? images[i]->GetRecord() : ResourceImageRecord();
    // The pointer aims into m_ResourceImages, so a choice made for the previous records must not
    // outlast them.
    m_ActiveResourceImage = nullptr;
}

const uint8_t* ReadStreamTransfer::TransferResourceImageReference(uint32_t& size)
{
    uint32_t offset = 0;
    TransferUInt32(size);
    TransferUInt32(offset);
    const uint8_t* data = GetResourceImageData(offset, size);
    m_ActiveResourceImage = nullptr;
    return data;
}

const uint8_t* ReadStreamTransfer::GetResourceImageData(uint32_t offset, uint32_t size)
{
    const ResourceImageRecord* image = m_ActiveResourceImage;
    // The sum is 64-bit: in 32 bits, offset 0xFFFFFFFF plus size 2 would wrap to 1 and pass.
    if (image == nullptr || image->bytes == nullptr || image->byteCount < 0 ||
        static_cast<uint64_t>(offset) + size > static_cast<uint64_t>(image->byteCount))
    {
        CacheReaderBase* reader = m_Cursor.GetReader();
        ReportSerializeError("Resource image for '" + (reader ? reader->GetSourceName() : std::string()) + "' couldn't be loaded!");
        return nullptr;
    }
    return image->bytes + offset;
}

void ReadStreamTransfer::GetStreamedResourceInfo(uint32_t offset, uint32_t size, StreamedResource& record) const
{
    record.offset = offset;
    record.size = size;
    record.path = m_ActiveResourceImage != nullptr && m_ActiveResourceImage->path != nullptr ? *m_ActiveResourceImage->path : std::string();
}

bool ReadStreamTransfer::ReferInPlace(dynamic_array<uint8_t>& data, size_t count)
{
    const uint8_t* bytes = m_Cursor.ReadInPlace(count);
    if (bytes == nullptr)
        return false;
    data.clear();
    // The array now aliases the source, so writing through it would change the source's bytes.
    data.assign_external(const_cast<uint8_t*>(bytes), const_cast<uint8_t*>(bytes) + count);
    return true;
}
