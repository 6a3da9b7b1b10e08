/*
 * Works on path text alone, without asking the file system whether anything exists. ResolvePath
 * joins relative paths to one process-wide working folder, which is empty until set and then
 * leaves them unchanged.
 */
#include "Runtime/Utilities/PathUtilities.h"

#include "Runtime/Utilities/StringUtilities.h"

namespace
{
std::string& WorkingFolder()
{
    // Created on first use and not deleted, so it stays usable while other statics are destroyed.
    static std::string* s_WorkingFolder = new std::string();
    return *s_WorkingFolder;
}
}

bool IsAbsolutePath(const std::string& path)
{
    return !path.empty() && path[0] == '/';
}

std::string ResolvePath(const std::string& path)
{
    if (IsAbsolutePath(path))
        return path;
    return JoinPath(WorkingFolder(), path);
}

const std::string& GetWorkingFolder()
{
    return WorkingFolder();
}

void SetWorkingFolder(const std::string& path)
{
    WorkingFolder() = path;
}

void ClearWorkingFolder()
{
    WorkingFolder().clear();
}

std::string JoinPath(const std::string& a, const std::string& b)
{
    if (b.empty())
        return a;
    if (a.empty())
        return b;
    bool aSlash = a.back() == '/';
    bool bSlash = b.front() == '/';
    if (aSlash && bSlash)
        return a + b.substr(1);
    if (aSlash || bSlash)
        return a + b;
    return a + "/" + b;
}

std::string AddFileExtension(const std::string& path, const std::string& extension)
{
    if (extension.empty())
        return path;
    return path + "." + extension;
}

std::string FileExtensionOf(const std::string& path)
{
    std::string component = LastPathComponent(path);
    // "a.b/c.tar.gz" gives "gz"; "name." gives an empty extension.
    size_t dot = component.rfind('.');
    return dot == std::string::npos ? std::string() : component.substr(dot + 1);
}

std::string StripFileExtension(const std::string& path)
{
    size_t dot = path.rfind('.');
    size_t slash = path.rfind('/');
    // In "a.b/c" the dot at 1 lies before the slash at 3 and belongs to a folder, so the path is
    // returned whole.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path;
    return path.substr(0, dot);
}

std::string ParentPath(const std::string& path)
{
    size_t slash = path.rfind('/');
    // "a/b/" gives "a/b", and "/a" gives an empty text.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string LastPathComponent(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsSameOrChildPath(const std::string& path, const std::string& folder)
{
    if (folder.empty())
        return true;
    if (path.size() < folder.size())
        return false;
    for (size_t i = 0; i < folder.size(); ++i)
        if (AsciiToLower(path[i]) != AsciiToLower(folder[i]))
            return false;
    // The next character must be a slash, or "data2/x" would count as inside "data". The folder is
    // therefore given without a trailing slash.
    return path.size() == folder.size() || path[folder.size()] == '/';
}
