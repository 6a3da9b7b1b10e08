#pragma once
// Whole-file reads and writes and directory operations. Every path goes through ResolvePath
// except RemovePathRecursive, which takes its path as given.

#include <cstddef>
#include <set>
#include <string>

#include "Runtime/Utilities/EngineString.h"

// The first size bytes of a regular file; false when there is none or it is shorter.
bool ReadFilePrefix(const std::string& path, void* buffer, size_t size);
// The whole of a regular file; false (and the text emptied) when the path is no regular file, or
// the file cannot be opened, held in a string or fully read.
bool ReadFileToString(const std::string& path, TempEngineString& text);
// Creates or truncates the file and writes the bytes.
bool WriteBufferToFile(const void* buffer, size_t size, const std::string& path);
// 0 when the path is no regular file or cannot be opened.
size_t GetFileLength(const std::string& path);

bool IsRegularFile(const std::string& path);
bool IsDirectory(const std::string& path);
// A regular file that another descriptor holds an exclusive lock on (or that cannot be opened),
// or a directory holding such a file at any depth.
bool IsPathInUse(const std::string& path);

// Inserts JoinPath(path, name) for every entry that is not ".", ".." or ignored.
bool ListDirectory(const std::string& path, std::set<std::string>& entries);
// Empty, hidden ('.'), "cvs" (any case), a backup ('~') or a "*.tmp" (any case) name.
bool IsIgnoredDirectoryEntry(const char* name, size_t length);

// False when a regular file has the path; true when the directory exists or was made.
bool CreateDirectoryIfMissing(const std::string& path);
// Creates the missing parents first.
bool CreateDirectoryRecursive(const std::string& path);
// Removes a file or a whole tree, depth first; 0 on success, else the errno of the first failure.
int RemovePathRecursive(const std::string& path);
bool DeletePathRecursive(const std::string& path);
