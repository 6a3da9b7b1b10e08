#pragma once
// Fresh temporary folders and files for tests, removed with everything in them when the object
// goes.

#include <cstdint>
#include <string>
#include <vector>

class TempFolder
{
public:
    // A new folder /tmp/<prefix>XXXXXX; Path() is empty when it could not be made.
    explicit TempFolder(const std::string& prefix = "tarnu_test_");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_Path; }
    // Writes a file into the folder and returns its path.
    std::string Write(const std::string& name, const std::vector<uint8_t>& contents) const;

private:
    std::string m_Path;
};

// A file in a fresh temporary folder.
class TempFile
{
public:
    TempFile(const std::string& name, const std::vector<uint8_t>& contents);

    const std::string& Path() const { return m_Path; }
    const std::string& Folder() const { return m_Folder.Path(); }
    // Writes another file into the same folder and returns its path.
    std::string WriteSibling(const std::string& name, const std::vector<uint8_t>& contents) const { return m_Folder.Write(name, contents); }

private:
    TempFolder m_Folder;
    std::string m_Path;
};
