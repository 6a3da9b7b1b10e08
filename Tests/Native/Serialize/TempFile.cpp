/*
 * Creates a fresh folder under /tmp, writes files into it, and empties and removes the folder on
 * destruction.
 */
#include "Tests/Native/Serialize/TempFile.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <unistd.h>

namespace
{
void WriteWholeFile(const std::string& path, const std::vector<uint8_t>& contents)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return;
    // Empty contents still leave an empty file behind, which tests use as a companion that exists
    // without data.
    if (!contents.empty())
        std::fwrite(contents.data(), 1, contents.size(), file);
    std::fclose(file);
}
}

TempFile::TempFile(const std::string& name, const std::vector<uint8_t>& contents)
{
    // A writable array, because mkdtemp replaces the X characters in place.
    char folder[] = "/tmp/tarnu_serialize_XXXXXX";
    if (mkdtemp(folder) != nullptr)
        m_Folder = folder;
    m_Path = m_Folder + "/" + name;
    WriteWholeFile(m_Path, contents);
}

TempFile::~TempFile()
{
    if (DIR* dir = opendir(m_Folder.c_str()))
    {
        while (dirent* entry = readdir(dir))
        {
            std::string name = entry->d_name;
            if (name != "." && name != "..")
                unlink((m_Folder + "/" + name).c_str());
        }
        closedir(dir);
    }
    // Works only on an empty folder, hence the loop above.
    rmdir(m_Folder.c_str());
}

std::string TempFile::WriteSibling(const std::string& name, const std::vector<uint8_t>& contents) const
{
    std::string path = m_Folder + "/" + name;
    WriteWholeFile(path, contents);
    return path;
}
