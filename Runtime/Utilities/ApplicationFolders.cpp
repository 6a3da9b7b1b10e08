#include "Runtime/Utilities/ApplicationFolders.h"

#include <unistd.h>

#include <cstdlib>

#include "Runtime/Utilities/CommandLine.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/PathUtilities.h"

namespace
{
std::string EnvironmentValue(const char* name)
{
    const char* value = getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

// An XDG base directory: the variable when it holds an absolute path, else home + fallback.
std::string XdgFolder(const char* variable, const char* homeFallback)
{
    std::string value = EnvironmentValue(variable);
    if (IsAbsolutePath(value))
        return value;
    std::string home = EnvironmentValue("HOME");
    return home.empty() ? std::string() : JoinPath(home, homeFallback);
}

std::string CreatedOrEmpty(const std::string& folder)
{
    if (folder.empty() || !CreateDirectoryRecursive(folder))
        return std::string();
    return folder;
}

// The data folder given by the command line or the environment; empty when none is.
const std::string& ConfiguredDataFolder()
{
    static const std::string s_Folder = [] {
        const char* option = GetCommandLineOption("data");
        std::string folder = option != nullptr ? std::string(option) : EnvironmentValue("TARNU_DATA_FOLDER");
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        return folder;
    }();
    return s_Folder;
}
}

std::string ApplicationBundlePath()
{
    // Read once; the static's construction is thread-safe.
    static const std::string s_Path = [] {
        char buffer[4096];
        ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
        if (length <= 0)
            return std::string();
        return ParentPath(std::string(buffer, static_cast<size_t>(length)));
    }();
    return s_Path;
}

const std::string& BundleFolderPath()
{
    static const std::string s_Folder = [] {
        const std::string& data = ConfiguredDataFolder();
        return data.empty() ? ApplicationBundlePath() : ParentPath(data);
    }();
    return s_Folder;
}

const std::string& DocumentsFolderPath()
{
    static const std::string s_Folder = [] {
        std::string data = XdgFolder("XDG_DATA_HOME", ".local/share");
        return data.empty() ? data : JoinPath(data, "tarnu/Documents");
    }();
    return s_Folder;
}

const std::string& LibraryFolderPath()
{
    static const std::string s_Folder = [] {
        std::string data = XdgFolder("XDG_DATA_HOME", ".local/share");
        return data.empty() ? data : JoinPath(data, "tarnu/Library");
    }();
    return s_Folder;
}

const std::string& CachesFolderPath()
{
    static const std::string s_Folder = [] {
        std::string cache = XdgFolder("XDG_CACHE_HOME", ".cache");
        return cache.empty() ? cache : JoinPath(cache, "tarnu");
    }();
    return s_Folder;
}

std::string GetDataPath()
{
    const std::string& data = ConfiguredDataFolder();
    return data.empty() ? JoinPath(BundleFolderPath(), "Data") : data;
}

std::string GetStreamingAssetsPath()
{
    return JoinPath(GetDataPath(), "Raw");
}

std::string GetPersistentDataPath()
{
    return CreatedOrEmpty(DocumentsFolderPath());
}

std::string GetTemporaryCachePath()
{
    return CreatedOrEmpty(CachesFolderPath());
}
