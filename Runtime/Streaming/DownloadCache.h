#pragma once
// The asset-bundle download cache: one folder per cached download, named by 40 hex digits, with
// one file per web-stream entry and an "__info" file; downloads in progress live in "Temp..."
// folders holding an open "__lock" file. Only what the disk-cached web streams use is here.

#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Utilities/Mutex.h"

class DownloadCache
{
public:
    DownloadCache(const std::string& root, int64_t sizeLimit);

    const std::string& GetRoot() const { return m_Root; }
    // SHA-1 of the URL's last path component (cut before its first '?'), then the version in
    // decimal when it is not 0, as 40 lower-case hex digits.
    std::string EntryFolderName(const std::string& url, int version) const;
    // The root joined with the name; with create the folder is made (with parents), and the
    // result is empty when that fails.
    std::string EntryPath(const std::string& name, bool create) const;
    // Deletes recorded entries not in use, oldest first, until `bytes` more fit; whether they fit.
    bool MakeRoom(int64_t bytes);
    // Records a published entry folder; an entry older than the expiration delay is deleted.
    void AddEntry(const std::string& path, int64_t size);
    // "Temp" and 32 hex digits of a fresh UUID under the root, created; empty on failure.
    std::string TempFolderPath() const;

    // Writes "__info" (time stamp, file count, one name a line) into the folder; the bytes
    // written, 0 when the file cannot be written fully.
    static int64_t TouchEntry(const std::string& folder, const std::vector<std::string>& fileNames);

    // Read directly by the disk-cached streams: free space is the limit minus the bytes in use.
    int64_t m_SizeLimit;
    int64_t m_BytesInUse;

private:
    struct Entry
    {
        std::string path;
        int64_t size;
        int64_t time;
    };

    std::string m_Root;
    int64_t m_ExpirationDelay; // seconds
    std::vector<Entry> m_Entries;
    RecursiveMutex m_Mutex;
};

class DownloadCacheManager
{
public:
    DownloadCacheManager();
    ~DownloadCacheManager();

    // The "Shared" cache under the application's Caches folder unless replaced.
    DownloadCache& ActiveCache();
    // Replaces the active cache (tests use a temporary root).
    void SetActiveCache(const std::string& root, int64_t sizeLimit);

private:
    DownloadCache* m_Active;
};

// Created on first use.
DownloadCacheManager& DownloadCacheManagerInstance();

// Renames (moves) a file or folder; true on success.
bool RenamePath(const std::string& oldPath, const std::string& newPath);
