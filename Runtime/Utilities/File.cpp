#include "Runtime/Utilities/File.h"

#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/Thread.h"

namespace
{
const int kOpenAttempts = 5;
const double kOpenRetryDelaySeconds = 0.2;

const char* ModeText(int accessMode)
{
    switch (accessMode)
    {
        case kFileRead: return "rb";
        case kFileWrite: return "wb";
        case kFileUpdate: return "r+b";
        case kFileAppend: return "ab";
        default: return nullptr;
    }
}
}

FILE* OpenCFile(const std::string& path, int accessMode)
{
    const char* mode = ModeText(accessMode);
    if (mode == nullptr)
        return nullptr;
    return fopen(ResolvePath(path).c_str(), mode);
}

StdioFile::StdioFile() : m_Position(0), m_File(nullptr), m_LastOperation(kLastNone)
{
}

StdioFile::~StdioFile()
{
    if (m_File != nullptr)
        fclose(m_File);
}

bool StdioFile::Open(const std::string& path, int accessMode, int flags)
{
    if (m_File != nullptr)
        Close();
    m_Path = path;
    int attempts = (flags & kFileOpenRetry) ? kOpenAttempts : 1;
    for (int attempt = 0; attempt < attempts && m_File == nullptr; ++attempt)
    {
        if (attempt > 0)
            SleepSeconds(kOpenRetryDelaySeconds);
        m_File = OpenCFile(path, accessMode);
    }
    if (m_File == nullptr)
    {
        if (!(flags & kFileOpenSilently))
            LogErrorString("Failed to open file at path: " + path, 288);
        return false;
    }
    m_Position = accessMode == kFileAppend ? static_cast<int64_t>(ftello(m_File)) : 0;
    m_LastOperation = kLastNone;
    return true;
}

bool StdioFile::Close()
{
    if (m_File != nullptr)
    {
        if (fclose(m_File) != 0)
            LogErrorString("Closing file " + m_Path, 307);
        m_File = nullptr;
    }
    m_Path.clear();
    return true;
}

bool StdioFile::Write(const void* data, size_t size)
{
    ERROR_RETURN_IF_LINE(m_File == nullptr, "Writing failed because the file was not opened", false, 417);
    if (m_LastOperation == kLastRead && !SeekTo(m_Position, kLastWrite))
        return false;
    m_LastOperation = kLastWrite;
    size_t written = fwrite(data, 1, size, m_File);
    if (written != size)
    {
        m_Position = -1;
        return false;
    }
    m_Position += static_cast<int64_t>(written);
    return true;
}

bool StdioFile::SeekTo(int64_t offset, LastOperation operation)
{
    // stdio requires a seek between a read and a write on the same stream.
    bool switching = m_LastOperation != kLastNone && m_LastOperation != operation;
    m_LastOperation = operation;
    if (offset == m_Position && !switching)
        return true;
    if (offset < 0 || fseeko(m_File, static_cast<off_t>(offset), SEEK_SET) != 0)
    {
        m_Position = -1;
        return false;
    }
    m_Position = offset;
    return true;
}

size_t StdioFile::ReadAt(int64_t offset, void* buffer, size_t size)
{
    ERROR_RETURN_IF_LINE(m_File == nullptr, "Reading failed because the file was not opened", 0, 385);
    if (!SeekTo(offset, kLastRead))
        return 0;
    size_t got = fread(buffer, 1, size, m_File);
    if (got != size && ferror(m_File))
    {
        clearerr(m_File);
        m_Position = -1;
        return 0;
    }
    // A short read at the end of the file leaves the end-of-file mark; clear it for the next call.
    clearerr(m_File);
    m_Position += static_cast<int64_t>(got);
    return got;
}

bool StdioFile::WriteAt(int64_t offset, const void* data, size_t size)
{
    ERROR_RETURN_IF_LINE(m_File == nullptr, "Writing failed because the file was not opened", false, 459);
    if (!SeekTo(offset, kLastWrite))
        return false;
    size_t written = fwrite(data, 1, size, m_File);
    if (written != size)
    {
        m_Position = -1;
        return false;
    }
    m_Position += static_cast<int64_t>(written);
    return true;
}
