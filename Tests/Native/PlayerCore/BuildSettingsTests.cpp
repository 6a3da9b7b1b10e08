// BuildSettings: level lookups, class hashes and the serialized layout.
#include "PlayerCoreTestSupport.h"
#include "Runtime/Misc/BuildSettings.h"

namespace
{
// Installs a fresh BuildSettings in its manager slot for each test, so GetBuildSettings() returns
// the object under test.
class BuildSettingsTest : public PlayerCoreTest
{
protected:
    void SetUp() override
    {
        PlayerCoreTest::SetUp();
        settings = InstallManager<BuildSettings>(ManagerContext_BuildSettings);
    }
    BuildSettings* settings = nullptr;
};

TEST_F(BuildSettingsTest, LevelsMapToTheirDataFilesAndNames)
{
    settings->m_Levels = { "Assets/Scenes/A.scene", "Assets/B.scene", "C" };
    settings->PostLoadAwake(kDidLoadFromDisk);
    struct Row { int index; const char* dataFile; const char* name; };
    // Level 0 lives in mainData and level n in "level" plus n - 1, so index 2 gives level1. The
    // short name drops the folder and the extension; "C" has neither and stays as it is. An index
    // below 0 or past the last level gives empty strings.
    const Row rows[] = { { 0, "mainData", "A" }, { 1, "level0", "B" }, { 2, "level1", "C" }, { 3, "", "" }, { -1, "", "" } };
    for (const Row& row : rows)
    {
        EXPECT_EQ(row.dataFile, settings->GetLevelDataFile(row.index)) << row.index;
        EXPECT_EQ(row.name, settings->GetLevelShortName(row.index)) << row.index;
    }
    // The lookup takes short names and ignores case: "b" finds Assets/B.scene. An unknown name
    // gives -1.
    EXPECT_EQ(1, settings->FindLevelIndex("b"));
    EXPECT_EQ(0, settings->FindLevelIndex("A"));
    EXPECT_EQ(-1, settings->FindLevelIndex("D"));
    EXPECT_EQ(3, settings->GetLevelCount());
    EXPECT_EQ(&GetBuildSettings(), settings);
}

// With m_Levels empty the count is still 1, and that level has a data file but no name.
TEST_F(BuildSettingsTest, NoLevelListMeansOneLevelOfTheMainData)
{
    settings->PostLoadAwake(kDidLoadFromDisk);
    EXPECT_EQ(1, settings->GetLevelCount());
    EXPECT_EQ("mainData", settings->GetLevelDataFile(0));
    EXPECT_EQ("", settings->GetLevelShortName(0));
}

TEST_F(BuildSettingsTest, RoundTripSortsTheClassHashes)
{
    settings->m_Levels = { "x/Menu.scene", "x/Battle.scene" };
    // The ids 114, 1, 4 stand out of order here; after the reload each must still be found by its
    // id.
    settings->m_RuntimeClassHashes = { { 114, 0xDEADBEEFu }, { 1, 7u }, { 4, 9u } };
    dynamic_array<uint8_t> bytes = WriteToBytes(*settings);
    // The version string follows the two level paths and the 12 one-byte flags.
    const size_t versionAt = 4 + (4 + 12) + (4 + 14 + 2) + 12;
    // versionAt is 4 (level count) + 16 + 20 + 12 = 52. Each path takes a four-byte length and its
    // characters, padded to a multiple of four: 12 need no padding, 14 need two bytes. The version
    // then spans bytes 52 to 60: the length, low byte first, and the five characters of "1.6.0".
    ASSERT_GT(bytes.size(), versionAt + 9);
    EXPECT_EQ(5, bytes[versionAt]);
    EXPECT_EQ('1', bytes[versionAt + 4]);

    // Goes into another manager's slot, so `settings` stays in its own for the comparison.
    BuildSettings* loaded = InstallManager<BuildSettings>(ManagerContext_AnimationManager);
    ReadFromBytes(*loaded, bytes);
    loaded->PostLoadAwake(kDidLoadFromDisk);
    EXPECT_EQ(settings->m_Levels, loaded->m_Levels);
    EXPECT_EQ(7u, loaded->GetClassHash(1));
    EXPECT_EQ(9u, loaded->GetClassHash(4));
    EXPECT_EQ(0xDEADBEEFu, loaded->GetClassHash(114));
    EXPECT_EQ(0u, loaded->GetClassHash(5)) << "an unlisted class is not checked";
    EXPECT_EQ("1.6.0", loaded->GetVersion());
    EXPECT_EQ(0x01608000u, loaded->GetIntVersion()) << "a version without a type letter is a final release";
    // The test sets neither the version nor these flags; the expected values come from the class
    // itself.
    EXPECT_TRUE(loaded->GetEnableDynamicBatching());
    EXPECT_TRUE(loaded->GetUsesOnMouseEvents());
    EXPECT_TRUE(loaded->GetIsDebugBuild());
    EXPECT_FALSE(loaded->GetIsEmbedded());
}

// Pins the order, type and size of the stored fields, so adding or moving one fails here. The
// twelve one-byte flags are the 12 in versionAt above, and -1 stands where the size depends on the
// content.
TEST_F(BuildSettingsTest, TypeTree)
{
    EXPECT_EQ("BuildSettings Base -1 0x8000 v2\n"
              "  vector levels -1 0x8000\n"
              "    Array Array -1 0x8000\n"
              "      SInt32 size 4 0x0\n"
              "      string data -1 0x8000\n"
              "        Array Array -1 0x4001\n"
              "          SInt32 size 4 0x1\n"
              "          char data 1 0x1\n"
              "  bool unusedFlag0 1 0x0\n"
              "  bool unusedFlag1 1 0x0\n"
              "  bool unusedFlag2 1 0x0\n"
              "  bool unusedFlag3 1 0x0\n"
              "  bool unusedFlag4 1 0x0\n"
              "  bool isEmbedded 1 0x0\n"
              "  bool unusedFlag5 1 0x0\n"
              "  bool unusedFlag6 1 0x0\n"
              "  bool unusedFlag7 1 0x0\n"
              "  bool enableDynamicBatching 1 0x0\n"
              "  bool isDebugBuild 1 0x0\n"
              "  bool usesOnMouseEvents 1 0x4000\n"
              "  string m_Version -1 0xc000\n"
              "    Array Array -1 0x4001\n"
              "      SInt32 size 4 0x1\n"
              "      char data 1 0x1\n"
              "  string m_AuthToken -1 0xc000\n"
              "    Array Array -1 0x4001\n"
              "      SInt32 size 4 0x1\n"
              "      char data 1 0x1\n"
              "  map runtimeClassHashes -1 0x0\n"
              "    Array Array -1 0x0\n"
              "      SInt32 size 4 0x0\n"
              "      pair data 8 0x0\n"
              "        int first 4 0x0\n"
              "        UInt32 second 4 0x0\n",
              DumpTypeTree(*settings));
}
}
