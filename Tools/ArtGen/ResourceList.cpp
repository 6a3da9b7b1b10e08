/*
 * Formats the collected entries as one line each, in the order they were added.
 */
#include "ResourceList.h"

std::string ResourceList::ContainerLines() const
{
    std::string lines;
    for (const ResourceEntry& entry : m_Entries)
        lines += "    { first = " + Quoted(entry.path) + ", second = ref " + Quoted(entry.file) + " " + std::to_string(entry.id) + " }\n";
    return lines;
}
