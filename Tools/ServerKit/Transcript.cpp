#include "Tools/ServerKit/Transcript.h"

namespace serverkit
{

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
    m_File = fopen(path.c_str(), "w");
    return m_File != nullptr;
}

void Transcript::Write(const std::string& line)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++m_Count;
    if (!m_File && !m_KeepLines)
        return;
    std::string numbered = std::to_string(m_Count) + " " + line;
    if (m_File)
    {
        fprintf(m_File, "%s\n", numbered.c_str());
        fflush(m_File);
    }
    if (m_KeepLines)
        m_Lines.push_back(std::move(numbered));
}

std::vector<std::string> Transcript::Lines() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Lines;
}

} // namespace serverkit
