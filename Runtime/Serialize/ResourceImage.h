#pragma once
// Companion files of a serialized file that hold bulk data of its objects: "resG" and "res" are
// loaded whole, "resS" is streamed (only its path is kept). Objects refer into them by
// (size, offset) pairs.

#include <cstdint>
#include <string>

enum ResourceImageGroup
{
    kResourceImageGPU = 0,      // "resG"
    kResourceImageMemory = 1,   // "res"
    kResourceImageStreamed = 2, // "resS"
    kResourceImageCount = 3
};

// The companion file extension of each group, in group order.
const char* GetResourceImageExtension(int group);

// What a read transfer keeps of an image: loaded bytes, their count, the streamed file's path
// (the image's own, null without an image; a transfer lives within its file's images).
struct ResourceImageRecord
{
    const uint8_t* bytes = nullptr;
    int32_t byteCount = 0;
    const std::string* path = nullptr;
};

// Data read later from a streamed image by its user (streamed audio).
struct StreamedResource
{
    uint32_t offset = 0;
    uint32_t size = 0;
    std::string path;
};

class ResourceImage
{
public:
    // A streamed image records the path; otherwise the whole file is read under label "Resource".
    ResourceImage(const std::string& path, bool streamed);
    ~ResourceImage();
    ResourceImage(const ResourceImage&) = delete;
    ResourceImage& operator=(const ResourceImage&) = delete;

    const uint8_t* GetBytes() const { return m_Bytes; }
    int32_t GetByteCount() const { return m_ByteCount; }
    const std::string& GetPath() const { return m_Path; }
    // Inline: every object read of a file takes its images' records.
    ResourceImageRecord GetRecord() const { return ResourceImageRecord{ m_Bytes, m_ByteCount, &m_Path }; }

private:
    uint8_t* m_Bytes;
    int32_t m_ByteCount;
    std::string m_Path;
};

// Creates the images that exist beside the serialized file at `serializedFilePath` (path + "." +
// extension, in group order); null where a companion file does not exist.
void LoadResourceImages(const std::string& serializedFilePath, ResourceImage* images[kResourceImageCount]);
