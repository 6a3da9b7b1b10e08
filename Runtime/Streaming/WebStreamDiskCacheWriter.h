#pragma once
// What the two disk-cached web streams share: the temporary folder with its "__lock" file, the
// writing of every directory entry into a file of its own, one file open at a time, and the
// publishing of the folder into the download cache once the download ended without error.
// Entry names become file names: names that are paths, dot names or the cache's own "__info"
// and "__lock" are refused, so nothing is written outside the entry folder.

#include <cstdint>
#include <string>

#include "Runtime/Utilities/File.h"

class FileStream;

class WebStreamDiskCacheWriter
{
public:
    WebStreamDiskCacheWriter(const std::string& url, int cacheVersion);
    // Removes the temporary folder of a download that was not published.
    ~WebStreamDiskCacheWriter();
    WebStreamDiskCacheWriter(const WebStreamDiskCacheWriter&) = delete;
    WebStreamDiskCacheWriter& operator=(const WebStreamDiskCacheWriter&) = delete;

    static bool IsValidEntryName(const std::string& name);
    // Asks the cache for room when the data exceeds its free space; false with the error set.
    bool MakeRoom(FileStream& stream, int64_t completeSize);
    // Writes the parts of the stream's entries that lie in [position, position + length).
    void WriteBlock(FileStream& stream, int64_t position, const uint8_t* data, int64_t length);
    // Information file, old entry replaced, folder moved into the cache and registered.
    void Publish(FileStream& stream);

    const std::string& GetTempFolder() const { return m_TempFolder; }

private:
    StdioFile m_DataFile;
    StdioFile m_LockFile;
    std::string m_CurrentFileName;
    std::string m_TempFolder;
    std::string m_Url;
    int m_CacheVersion;
    int64_t m_BytesWritten;
};

extern const char* const kCacheFileWriteError; // "Couldn't write to cache file!"
