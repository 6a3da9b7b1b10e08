#include "Runtime/Streaming/DownloadCache.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>

#include "Runtime/Streaming/SHA1Hex.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/File.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/UUID.h"

namespace
{
const char* const kInfoFileName = "__info";
const char* const kLockFileName = "__lock";
const char* const kSharedCacheName = "Shared";
constexpr int64_t kSharedMaximumBytes = INT64_MAX;
constexpr int64_t kExpirationDelay = 12960000; // 150 days
constexpr int kWriteAttempts = 5;
constexpr double kWriteRetrySeconds = 0.2;

DownloadCacheManager* gManager = nullptr;

int64_t Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

// The text's lines, empty ones skipped.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    TempEngineString text;
    if (!ReadFileToString(path, text))
        return {};
    return SplitLines(std::string(text.c_str(), text.size()));
}

// Written in one piece, with a few attempts to open the file.
bool WriteDescription(const std::string& path, const std::string& text)
{
    for (int attempt = 0; attempt < kWriteAttempts; ++attempt)
    {
        if (attempt > 0)
            SleepSeconds(kWriteRetrySeconds);
        FILE* file = OpenCFile(path, kFileWrite);
        if (file == nullptr)
            continue;
        bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        written = std::fclose(file) == 0 && written;
        return written;
    }
    return false;
}

// The time an entry was written; 0 without a description in the entry format.
int64_t ReadEntryInfo(const std::string& folder)
{
    std::vector<std::string> lines = ReadLines(JoinPath(folder, kInfoFileName));
    if (lines.size() < 2 || std::strtoll(lines[0].c_str(), nullptr, 10) >= 0)
        return 0;
    return std::strtoll(lines[1].c_str(), nullptr, 10);
}

int VersionOfEntryFolder(const std::string& path)
{
    std::string name = LastPathComponent(path);
    size_t at = name.rfind('@');
    return at == std::string::npos ? 0 : std::atoi(name.c_str() + at + 1);
}

// Total length of the regular files below the path, without following symbolic links.
int64_t TreeSize(const std::string& path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        return 0;
    if (S_ISREG(info.st_mode))
        return static_cast<int64_t>(info.st_size);
    if (!S_ISDIR(info.st_mode))
        return 0;
    std::set<std::string> children;
    ListDirectory(path, children);
    int64_t size = 0;
    for (const std::string& child : children)
        size += TreeSize(child);
    return size;
}

std::string RealPath(const std::string& path)
{
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : std::string();
}
}

DownloadCache::DownloadCache(const std::string& root, const std::string& name, int64_t maximumBytes)
    : m_Root(root), m_Name(name), m_ExpirationTime(INT32_MAX), m_UsedBytes(0), m_MaximumBytes(maximumBytes),
      m_ExpirationDelay(kExpirationDelay), m_ScanFinished(false)
{
    m_ScanThread.SetName("TarnuDownloadCacheScan");
    std::string cacheFolder = EntryPath("", false);
    if (IsDirectory(cacheFolder))
    {
        m_ExpirationTime = Now() + m_ExpirationDelay;
        WriteCacheInfo();
    }

    m_ExpirationTime = Now() + m_ExpirationDelay;
    // The cache's description (ReadCacheInfo): the expiration time on its first line.
    std::vector<std::string> lines = ReadLines(JoinPath(cacheFolder, kInfoFileName));
    if (!lines.empty())
        m_ExpirationTime = std::strtoll(lines[0].c_str(), nullptr, 10);
    {
        RecursiveMutex::AutoLock lock(m_Mutex);
        m_Index.clear();
        m_UsedBytes = 0;
    }
    // Without its thread the scan runs here: WaitForScan and the size limit rely on it.
    if (!m_ScanThread.Run(ScanThreadEntry, this))
    {
        LogErrorString("The download cache's scan thread could not start: the cache is scanned on this thread");
        Scan();
    }
    CleanDownloadFolders();
}

DownloadCache::~DownloadCache()
{
    m_ScanFinished.store(true);
    m_ScanThread.WaitForExit(true);
}

int DownloadCache::ScanThreadEntry(void* cache)
{
    static_cast<DownloadCache*>(cache)->Scan();
    return 0;
}

void DownloadCache::Scan()
{
    std::set<std::string> folders;
    if (ListDirectory(EntryPath("", false), folders))
    {
        for (const std::string& folder : folders)
        {
            if (m_ScanFinished.load() || m_ScanThread.IsQuitSignaled())
                break;
            if (IsDirectory(folder))
                AddEntry(folder, TreeSize(folder));
        }
    }
    RecursiveMutex::AutoLock lock(m_Mutex);
    WriteCacheInfo();
    m_ScanFinished.store(true);
}

void DownloadCache::WaitForScan()
{
    while (!m_ScanFinished.load())
        SleepSeconds(0.001);
}

void DownloadCache::WriteCacheInfo()
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    unsigned long long oldest = m_Index.empty() ? 0 : static_cast<unsigned long long>(m_Index.front().time);
    std::string text = FormatString("%llu\n%d\n%llu\n", static_cast<unsigned long long>(m_ExpirationTime), 1, oldest);
    WriteDescription(JoinPath(EntryPath("", false), kInfoFileName), text);
}

