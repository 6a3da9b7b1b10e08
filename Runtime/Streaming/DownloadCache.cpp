#include "Runtime/Streaming/DownloadCache.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Runtime/Streaming/SHA1Hex.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/File.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/FormatString.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/UUID.h"

namespace
{
const int64_t kDefaultSizeLimit = int64_t(1) << 30;
const int64_t kDefaultExpirationDelay = int64_t(150) * 24 * 60 * 60;
const char* const kInfoFileName = "__info";

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// The time stamp on the first line of an entry's "__info"; -1 when it cannot be read.
int64_t ReadEntryTime(const std::string& folder)
{
    FILE* file = OpenCFile(JoinPath(folder, kInfoFileName), kFileRead);
    if (file == nullptr)
        return -1;
    long long time = -1;
    if (std::fscanf(file, "%lld", &time) != 1)
        time = -1;
    std::fclose(file);
    return time;
}
}

DownloadCache::DownloadCache(const std::string& root, int64_t sizeLimit)
    : m_SizeLimit(sizeLimit), m_BytesInUse(0), m_Root(root), m_ExpirationDelay(kDefaultExpirationDelay)
{
}

std::string DownloadCache::EntryFolderName(const std::string& url, int version) const
{
    std::string name = LastPathComponent(url.substr(0, url.find('?')));
    if (version != 0)
        name += FormatString("%d", version);
    std::string hex;
    ComputeSHA1Hex(hex, name.data(), name.size());
    return hex;
}

std::string DownloadCache::EntryPath(const std::string& name, bool create) const
{
    std::string path = JoinPath(m_Root, name);
    if (create && !CreateDirectoryRecursive(path))
        return std::string();
    return path;
}

bool DownloadCache::MakeRoom(int64_t bytes)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    std::stable_sort(m_Entries.begin(), m_Entries.end(), [](const Entry& a, const Entry& b) { return a.time < b.time; });
    for (size_t i = 0; i < m_Entries.size() && m_BytesInUse + bytes > m_SizeLimit;)
    {
        if (IsPathInUse(m_Entries[i].path) || !DeletePathRecursive(m_Entries[i].path))
        {
            ++i;
            continue;
        }
        m_BytesInUse -= m_Entries[i].size;
        m_Entries.erase(m_Entries.begin() + i);
    }
    return m_BytesInUse + bytes <= m_SizeLimit;
}

void DownloadCache::AddEntry(const std::string& path, int64_t size)
{
    int64_t time = ReadEntryTime(path);
    if (time < 0 || Now() - time > m_ExpirationDelay)
    {
        DeletePathRecursive(path);
        return;
    }
    RecursiveMutex::AutoLock lock(m_Mutex);
    for (size_t i = 0; i < m_Entries.size(); ++i)
        if (m_Entries[i].path == path)
        {
            m_BytesInUse -= m_Entries[i].size;
            m_Entries.erase(m_Entries.begin() + i);
            break;
        }
    m_BytesInUse += size;
    m_Entries.push_back(Entry{path, size, time});
}

std::string DownloadCache::TempFolderPath() const
{
    uint8_t bytes[16];
    GenerateUUIDBytes(bytes);
    uint32_t words[4];
    for (int i = 0; i < 4; ++i)
        words[i] = uint32_t(bytes[i * 4]) | (uint32_t(bytes[i * 4 + 1]) << 8) | (uint32_t(bytes[i * 4 + 2]) << 16) |
                   (uint32_t(bytes[i * 4 + 3]) << 24);
    std::string path = JoinPath(m_Root, "Temp" + UUIDToHexString(words));
    if (!CreateDirectoryRecursive(path))
        return std::string();
    return path;
}

int64_t DownloadCache::TouchEntry(const std::string& folder, const std::vector<std::string>& fileNames)
{
    std::string text = FormatString("%lld\n%d\n", static_cast<long long>(Now()), int(fileNames.size()));
    for (const std::string& name : fileNames)
        text += name + "\n";
    if (!WriteBufferToFile(text.data(), text.size(), JoinPath(folder, kInfoFileName)))
        return 0;
    return static_cast<int64_t>(text.size());
}

DownloadCacheManager::DownloadCacheManager() : m_Active(nullptr) {}

DownloadCacheManager::~DownloadCacheManager() { delete m_Active; }

DownloadCache& DownloadCacheManager::ActiveCache()
{
    if (m_Active == nullptr)
        m_Active = new DownloadCache(JoinPath(CachesFolderPath(), "Shared"), kDefaultSizeLimit);
    return *m_Active;
}

void DownloadCacheManager::SetActiveCache(const std::string& root, int64_t sizeLimit)
{
    delete m_Active;
    m_Active = new DownloadCache(root, sizeLimit);
}

DownloadCacheManager& DownloadCacheManagerInstance()
{
    static DownloadCacheManager* manager = new DownloadCacheManager();
    return *manager;
}

bool RenamePath(const std::string& oldPath, const std::string& newPath)
{
    return std::rename(ResolvePath(oldPath).c_str(), ResolvePath(newPath).c_str()) == 0;
}
