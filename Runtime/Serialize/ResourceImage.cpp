#include "Runtime/Serialize/ResourceImage.h"

#include <cstdint>
#include <cstring>

#include "Runtime/Serialize/SerializeLog.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/MemoryManager.h"

const char* GetResourceImageExtension(int group)
{
    static const char* const kExtensions[kResourceImageCount] = { "resG", "res", "resS" };
    return group >= 0 && group < kResourceImageCount ? kExtensions[group] : "";
}

ResourceImage::ResourceImage(const std::string& path, bool streamed) : m_Bytes(nullptr), m_ByteCount(0)
{
    if (streamed)
    {
        m_Path = path;
        return;
    }
    size_t length = GetFileLength(path);
    if (length > size_t(INT32_MAX))
    {
        ReportSerializeError("Resource image couldn't be loaded completely");
        return;
    }
    m_ByteCount = static_cast<int32_t>(length);
    if (m_ByteCount > 0)
        m_Bytes = static_cast<uint8_t*>(LabeledAllocAligned(static_cast<size_t>(m_ByteCount), 16, kMemResource, 0, __FILE__, __LINE__));
    if (m_ByteCount > 0 && (m_Bytes == nullptr || !ReadFilePrefix(path, m_Bytes, static_cast<size_t>(m_ByteCount))))
    {
        ReportSerializeError("Resource image couldn't be loaded completely");
        if (m_Bytes != nullptr)
            std::memset(m_Bytes, 0, static_cast<size_t>(m_ByteCount)); // no stale heap bytes behind a short read
    }
    if (m_Bytes == nullptr)
        m_ByteCount = 0;
}

ResourceImage::~ResourceImage()
{
    LabeledFree(m_Bytes, kMemResource);
}

void LoadResourceImages(const std::string& serializedFilePath, ResourceImage* images[kResourceImageCount])
{
    for (int group = 0; group < kResourceImageCount; ++group)
    {
        std::string path = serializedFilePath + "." + GetResourceImageExtension(group);
        images[group] = IsRegularFile(path) ? new ResourceImage(path, group == kResourceImageStreamed) : nullptr;
    }
}