std::string DownloadCache::TempFolderPath() const
{
    uint8_t bytes[16];
    GenerateUUIDBytes(bytes);
    uint32_t words[4];
    for (int i = 0; i < 4; ++i)
        words[i] = uint32_t(bytes[i * 4]) | (uint32_t(bytes[i * 4 + 1]) << 8) | (uint32_t(bytes[i * 4 + 2]) << 16) | (uint32_t(bytes[i * 4 + 3]) << 24);
    std::string path = JoinPath(JoinPath(m_Root, "Temp"), UUIDToHexString(words));
    return CreateDirectoryRecursive(path) ? path : std::string();
}

std::string DownloadCache::EntryPath(const std::string& entryName, bool create) const
{
    std::string path = JoinPath(m_Root, m_Name);
    if (!entryName.empty())
        path = JoinPath(path, entryName);
    if (create && !CreateDirectoryRecursive(path))
        return std::string();
    return path;
}

std::string DownloadCache::EntryFolderName(const std::string& url, int version) const
{
    // The whole URL names the entry: two files of the same name on different paths or hosts
    // must not share one.
    std::string key = url.substr(0, url.find('?'));
    if (version != 0)
        key += FormatString("@%d", version);
    std::string hex;
    ComputeSHA1Hex(hex, key.data(), key.size());   // the entry's digest (SHA1HexDigest)
    return hex;
}

int64_t DownloadCache::TouchEntry(const std::string& folder, const std::vector<std::string>& fileNames)
{
    std::string text = FormatString("-1\n%lld\n%d\n", static_cast<long long>(Now()), static_cast<int>(fileNames.size()));
    for (const std::string& name : fileNames)
        text += name + "\n";
    return WriteDescription(JoinPath(folder, kInfoFileName), text) ? static_cast<int64_t>(text.size()) : 0;
}

void DownloadCache::AddEntry(const std::string& path, int64_t size)
{
    int64_t time = ReadEntryInfo(path);
    if (time >= 1 && time < Now() - m_ExpirationDelay)
    {
        DeleteEntryFolder(path);
        return;
    }
    RecursiveMutex::AutoLock lock(m_Mutex);
    m_UsedBytes += size;
    DownloadCacheEntry entry = { path, size, VersionOfEntryFolder(path), time };
    auto position = std::upper_bound(m_Index.begin(), m_Index.end(), time,
                                     [](int64_t t, const DownloadCacheEntry& e) { return t < e.time; });
    m_Index.insert(position, entry);
}

bool DownloadCache::MakeRoom(int64_t bytes)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    for (size_t i = 0; i < m_Index.size() && m_MaximumBytes - m_UsedBytes < bytes;)
    {
        const DownloadCacheEntry& entry = m_Index[i];
        bool gone = !IsDirectory(entry.path);
        if (!gone && (IsPathInUse(entry.path) || !DeleteEntryFolder(entry.path)))
        {
            ++i;
            continue;
        }
        m_UsedBytes -= entry.size;
        m_Index.erase(m_Index.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return m_MaximumBytes - m_UsedBytes >= bytes;
}

int64_t DownloadCache::GetUsedBytes()
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_UsedBytes;
}

int64_t DownloadCache::GetFreeBytes()
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_MaximumBytes - m_UsedBytes;
}

std::vector<DownloadCacheEntry> DownloadCache::GetEntries()
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_Index;
}

bool DownloadCache::DeleteEntryFolder(const std::string& path) const
{
    // The folder itself may be a link (removed as a link); its parent must resolve inside the root.
    std::string root = RealPath(ResolvePath(m_Root));
    std::string parent = RealPath(ParentPath(ResolvePath(path)));
    if (root.empty() || parent.empty() || !IsSameOrChildPath(parent, root))
        return false;
    return RemovePathRecursive(JoinPath(parent, LastPathComponent(path))) == 0;
}

void DownloadCache::CleanDownloadFolders() const
{
    std::set<std::string> downloads;
    if (!ListDirectory(JoinPath(m_Root, "Temp"), downloads))
        return;
    for (const std::string& folder : downloads)
    {
        if (IsRegularFile(JoinPath(folder, kLockFileName)) && IsPathInUse(folder))
            continue;
        DeleteEntryFolder(folder);
    }
}

DownloadCacheManager::DownloadCacheManager() : m_Active(new DownloadCache(DownloadCacheRoot(), kSharedCacheName, kSharedMaximumBytes)) {}

DownloadCacheManager::~DownloadCacheManager()
{
    delete m_Active;
}

DownloadCache& DownloadCacheManager::ActiveCache()
{
    return *m_Active;
}

void DownloadCacheManager::SetActiveCache(const std::string& root, int64_t maximumBytes)
{
    delete m_Active;
    m_Active = nullptr;
    m_Active = new DownloadCache(root, kSharedCacheName, maximumBytes);
}

DownloadCacheManager& DownloadCacheManagerInstance()
{
    if (gManager == nullptr)
        gManager = new DownloadCacheManager();
    return *gManager;
}

void ClearDownloadCacheManager()
{
    delete gManager;
    gManager = nullptr;
}

std::string DownloadCacheRoot()
{
    const std::string& documents = DocumentsFolderPath();
    if (documents.empty())
        return std::string();
    return JoinPath(JoinPath(ParentPath(documents), "Library"), "TarnuCache");
}

bool RenamePath(const std::string& from, const std::string& to)
{
    return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}
