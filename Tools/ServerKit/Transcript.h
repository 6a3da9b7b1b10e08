#pragma once
// What the server received, one numbered line per frame or connection event, in order; kept in
// memory and, when a file is given, written through to it (flushed per line) for client tests.

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace serverkit
{

class Transcript
{
public:
    ~Transcript();
    bool Open(const std::string& path);
    void Write(const std::string& line);
    std::vector<std::string> Lines() const;

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Lines;
    FILE* m_File = nullptr;
};

} // namespace serverkit
