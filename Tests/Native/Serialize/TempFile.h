#pragma once
// A file in a fresh temporary folder, removed with the folder when the object goes.

#include <cstdint>
#include <string>
#include <vector>

class TempFile
{
public:
    TempFile(const std::string& name, const std::vector<uint8_t>& contents);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& Path() const { return m_Path; }
    const std::string& Folder() const { return m_Folder; }
    // Writes another file into the same folder and returns its path.
    std::string WriteSibling(const std::string& name, const std::vector<uint8_t>& contents) const;

private:
    std::string m_Folder;
    std::string m_Path;
};
