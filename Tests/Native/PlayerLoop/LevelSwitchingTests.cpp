// Level resolution and level loads through the preload manager over data-writer files.

#include <filesystem>

#include "Runtime/BaseClasses/ManagerTable.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/LevelRandomGenerators.h"
#include "Runtime/Misc/Player/LevelSwitching.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/Misc/Player/PreloadLevelOperation.h"
#include "Runtime/Misc/TimeManager.h"
#include "Runtime/Serialize/UnreadableDataFile.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Utilities/FileUtilities.h"
#include "Runtime/Utilities/Thread.h"
#include "Tests/Native/PlayerLoop/PlayerLoopTestSupport.h"

namespace
{
const char* const kBuildSettings = R"(
object 12 BuildSettings
  levels = [ "Assets/Boot.scene", "Assets/Second.scene", "Assets/Third.scene", "Assets/Fourth.scene" ]
end
)";

const char* const kLevel = R"(
object 1 GameObject
  m_Name = "Loaded"
  m_IsActive = true
  m_Component = [ { first = 4, second = ref 2 } ]
end
object 2 Transform
  m_GameObject = ref 1
end
)";

class LevelSwitchingTest : public PlayerLoopTest
{
protected:
    void SetUp() override
    {
        PlayerLoopTest::SetUp();
        WriteDataFile("mainData", kBuildSettings);
        Object* settings = PPtr<Object>(Manager().ResolveInstanceIDInFile("mainData", 12)).Resolve();
        ASSERT_NE(nullptr, settings);
        // The loaded settings replace the default ones: one BuildSettings must be live.
        DeleteObject(ManagerTable::Instance().Find(ManagerContext_BuildSettings));
        ManagerTable::Instance().Set(ManagerContext_BuildSettings, static_cast<GameManager*>(settings));
        WriteDataFile("level0", kLevel);
        WriteDataFile("sharedassets1.assets", "object 1 PreloadData\nend\n");
    }

    // Steps the main thread until the operation's progress reaches the value (at most 5 s).
    bool StepUntilProgress(AsyncOperation& operation, float progress)
    {
        for (int i = 0; i < 500 && operation.GetProgress() < progress; ++i)
        {
            GetPreloadManager().LoadingStep(false);
            SleepSeconds(0.01);
        }
        return operation.GetProgress() >= progress;
    }
};

std::string FindLevelFiles(const std::string& name, int index)
{
    std::string levelPath, assetsPath;
    int resolved = -2;
    if (!ResolveLevelFiles(name, index, levelPath, assetsPath, resolved))
        return "unresolved";
    return levelPath + "|" + assetsPath + "|" + std::to_string(resolved);
}
}

TEST_F(LevelSwitchingTest, LevelsResolveByIndexByNameIgnoringCaseAndAsBuildPlayerFiles)
{
    WriteDataFile("level2", kLevel);
    Manager().InsertPathName("BuildPlayer-Extra", true);
    EXPECT_EQ("mainData|sharedassets0.assets|0", FindLevelFiles("", 0));
    EXPECT_EQ("level2|sharedassets3.assets|3", FindLevelFiles("", 3));
    EXPECT_EQ("level0|sharedassets1.assets|1", FindLevelFiles("sECOND", -1));
    EXPECT_EQ("BuildPlayer-Extra|BuildPlayer-Extra.sharedAssets|-1", FindLevelFiles("Extra", -1));

    LogCapture log;
    EXPECT_EQ("unresolved", FindLevelFiles("Missing", -1));
    EXPECT_EQ("unresolved", FindLevelFiles("", 2)) << "level1 is listed but not in the data folder";
    EXPECT_EQ("unresolved", FindLevelFiles("", 9));
    EXPECT_EQ(1u, log.CountContaining("Level 'Missing' (-1) couldn't be loaded because it has not been added to the build settings."));
    EXPECT_EQ(1u, log.CountContaining("Level '' (2) couldn't be loaded because its file 'level1' is missing."));
    EXPECT_EQ("level1", GetUnreadableDataFile()) << "a listed level that is not there fails the run";
    EXPECT_EQ(2u, log.CountContaining("couldn't be loaded because it has not been added to the build settings.\nTo add a level to the build settings "
                           "use the menu File->Build Settings..."));
}

TEST_F(LevelSwitchingTest, ALevelLoadWaitsAtNinetyPercentUntilActivationIsAllowed)
{
    PreloadLevelOperation* operation = StartLevelLoad("level0", "sharedassets1.assets", 1, kLoadLevelSingle, false);
    operation->SetActivationAllowed(false);
    ASSERT_TRUE(StepUntilProgress(*operation, 0.9f));
    for (int i = 0; i < 10; ++i)
        GetPreloadManager().LoadingStep(false);
    EXPECT_FLOAT_EQ(0.9f, operation->GetProgress());
    EXPECT_FALSE(operation->IsDone());
    EXPECT_TRUE(IsLoadingLevel()) << "the loading thread waits for the integration";
    EXPECT_TRUE(ReceivedMessages().empty());

    operation->SetActivationAllowed(true);
    GetPreloadManager().FinishAllOperations();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(1.0f, operation->GetProgress());
    EXPECT_EQ(1, GetLoadedLevelIndex());
    EXPECT_EQ("Second", GetLoadedLevelName());
    EXPECT_FALSE(IsLoadingLevel());
    operation->Release();
}

