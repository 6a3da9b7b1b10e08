#pragma once
// What the server received, one numbered line per frame or connection event, in order; kept in
// memory (unless told not to: a long-running server would grow without end) and, when a file is
// given, written through to it (flushed per line) for client tests.

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace serverkit
{

class Transcript
{
public:
    explicit Transcript(bool keepLines = true) : m_KeepLines(keepLines) {}
    ~Transcript();
    bool Open(const std::string& path);
    void Write(const std::string& line);
    // Empty when the lines are not kept.
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
    size_t m_Count = 0;
    bool m_KeepLines;
    FILE* m_File = nullptr;
};

} // namespace serverkit
