#include "Runtime/Utilities/FileUtilities.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "Runtime/Utilities/File.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
// Closes the stream on every path out.
struct ScopedCFile
{
    explicit ScopedCFile(FILE* f) : file(f) {}
    ~ScopedCFile()
    {
        if (file != nullptr)
            fclose(file);
    }
    FILE* file;
};

// The first length characters of a equal b, ignoring ASCII case.
bool EqualsIgnoringCase(const char* a, const char* b, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        if (AsciiToLower(a[i]) != AsciiToLower(b[i]))
            return false;
    return true;
}

// Opens a regular file for reading and gives its length; null for anything else: a folder opens
// and seeks to a length no string can hold, and opening a pipe could block.
FILE* OpenRegularFile(const std::string& path, int64_t& length)
{
    int descriptor = open(ResolvePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat info;
    FILE* file = fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) ? fdopen(descriptor, "rb") : nullptr;
    if (file == nullptr)
    {
        close(descriptor);
        return nullptr;
    }
    length = static_cast<int64_t>(info.st_size);
    return file;
}

bool StatPath(const std::string& resolved, struct stat& info)
{
    return stat(resolved.c_str(), &info) == 0;
}

// The entry names of a directory, "." and ".." left out; false when it cannot be opened.
bool ReadDirectoryNames(const std::string& resolved, std::set<std::string>& names)
{
    DIR* directory = opendir(resolved.c_str());
    if (directory == nullptr)
        return false;
    while (dirent* entry = readdir(directory))
    {
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
            names.insert(entry->d_name);
    }
    closedir(directory);
    return true;
}

bool IsRegularFileResolved(const std::string& resolved)
{
    struct stat info;
    return StatPath(resolved, info) && S_ISREG(info.st_mode);
}

bool IsDirectoryResolved(const std::string& resolved)
{
    struct stat info;
    return StatPath(resolved, info) && S_ISDIR(info.st_mode);
}

bool IsResolvedPathInUse(const std::string& resolved)
{
    if (IsRegularFileResolved(resolved))
    {
        int descriptor = open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
        {
            LogErrorString("Failed to open file at path: " + resolved);
            return true;
        }
        bool locked = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
        if (!locked)
            flock(descriptor, LOCK_UN);
        close(descriptor);
        return locked;
    }
    if (IsDirectoryResolved(resolved))
    {
        std::set<std::string> names;
        ReadDirectoryNames(resolved, names);
        for (const std::string& name : names)
            if (IsResolvedPathInUse(JoinPath(resolved, name)))
                return true;
    }
    return false;
}

bool CreateDirectoryIfMissingResolved(const std::string& resolved)
{
    if (IsRegularFileResolved(resolved))
        return false;
    if (IsDirectoryResolved(resolved))
        return true;
    return mkdir(resolved.c_str(), 0755) == 0 || (errno == EEXIST && IsDirectoryResolved(resolved));
}

bool CreateDirectoryRecursiveResolved(const std::string& resolved)
{
    std::string parent = ParentPath(resolved);
    if (parent.empty() && IsAbsolutePath(resolved))
        parent = "/";
    if (!IsDirectoryResolved(parent))
    {
        if (resolved.find('/') == std::string::npos || parent.empty() || parent == resolved)
            return false;
        if (!CreateDirectoryRecursiveResolved(parent))
            return false;
    }
    if (IsDirectoryResolved(resolved))
        return true;
    if (IsRegularFileResolved(resolved))
        return false;
    return CreateDirectoryIfMissingResolved(resolved);
}
}

bool ReadFilePrefix(const std::string& path, void* buffer, size_t size)
{
    int64_t length = 0;
    ScopedCFile file(OpenRegularFile(path, length));
    return file.file != nullptr && fread(buffer, 1, size, file.file) == size;
}

bool ReadFileToString(const std::string& path, TempEngineString& text)
{
    text.clear();
    int64_t length = 0;
    ScopedCFile file(OpenRegularFile(path, length));
    if (file.file == nullptr || static_cast<uint64_t>(length) > text.max_size())
        return false;
    text.resize(static_cast<size_t>(length));
    if (length > 0 && fread(&text[0], 1, text.size(), file.file) != text.size())
    {
        text.clear();
        return false;
    }
    return true;
}

bool WriteBufferToFile(const void* buffer, size_t size, const std::string& path)
{
    StdioFile file;
    if (!file.Open(path, kFileWrite))
        return false;
    bool written = file.Write(buffer, size);
    file.Close();
    return written;
}

size_t GetFileLength(const std::string& path)
{
    int64_t length = 0;
    ScopedCFile file(OpenRegularFile(path, length));
    return file.file != nullptr ? static_cast<size_t>(length) : 0;
}

bool IsRegularFile(const std::string& path)
{
    return IsRegularFileResolved(ResolvePath(path));
}

bool IsDirectory(const std::string& path)
{
    return IsDirectoryResolved(ResolvePath(path));
}

bool IsPathInUse(const std::string& path)
{
    return IsResolvedPathInUse(ResolvePath(path));
}

bool ListDirectory(const std::string& path, std::set<std::string>& entries)
{
    std::set<std::string> names;
    if (!ReadDirectoryNames(ResolvePath(path), names))
        return false;
    for (const std::string& name : names)
        if (!IsIgnoredDirectoryEntry(name.c_str(), name.size()))
            entries.insert(JoinPath(path, name));
    return true;
}

bool IsIgnoredDirectoryEntry(const char* name, size_t length)
{
    if (length == 0 || name[0] == '.' || name[length - 1] == '~')
        return true;
    if (length == 3 && EqualsIgnoringCase(name, "cvs", 3))
        return true;
    return length >= 4 && EqualsIgnoringCase(name + length - 4, ".tmp", 4);
}

bool CreateDirectoryIfMissing(const std::string& path)
{
    return CreateDirectoryIfMissingResolved(ResolvePath(path));
}

bool CreateDirectoryRecursive(const std::string& path)
{
    return CreateDirectoryRecursiveResolved(ResolvePath(path));
}

int RemovePathRecursive(const std::string& path)
{
    struct stat info;
    if (lstat(path.c_str(), &info) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode))
        return unlink(path.c_str()) == 0 ? 0 : errno;
    std::set<std::string> names;
    if (!ReadDirectoryNames(path, names))
        return errno;
    for (const std::string& name : names)
        if (int error = RemovePathRecursive(JoinPath(path, name)))
            return error;
    return rmdir(path.c_str()) == 0 ? 0 : errno;
}

bool DeletePathRecursive(const std::string& path)
{
    return RemovePathRecursive(ResolvePath(path)) == 0;
}
