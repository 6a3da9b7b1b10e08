/*
 * Turns paths into consecutive file indexes and back, adding a stream slot for each new path so
 * that the base class's per-file tables stay in step with m_Paths.
 */
#include "Runtime/Serialize/PathNamePersistentManager.h"

#include "Runtime/Utilities/StringUtilities.h"

int32_t PathNamePersistentManager::InsertFileIdentifier(const ExternalReference& reference, bool create)
{
    return InsertPathName(reference.path, create);
}

int32_t PathNamePersistentManager::InsertPathName(const std::string& path, bool create)
{
    std::string key = ToLowerCopy(path);
    auto found = m_PathToIndex.find(key);
    if (found != m_PathToIndex.end())
        return found->second;
    if (!create)
        return -1;
    // The index is the path's position in m_Paths: with two paths known, the third gets 2. Push
    // and AddStreamSlot go together, since m_Streams is indexed by the same number.
    int32_t fileIndex = static_cast<int32_t>(m_Paths.size());
    m_PathToIndex.emplace(std::move(key), fileIndex);
    m_Paths.push_back(path);
    AddStreamSlot();
    return fileIndex;
}

std::string PathNamePersistentManager::PathIDToPathName(int32_t fileIndex)
{
    if (fileIndex < 0 || static_cast<size_t>(fileIndex) >= m_Paths.size())
        return std::string();
    return m_Paths[fileIndex];
}

ExternalReference PathNamePersistentManager::PathIDToFileIdentifier(int32_t fileIndex)
{
    ExternalReference reference;
    reference.path = PathIDToPathName(fileIndex);
    return reference;
}
