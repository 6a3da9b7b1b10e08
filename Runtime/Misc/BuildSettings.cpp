/*
 * Stores the level list, flags, version and class hashes that come with a build, and answers
 * lookups on them. Transfer moves the serialized fields and, when reading, puts the hash table
 * into the order that GetClassHash searches. PostLoadAwake has to follow a read, since it derives
 * the data file names and the numeric version from the fields just loaded.
 */
#include "Runtime/Misc/BuildSettings.h"

#include <algorithm>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ReferenceRemapTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Runtime/Utilities/PathUtilities.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
const char* const kDefaultVersion = "1.6.0";
}

template<class TransferFunction>
void BuildSettings::ClassHash::Transfer(TransferFunction& transfer)
{
    transfer.Transfer(classID, "first");
    transfer.TransferWithTypeString(hash, "second", "UInt32");
}

// m_IntVersion is parsed from the constant, not from m_Version, because members are initialised in
// declaration order and m_Version is declared after it.
BuildSettings::BuildSettings(MemoryLabel label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_EnableDynamicBatching(true), m_IsEmbedded(false), m_IsDebugBuild(true),
      m_UsesOnMouseEvents(true), m_UnusedFlags(), m_IntVersion(ParseNumericVersion(kDefaultVersion)), m_Version(kDefaultVersion)
{
}

std::string BuildSettings::GetLevelDataFile(int index) const
{
    // Checked against the derived list, which is empty until PostLoadAwake has run; before that
    // every index gives an empty string.
    if (index < 0 || index >= static_cast<int>(m_LevelDataFiles.size()))
        return std::string();
    return m_LevelDataFiles[index];
}

std::string BuildSettings::GetLevelShortName(int index) const
{
    if (index < 0 || index >= GetLevelCount())
        return std::string();
    return StripFileExtension(LastPathComponent(m_Levels[index]));
}

int BuildSettings::FindLevelIndex(const std::string& name) const
{
    for (int i = 0; i < GetLevelCount(); ++i)
    {
        // Scenes with the same file name in different folders share a short name, so the lowest
        // index wins.
        if (CompareIgnoringCase(name.c_str(), GetLevelShortName(i).c_str()) == 0)
            return i;
    }
    return -1;
}

uint32_t BuildSettings::GetClassHash(int classID) const
{
    // Needs the table sorted by classID. The search returns the first entry not below the id, and
    // the equality test then tells a hit from a gap: with ids 1, 4 and 20, a query for 5 lands on
    // 20 and yields 0.
    auto found = std::lower_bound(m_RuntimeClassHashes.begin(), m_RuntimeClassHashes.end(), classID,
                                  [](const ClassHash& entry, int id) { return entry.classID < id; });
    return found != m_RuntimeClassHashes.end() && found->classID == classID ? found->hash : 0;
}

void BuildSettings::PostLoadAwake(int)
{
    // The copy only gives the list its size; each element is overwritten below.
    m_LevelDataFiles = m_Levels;
    if (m_LevelDataFiles.empty())
    {
        // A build without a level list has one level: the main data.
        m_LevelDataFiles.push_back("mainData");
        // An empty path keeps both lists the same length, so GetLevelCount returns 1. A second
        // call then takes the other branch and produces the same single data file.
        m_Levels.push_back(std::string());
    }
    else
    {
        m_LevelDataFiles[0] = "mainData";
        // Numbered files start at the second level, one behind its index: three levels give
        // mainData, level0, level1.
        for (size_t i = 1; i < m_LevelDataFiles.size(); ++i)
            m_LevelDataFiles[i] = "level" + std::to_string(i - 1);
    }
    m_IntVersion = ParseNumericVersion(m_Version);
}

template<class TransferFunction>
void BuildSettings::Transfer(TransferFunction& transfer)
{
    GlobalGameManager::Transfer(transfer);
    transfer.SetVersion(2);
    transfer.Transfer(m_Levels, "levels");
    static const char* const kUnusedNames[8] = { "unusedFlag0", "unusedFlag1", "unusedFlag2", "unusedFlag3",
                                                 "unusedFlag4", "unusedFlag5", "unusedFlag6", "unusedFlag7" };
    // The order of these calls is the order of the stream, so isEmbedded must stay between the
    // fifth and sixth unused flags; that is why the loop is split.
    for (int i = 0; i < 5; ++i)
        transfer.Transfer(m_UnusedFlags[i], kUnusedNames[i]);
    transfer.Transfer(m_IsEmbedded, "isEmbedded");
    for (int i = 5; i < 8; ++i)
        transfer.Transfer(m_UnusedFlags[i], kUnusedNames[i]);
    transfer.Transfer(m_EnableDynamicBatching, "enableDynamicBatching");
    transfer.Transfer(m_IsDebugBuild, "isDebugBuild");
    transfer.Transfer(m_UsesOnMouseEvents, "usesOnMouseEvents");
    transfer.Align();
    transfer.Transfer(m_Version, "m_Version", kAlignBytesFlag);
    transfer.Transfer(m_AuthToken, "m_AuthToken", kAlignBytesFlag);
    // Stored as a map: the same bytes as a list of pairs.
    transfer.TransferWithTypeString(m_RuntimeClassHashes, "runtimeClassHashes", "map");
    if (transfer.IsReading())
    {
        // The sort is stable and unique keeps the first of equal ids, so a duplicate read later is
        // dropped: ids 4, 1, 4 become 1, 4 with the hash of the first 4.
        std::stable_sort(m_RuntimeClassHashes.begin(), m_RuntimeClassHashes.end(),
                         [](const ClassHash& a, const ClassHash& b) { return a.classID < b.classID; });
        m_RuntimeClassHashes.erase(std::unique(m_RuntimeClassHashes.begin(), m_RuntimeClassHashes.end(),
                                               [](const ClassHash& a, const ClassHash& b) { return a.classID == b.classID; }),
                                   m_RuntimeClassHashes.end());
    }
}

void BuildSettings::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void BuildSettings::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void BuildSettings::RemapReferences(ReferenceRemapTransfer& transfer) { Transfer(transfer); }
void BuildSettings::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "BuildSettings"); }

BuildSettings* BuildSettingsInstance()
{
    return static_cast<BuildSettings*>(GetGameManager(ManagerContext_BuildSettings));
}

BuildSettings& GetBuildSettings()
{
    return *BuildSettingsInstance();
}
