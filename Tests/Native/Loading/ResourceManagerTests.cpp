/*
 * Runs a ResourceManager, read from a small text data file, through path lookup, dependency
 * preloading and a trip through memory. The fixture writes the file, resolves object 1 from it and
 * registers that manager before the test body runs. The tests then name the other objects by local
 * ID and ask whether they are in memory yet. Two tests write the manager to bytes and read them
 * into a second one, once intact and once damaged.
 */
#include <gtest/gtest.h>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/ResourceManager.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Native/Loading/LoadingTestSupport.h"
#include "Tests/Native/Support/LogCapture.h"

namespace
{
// Dependencies stored out of order: 5 -> 2, 2 -> 3 and 5 (a cycle through 5), 3 -> 4; 6 has none.
const char* const kResources = R"(
object 1 ResourceManager
  m_Container = [ { first = "textures/b", second = ref 3 }, { first = "textures/a", second = ref 2 },
                  { first = "Upper/C", second = ref 4 }, { first = "textures/a", second = ref 6 } ]
  m_DependentAssets = [ { m_Object = ref 5, m_Dependencies = [ ref 2 ] },
                        { m_Object = ref 2, m_Dependencies = [ ref 3, ref 5 ] },
                        { m_Object = ref 3, m_Dependencies = [ ref 4 ] } ]
end
object 2 Texture2D
end
object 3 Texture2D
end
object 4 Texture2D
end
object 5 Texture2D
end
object 6 Texture2D
end
object 7 Texture2D
end
)";

class ResourceManagerTest : public LoadingTest
{
protected:
    void SetUp() override
    {
        LoadingTest::SetUp();
        WriteDataFile("mainData", kResources);
        // Resolving the manager must leave the textures it refers to unloaded; the IsLoaded checks
        // depend on that starting state.
        m_Resources = static_cast<ResourceManager*>(Resolve("mainData", 1));
        ASSERT_NE(nullptr, m_Resources);
        ManagerTable::Instance().Set(ManagerContext_ResourceManager, m_Resources);
    }
    int32_t IDOf(int localID) { return Manager().ResolveInstanceIDInFile("mainData", localID); }
    // Looks the object up among those already in memory, so asking the question does not load it.
    bool IsLoaded(int localID) { return FindObjectWithInstanceID(IDOf(localID)) != nullptr; }

    ResourceManager* m_Resources = nullptr;
};
}

TEST_F(ResourceManagerTest, ReadSortsTheDependenciesAndLooksPathsUpInLowerCase)
{
    EXPECT_EQ(m_Resources, ResourceManagerInstance());
    const auto& dependencies = m_Resources->GetDependentAssets();
    ASSERT_EQ(3u, dependencies.size());
    // The stored order 5, 2, 3 has to come out ascending by instance ID. The strict comparison
    // also rules out two records for one asset.
    for (size_t i = 1; i < dependencies.size(); ++i)
        EXPECT_LT(dependencies[i - 1].m_Object.GetInstanceID(), dependencies[i].m_Object.GetInstanceID());

    // The query has capitals and the stored path has none, so a match needs the argument lowered
    // too. Objects 2 and 6 share this path although another entry stands between them in the file.
    ResourceManager::Range range = m_Resources->GetPathRange("Textures/A");
    std::vector<int32_t> found;
    for (auto it = range.first; it != range.second; ++it)
        found.push_back(it->second.GetInstanceID());
    EXPECT_EQ((std::vector<int32_t> { IDOf(2), IDOf(6) }), found) << "equal paths keep their stored order";
    ResourceManager::Range upper = m_Resources->GetPathRange("Upper/C");
    ASSERT_EQ(1, std::distance(upper.first, upper.second)) << "a path stored with capitals is lowered when read";
    EXPECT_EQ("upper/c", std::string(upper.first->first.c_str()));
    EXPECT_EQ(IDOf(4), upper.first->second.GetInstanceID());
    EXPECT_EQ(4, std::distance(m_Resources->GetAllRange().first, m_Resources->GetAllRange().second));
    EXPECT_FALSE(IsLoaded(2)) << "reading a reference loads nothing";
}

TEST_F(ResourceManagerTest, PreloadingWalksTheDependencyClosureThroughACycleOnce)
{
    // The walk goes from 5 to 2, from 2 to 3 and back to 5, and from 3 to 4. It has to stop at the
    // second visit to 5, and the starting asset is loaded as well.
    m_Resources->PreloadDependencies(IDOf(5));
    for (int localID : { 2, 3, 4, 5 })
        EXPECT_TRUE(IsLoaded(localID)) << localID;
    EXPECT_FALSE(IsLoaded(6));
    EXPECT_FALSE(IsLoaded(7));

    // An unchanged count shows that an asset without a record is not loaded itself either, unlike
    // object 5 above.
    int before = LiveObjectCount();
    m_Resources->PreloadDependencies(IDOf(7));
    m_Resources->PreloadDependencies(IDOf(6));
    EXPECT_EQ(before, LiveObjectCount()) << "assets without a record load nothing";
}

TEST_F(ResourceManagerTest, WriteAndReadBackKeepTheContainers)
{
    ResourceManager* copy = static_cast<ResourceManager*>(NewObjectOfClass(ClassID_ResourceManager));
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    WriteObjectToMemory(*m_Resources, bytes, 0);
    ReadObjectFromMemory(*copy, bytes, 0);
    // The sizes must match before std::equal runs, because it takes its length from the first
    // range and would read past a shorter copy.
    ASSERT_EQ(m_Resources->GetContainer().size(), copy->GetContainer().size());
    EXPECT_TRUE(std::equal(m_Resources->GetContainer().begin(), m_Resources->GetContainer().end(), copy->GetContainer().begin()));
    ASSERT_EQ(3u, copy->GetDependentAssets().size());
    EXPECT_EQ(m_Resources->GetDependentAssets()[1].m_Dependencies, copy->GetDependentAssets()[1].m_Dependencies);
}

TEST_F(ResourceManagerTest, TruncatedOrCorruptedDataReadsIntoBoundedContainers)
{
    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    WriteObjectToMemory(*m_Resources, bytes, 0);
    dynamic_array<uint8_t> truncated(kMemDynamicArray);
    truncated.assign(bytes.begin(), bytes.begin() + bytes.size() / 2);
    dynamic_array<uint8_t> corrupted = bytes;
    // The count 4 is stored as 04 00 00 00, so these two bytes turn it into 0x7F0000FF. The top
    // bit stays clear, which keeps it positive even as a signed number.
    corrupted[0] = 0xFF; // the container count becomes huge
    corrupted[3] = 0x7F;
    for (dynamic_array<uint8_t>* data : { &truncated, &corrupted })
    {
        // A new capture for each pass keeps the errors of one damaged stream from satisfying the
        // check for the other.
        LogCapture log;
        ResourceManager* copy = static_cast<ResourceManager*>(NewObjectOfClass(ClassID_ResourceManager));
        ReadObjectFromMemory(*copy, *data, 0);
        EXPECT_GT(log.Count(), 0u);
        EXPECT_LE(copy->GetContainer().size(), m_Resources->GetContainer().size());
        // The lookups run on whatever the failed read left behind, so the partly filled containers
        // must still be usable.
        copy->PreloadDependencies(IDOf(5));
        for (auto it = copy->GetPathRange("textures/a").first; it != copy->GetPathRange("textures/a").second; ++it)
            EXPECT_NE(nullptr, it->first.c_str());
    }
}
