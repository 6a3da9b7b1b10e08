#pragma once
// Path text operations ('/' separated) and the working folder that relative paths resolve against.

#include <string>

bool IsAbsolutePath(const std::string& path);
// An absolute path unchanged, else JoinPath(working folder, path).
std::string ResolvePath(const std::string& path);

const std::string& GetWorkingFolder();
void SetWorkingFolder(const std::string& path);
void ClearWorkingFolder();

// a and b with exactly one '/' between them; a when b is empty, b when a is empty.
std::string JoinPath(const std::string& a, const std::string& b);
// path + "." + extension, or the path alone when the extension is empty.
std::string AddFileExtension(const std::string& path, const std::string& extension);
// The text after the last '.' of the last path component; empty when it has none.
std::string FileExtensionOf(const std::string& path);
// The path without its last extension (only a '.' after the last '/' counts).
std::string StripFileExtension(const std::string& path);
// The text before the last '/'; empty when there is none.
std::string ParentPath(const std::string& path);
// The text after the last '/'; the whole text when there is none.
std::string LastPathComponent(const std::string& path);
// Paths are already native on this platform.
inline void ToNativePathInPlace(std::string&) {}
// The path equals the folder or lies below it; the folder's characters match ignoring ASCII case.
// An empty folder contains every path.
bool IsSameOrChildPath(const std::string& path, const std::string& folder);