TEST_F(LevelSwitchingTest, KeptObjectsSurviveWithTheirFlagsRestoredAndTheRestIsReplaced)
{
    Tarnu::GameObject* keeper = NewProbeObject("Keeper");
    Tarnu::GameObject* hidden = NewProbeObject("Hidden");
    Tarnu::GameObject* doomed = NewProbeObject("Doomed");
    hidden->SetHideFlags(kDontSaveHideFlag);
    DontDestroyOnLoad(keeper);
    int doomedID = doomed->GetInstanceID();
    for (int i = 0; i < kLevelRandomGeneratorCount; ++i)
        GetLevelRandomGenerator(i) = XorshiftState{ 7, 7, 7, 7 };

    PreloadLevelOperation* operation = StartLevelLoad("level0", "sharedassets1.assets", 1, kLoadLevelSingle, true);
    GetPreloadManager().FrameStep();
    ASSERT_TRUE(operation->IsDone());
    operation->Release();

    EXPECT_EQ(nullptr, FindObjectWithInstanceID(doomedID));
    ASSERT_EQ(keeper, FindObjectWithInstanceID(keeper->GetInstanceID()));
    EXPECT_EQ(0, keeper->GetHideFlags() & kDontSaveHideFlag);
    EXPECT_EQ(0, Tarnu::GetTransformOf(*keeper)->GetHideFlags() & kDontSaveHideFlag) << "components are restored too";
    EXPECT_EQ(kDontSaveHideFlag, hidden->GetHideFlags() & kDontSaveHideFlag) << "a flag set before the load stays";
    // Every game object hears of the load, in ascending instance id (run-time ids count down).
    EXPECT_EQ((std::vector<std::string>{ "OnLevelWasLoaded:1@Hidden", "OnLevelWasLoaded:1@Keeper" }), ReceivedMessages());

    // The generators start from the states of the seeds 1 to 5.
    XorshiftState first = GetLevelRandomGenerator(0);
    EXPECT_EQ((std::vector<uint32_t>{ 1u, 1812433254u, 1900727103u, 3690981084u }), (std::vector<uint32_t>{ first.x, first.y, first.z, first.w }));
    XorshiftState fifth = GetLevelRandomGenerator(4);
    EXPECT_EQ((std::vector<uint32_t>{ 5u, 472231674u, 2253902499u, 2262062416u }), (std::vector<uint32_t>{ fifth.x, fifth.y, fifth.z, fifth.w }));

    // A keeper destroyed meanwhile is dropped at the next load.
    DestroyObjectWithChecks(keeper, false);
    operation = StartLevelLoad("level0", "sharedassets1.assets", 1, kLoadLevelSingle, true);
    GetPreloadManager().FrameStep();
    operation->Release();
    EXPECT_TRUE(GetKeepAcrossLoads().empty());
}

TEST_F(LevelSwitchingTest, ALevelWhoseFilesCannotBeReadWholeFailsOnceAndKeepsTheLevelBefore)
{
    PreloadLevelOperation* first = StartLevelLoad("level0", "sharedassets1.assets", 1, kLoadLevelSingle, true);
    GetPreloadManager().FrameStep();
    ASSERT_TRUE(first->IsDone());
    EXPECT_FALSE(first->HasFailed());
    first->Release();
    dynamic_array<int> before(kMemDynamicArray);
    Object::FindAllDerivedObjects(ClassID_GameObject, &before, 0);
    ASSERT_FALSE(before.empty());

    // Cuts of the header, the metadata, the object data and the last byte, of the level file and of
    // its shared assets. Each case has files of its own: a file once opened stays open.
    enum Cut { kInHeader, kInMetadata, kInObjectData, kOneByteShort };
    int caseNumber = 0;
    for (bool cutsLevel : { true, false })
    {
        for (Cut cut : { kInHeader, kInMetadata, kInObjectData, kOneByteShort })
        {
            const std::string level = "level_" + std::to_string(++caseNumber);
            const std::string assets = level + ".assets";
            const std::string& file = cutsLevel ? level : assets;
            SCOPED_TRACE(file + " cut " + std::to_string(cut));
            WriteDataFile(level, kLevel);
            WriteDataFile(assets, "object 1 PreloadData\nend\nobject 2 GameObject\n  m_Name = \"Asset\"\nend\n");
            TempEngineString bytes;
            ASSERT_TRUE(ReadFileToString(DataPath(file), bytes));
            auto u32 = [&](size_t at) { return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16
                                               | uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3])); };
            const size_t metadataSize = u32(0), fileSize = u32(4), dataOffset = u32(12);
            ASSERT_EQ(fileSize, bytes.size());
            const size_t sizes[] = { 12, 20 + metadataSize / 2, dataOffset + (fileSize - dataOffset) / 2, fileSize - 1 };
            std::filesystem::resize_file(DataPath(file), sizes[cut]);

            LogCapture log;
            PreloadLevelOperation* operation = StartLevelLoad(level, assets, 2, kLoadLevelSingle, true);
            GetPreloadManager().FrameStep();
            ASSERT_TRUE(operation->IsDone());
            EXPECT_TRUE(operation->HasFailed());
            operation->Release();
            EXPECT_EQ(1u, log.Count());
            EXPECT_EQ(1u, log.CountContaining("Level 2 couldn't be loaded because the file '" + file + "' could not be read"));
            EXPECT_EQ(1, GetLoadedLevelIndex());
            EXPECT_FALSE(IsLoadingLevel());
            for (int id : before)
                EXPECT_NE(nullptr, FindObjectWithInstanceID(id)) << "the level before stays";
            EXPECT_TRUE(ReceivedMessages().empty());
        }
    }
}
