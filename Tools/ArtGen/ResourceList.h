#pragma once
// The resource names of the built art, each naming an object of a data file by its local id,
// written as the main data's resource lines.

#include <string>
#include <vector>

#include "DescriptionText.h"

struct ResourceEntry
{
    std::string path;
    std::string file;
    int id = 0;
};

class ResourceList
{
public:
    void Add(const std::string& path, const std::string& file, int id) { m_Entries.push_back({ path, file, id }); }
    const std::vector<ResourceEntry>& Entries() const { return m_Entries; }
    // The lines of a ResourceManager's m_Container in the authoring format.
    std::string ContainerLines() const;

private:
    std::vector<ResourceEntry> m_Entries;
};
