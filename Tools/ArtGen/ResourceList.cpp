#include "ResourceList.h"

std::string ResourceList::ContainerLines() const
{
    std::string lines;
    for (const ResourceEntry& entry : m_Entries)
    {
        const std::string target = entry.name.empty() ? "ref " + Quoted(entry.file) + " " + std::to_string(entry.id)
                                                      : "ref " + Quoted(entry.name) + " in " + Quoted(entry.file);
        lines += "    { first = " + Quoted(entry.path) + ", second = " + target + " }\n";
    }
    return lines;
}
