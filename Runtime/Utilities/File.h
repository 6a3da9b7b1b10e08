#pragma once
// File access over stdio: OpenCFile and StdioFile, a file with positioned reads and writes that
// caches its stream offset to avoid redundant seeks. Every path goes through ResolvePath.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

enum FileAccessMode
{
    kFileRead = 0,   // "rb"
    kFileWrite = 1,  // "wb"
    kFileUpdate = 2, // "r+b"
    kFileAppend = 3  // "ab"
};

enum FileOpenFlags
{
    kFileOpenSilently = 1, // no message on failure
    kFileOpenRetry = 2     // up to 5 attempts, 0.2 seconds apart
};

// fopen of the resolved path; an unknown mode opens nothing.
FILE* OpenCFile(const std::string& path, int accessMode);

class StdioFile
{
public:
    StdioFile();
    // Closes a file still open.
    ~StdioFile();
    StdioFile(const StdioFile&) = delete;
    StdioFile& operator=(const StdioFile&) = delete;

    // Closes a stream still open, then opens the path. Logs "Failed to open file at path: ..."
    // unless kFileOpenSilently is given.
    bool Open(const std::string& path, int accessMode, int flags = 0);
    bool Close();
    bool IsOpen() const { return m_File != nullptr; }

    // At the current position; false on a short write.
    bool Write(const void* data, size_t size);
    // The bytes read (fewer at the end of the file); 0 and position -1 on a seek or read error.
    size_t ReadAt(int64_t offset, void* buffer, size_t size);
    // False and position -1 on a seek failure or a short write.
    bool WriteAt(int64_t offset, const void* data, size_t size);

    // The cached stream offset; -1 after a failed seek, read or write.
    int64_t GetPosition() const { return m_Position; }
    const std::string& GetPath() const { return m_Path; }

private:
    enum LastOperation
    {
        kLastNone,
        kLastRead,
        kLastWrite
    };
    bool SeekTo(int64_t offset, LastOperation operation);

    int64_t m_Position;
    std::string m_Path;
    FILE* m_File;
    LastOperation m_LastOperation;
};
