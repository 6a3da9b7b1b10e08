/*
 * Writes the entries of a downloading stream as separate files in a temporary folder and, at the
 * end, renames that folder into the download cache. Data blocks are expected in rising order,
 * because one entry file is open at a time and it stays open between WriteBlock calls until its
 * last byte is written. Failures are reported through the stream's error, and Publish does nothing
 * once an error is set. While m_TempFolder is not empty the writer owns the folder, and its
 * destructor deletes it.
 */
#include "Runtime/Streaming/WebStreamDiskCacheWriter.h"

#include <algorithm>
#include <vector>

#include "Classes/Platform/SystemInfo.h"
#include "Runtime/Streaming/DownloadCache.h"
#include "Runtime/Streaming/FileStream.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"

const char* const kCacheFileWriteError = "Couldn't write to cache file!";

namespace
{
const char* const kLockFileName = "__lock";
}

WebStreamDiskCacheWriter::WebStreamDiskCacheWriter(const std::string& url, int cacheVersion)
    : m_Url(url), m_CacheVersion(cacheVersion), m_BytesWritten(0)
{
    m_TempFolder = DownloadCacheManagerInstance().ActiveCache().TempFolderPath();
    if (!m_TempFolder.empty())
        m_LockFile.Open(JoinPath(m_TempFolder, kLockFileName), kFileWrite);
}

WebStreamDiskCacheWriter::~WebStreamDiskCacheWriter()
{
    if (!m_TempFolder.empty() && IsDirectory(m_TempFolder))
    {
        // Both files lie inside the folder, so they are closed before it is deleted.
        m_DataFile.Close();
        m_LockFile.Close();
        DeletePathRecursive(m_TempFolder);
    }
}

bool WebStreamDiskCacheWriter::IsValidEntryName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name != "__info" && name != kLockFileName &&
           name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

bool WebStreamDiskCacheWriter::MakeRoom(FileStream& stream, int64_t completeSize)
{
    DownloadCache& cache = DownloadCacheManagerInstance().ActiveCache();
    if (completeSize > cache.GetFreeBytes() && !cache.MakeRoom(completeSize))
    {
        stream.SetError("Not enough space in cache to write file.");
        return false;
    }
    return true;
}

void WebStreamDiskCacheWriter::WriteBlock(FileStream& stream, int64_t position, const uint8_t* data, int64_t length)
{
    int64_t blockEnd = position + length;
    for (const FileStreamEntry& entry : stream.GetEntries())
    {
        // Ranges are half open: an entry that ends exactly at position, or starts exactly at
        // blockEnd, has no bytes in this block.
        if (entry.startOffset >= blockEnd || entry.endOffset <= position)
            continue;
        if (entry.name != m_CurrentFileName)
        {
            // One file at a time: a directory out of offset order is refused rather than written
            // with several files open.
            if (!m_CurrentFileName.empty())
            {
                stream.SetError(kCacheFileWriteError);
                return;
            }
            std::string path = JoinPath(m_TempFolder, entry.name);
            if (!m_DataFile.Open(path, kFileWrite))
            {
                stream.SetError(kCacheFileWriteError);
                continue;
            }
            // Cached downloads can be fetched again: they stay out of backups.
            ExcludeFromBackup(path.c_str());
            m_CurrentFileName = entry.name;
        }
        // For an entry at [100, 300) and a block at [200, 400), from is 200 and to is 300: 100
        // bytes from the start of data go to offset 100 of the file.
        int64_t from = std::max<int64_t>(entry.startOffset, position);
        int64_t to = std::min<int64_t>(entry.endOffset, blockEnd);
        if (!m_DataFile.WriteAt(from - entry.startOffset, data + (from - position), static_cast<size_t>(to - from)))
        {
            stream.SetError(kCacheFileWriteError);
            return;
        }
        m_BytesWritten += to - from;
        // An entry that goes on in the next block keeps its file open and its name in
        // m_CurrentFileName, so the next call continues without reopening it.
        if (to == entry.endOffset)
        {
            m_DataFile.Close();
            m_CurrentFileName.clear();
        }
    }
}

void WebStreamDiskCacheWriter::Publish(FileStream& stream)
{
    if (!stream.GetError().empty())
        return;
    DownloadCache& cache = DownloadCacheManagerInstance().ActiveCache();
    cache.EntryPath("", true);

    std::vector<std::string> names;
    for (const FileStreamEntry& entry : stream.GetEntries())
        names.push_back(entry.name);
    int64_t infoBytes = DownloadCache::TouchEntry(m_TempFolder, names);
    // A size of 0 counts as failure; any other size is added to the total that is registered with
    // the cache.
    if (infoBytes == 0)
    {
        stream.SetError("Couldn't write cache header file.");
        return;
    }
    m_BytesWritten += infoBytes;

    std::string finalPath = cache.EntryPath(cache.EntryFolderName(m_Url, m_CacheVersion), false);
    if (IsDirectory(finalPath) && !DeletePathRecursive(finalPath))
    {
        stream.SetError("Couldn't remove existing cached file.");
        return;
    }
    // The lock file is closed and deleted before the rename, so that it does not end up in the
    // published entry.
    m_DataFile.Close();
    m_LockFile.Close();
    DeletePathRecursive(JoinPath(m_TempFolder, kLockFileName));
    if (!RenamePath(m_TempFolder, finalPath))
    {
        stream.SetError("Couldn't move cache data into place.");
        return;
    }
    // The folder now belongs to the cache; the empty path makes the destructor leave it alone.
    m_TempFolder.clear();
    PrintToConsole("%s cached to %s\n", m_Url.c_str(), finalPath.c_str());
    cache.AddEntry(finalPath, m_BytesWritten);
}
