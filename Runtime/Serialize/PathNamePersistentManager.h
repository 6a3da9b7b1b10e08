#pragma once
// The persistent manager that names files by path: paths match ignoring case (the key is a lower-
// case copy) and each keeps the spelling it was first registered with.

#include <map>
#include <string>
#include <vector>

#include "Runtime/Serialize/PersistentManager.h"

class PathNamePersistentManager : public PersistentManager
{
public:
    explicit PathNamePersistentManager(int cachedBlockCount) : PersistentManager(cachedBlockCount) {}

    // Only the reference's path is used.
    int32_t InsertFileIdentifier(const ExternalReference& reference, bool create) override;
    // A new path gets the next file index and a stream slot.
    int32_t InsertPathName(const std::string& path, bool create) override;
    // Empty for an unknown index.
    std::string PathIDToPathName(int32_t fileIndex) override;
    // The path with type 0 and a zero GUID.
    ExternalReference PathIDToFileIdentifier(int32_t fileIndex) override;

private:
    std::map<std::string, int32_t> m_PathToIndex;
    std::vector<std::string> m_Paths;
};
