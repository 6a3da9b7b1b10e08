#pragma once
// What the server received, one numbered line per frame or connection event, in order; kept in
// memory (unless told not to: a long-running server would grow without end) and, when a file is
// given, written to it, flushed by Flush or a moment after the last flush. The file is rotated
// past a size (the last one kept beside it as "<path>.1"). Control characters in a line are escaped.

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace serverkit
{

class Transcript
{
public:
    explicit Transcript(bool keepLines = true, size_t maxFileBytes = size_t(64) << 20)
        : m_KeepLines(keepLines), m_MaxFileBytes(maxFileBytes)
    {
    }
    ~Transcript();
    bool Open(const std::string& path);
    void Write(const std::string& line);
    // Writes what is buffered to the file.
    void Flush();
    // Empty when the lines are not kept.
    std::vector<std::string> Lines() const;

private:
    void Rotate();

    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
    size_t m_Count = 0;
    bool m_KeepLines;
    size_t m_MaxFileBytes;
    std::string m_Path;
    FILE* m_File = nullptr;
    size_t m_FileBytes = 0;
    std::chrono::steady_clock::time_point m_FlushedAt;
};

} // namespace serverkit
