/*
 * Makes a uniquely named folder with mkdtemp, writes test files into it and deletes the whole tree
 * on destruction.
 */
#include "Tests/Native/Support/TempFolder.h"

#include <cstdio>
#include <cstdlib>

#include "Runtime/Utilities/FileUtilities.h"

TempFolder::TempFolder(const std::string& prefix)
{
    std::string pattern = "/tmp/" + prefix + "XXXXXX";
    // mkdtemp overwrites the six X's in place, so it needs the string's own writable buffer; on
    // failure m_Path stays empty and the destructor removes nothing.
    if (mkdtemp(&pattern[0]) != nullptr)
        m_Path = pattern;
}

TempFolder::~TempFolder()
{
    if (!m_Path.empty())
        RemovePathRecursive(m_Path);
}

std::string TempFolder::Write(const std::string& name, const std::vector<uint8_t>& contents) const
{
    std::string path = m_Path + "/" + name;
    if (FILE* file = std::fopen(path.c_str(), "wb"))
    {
        if (!contents.empty())
            std::fwrite(contents.data(), 1, contents.size(), file);
        std::fclose(file);
    }
    return path;
}

TempFile::TempFile(const std::string& name, const std::vector<uint8_t>& contents)
    : m_Folder("tarnu_serialize_"), m_Path(m_Folder.Write(name, contents))
{
}
