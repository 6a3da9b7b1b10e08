#pragma once
// The download cache: downloaded data (disk-cached web streams) kept on disk so that a later
// request for the same file and version is served from disk. Layout under the root
// (<Library>/TarnuCache): "Shared/__info" (expiration time, format, oldest entry time), one folder
// per entry "Shared/<40 hex digits>" with the entry's files and its own "__info" (marker -1, time
// written, file count, file names), and download folders "Temp/<32 hex digits>" holding an open
// "__lock" while they run. A scan thread indexes the entries once after start-up, deleting the
// expired ones; space is made by deleting the oldest entries not in use. The used bytes and the
// index are guarded by the cache's recursive mutex.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/Thread.h"

struct DownloadCacheEntry
{
    std::string path;
    int64_t size;
    int version; // the number after the last "@" of the folder name, else 0
    int64_t time;  // seconds since 1970 from the entry's "__info"; 0 when it has none
};

class DownloadCache
{
public:
    // Opens the cache "name" under the root: reads or renews its description and starts the scan.
    DownloadCache(const std::string& root, const std::string& name, int64_t maximumBytes);
    // Stops a running scan and waits for it.
    ~DownloadCache();
    DownloadCache(const DownloadCache&) = delete;
    DownloadCache& operator=(const DownloadCache&) = delete;

    // A new download folder, created with its parents; empty when it cannot be created.
    std::string TempFolderPath() const;
    // root / name / entry; with create the folder is made (empty on failure). An empty entry
    // name gives the cache folder itself.
    std::string EntryPath(const std::string& entryName, bool create) const;
    // SHA-1 (40 lower-case hex digits) of the URL without its query, with "@<version>" appended
    // for a version other than 0.
    std::string EntryFolderName(const std::string& url, int version) const;
    // Writes the entry description into the folder with the current time; the bytes written, 0
    // when the file cannot be written.
    static int64_t TouchEntry(const std::string& folder, const std::vector<std::string>& fileNames);
    // Indexes an entry folder; an entry older than the expiration delay is deleted instead.
    void AddEntry(const std::string& path, int64_t size);
    // Deletes the oldest entries not in use until `bytes` fit; whether they fit.
    bool MakeRoom(int64_t bytes);

    int64_t GetUsedBytes();
    int64_t GetMaximumBytes() const { return m_MaximumBytes; }
    // Maximum minus used.
    int64_t GetFreeBytes();
    int64_t GetExpirationTime() const { return m_ExpirationTime; }
    // Waits until the start-up scan has ended.
    void WaitForScan();
    // A copy of the index, oldest first.
    std::vector<DownloadCacheEntry> GetEntries();

    const std::string& GetRoot() const { return m_Root; }

private:
    static int ScanThreadEntry(void* cache);
    void Scan();
    void WriteCacheInfo();
    // Removes the folder when it lies inside the root, never following symbolic links.
    bool DeleteEntryFolder(const std::string& path) const;
    // Deletes abandoned download folders under root / "Temp".
    void CleanDownloadFolders() const;

    std::string m_Root;
    std::string m_Name;
    int64_t m_ExpirationTime;
    int64_t m_UsedBytes;
    int64_t m_MaximumBytes;
    int64_t m_ExpirationDelay;
    Thread m_ScanThread;
    RecursiveMutex m_Mutex;
    std::atomic<bool> m_ScanFinished;
    std::vector<DownloadCacheEntry> m_Index;
};

class DownloadCacheManager
{
public:
    DownloadCacheManager();
    ~DownloadCacheManager();

    // The "Shared" cache.
    DownloadCache& ActiveCache();
    // Replaces the active cache by the "Shared" cache under another root (tests).
    void SetActiveCache(const std::string& root, int64_t maximumBytes);

private:
    DownloadCache* m_Active;
};

// Created on first use, with the "Shared" cache under the application's Library folder.
DownloadCacheManager& DownloadCacheManagerInstance();
// Deletes the manager and its cache.
void ClearDownloadCacheManager();

// <Library>/TarnuCache; the Library folder is the sibling of the Documents folder.
std::string DownloadCacheRoot();
// Renames (moves) a file or folder with the C library's rename; true on success.
bool RenamePath(const std::string& from, const std::string& to);
