#include "Tools/ServerKit/Transcript.h"

#include <cstdio>

#include "Tools/ServerKit/Printable.h"

namespace serverkit
{

namespace
{
// Lines reach the file at most this long after they are written, even without a Flush.
constexpr std::chrono::milliseconds kFlushInterval{100};
} // namespace

Transcript::~Transcript()
{
    if (m_File)
        fclose(m_File);
}

bool Transcript::Open(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_File)
        fclose(m_File);
    m_Path = path;
    m_File = fopen(path.c_str(), "w");
    m_FileBytes = 0;
    return m_File != nullptr;
}

void Transcript::Rotate()
{
    fclose(m_File);
    std::rename(m_Path.c_str(), (m_Path + ".1").c_str());
    m_File = fopen(m_Path.c_str(), "w");
    m_FileBytes = 0;
}

void Transcript::Write(const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++m_Count;
    if (!m_File && !m_KeepLines)
        return;
    std::string numbered = std::to_string(m_Count) + " " + Printable(line);
    if (m_File)
    {
        if (m_MaxFileBytes > 0 && m_FileBytes + numbered.size() + 1 > m_MaxFileBytes)
            Rotate();
    }
    if (m_File)
    {
        fprintf(m_File, "%s\n", numbered.c_str());
        m_FileBytes += numbered.size() + 1;
        auto now = std::chrono::steady_clock::now();
        if (now - m_FlushedAt >= kFlushInterval)
        {
            fflush(m_File);
            m_FlushedAt = now;
        }
    }
    if (m_KeepLines)
        m_Lines.push_back(std::move(numbered));
}

void Transcript::Flush()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_File)
        fflush(m_File);
    m_FlushedAt = std::chrono::steady_clock::now();
}

std::vector<std::string> Transcript::Lines() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Lines;
}

} // namespace serverkit
