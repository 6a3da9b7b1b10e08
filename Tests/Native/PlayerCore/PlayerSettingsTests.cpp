// PlayerSettings: reading renumbered values, clamps, the colour-space decision, orientations,
// old field names and the serialized layout.
#include "PlayerCoreTestSupport.h"
#include "Runtime/Misc/PlayerRegistries.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Misc/SettingsHooks.h"
#include "Runtime/Serialize/TransferFunctions/TransferNameConversions.h"

namespace
{
// The answer SupportsLinear gives. It is read at call time, so a test can change it after the hook
// is installed.
bool gLinear = false;
bool SupportsLinear() { return gLinear; }

// Installs newly produced settings for a test and afterwards restores the state that lives outside
// them.
class PlayerSettingsTest : public PlayerCoreTest
{
protected:
    void SetUp() override
    {
        PlayerCoreTest::SetUp();
        settings = InstallManager<PlayerSettings>(ManagerContext_PlayerSettings);
    }
    void TearDown() override
    {
        // The hooks and the active colour space belong to the process, not to the settings object.
        // Left as they are, a linear choice from one test would decide the next, since the colour
        // space is chosen only while uninitialized.
        GetSettingsHooks() = SettingsHooks();
        SetActiveColorSpace(kUninitializedColorSpace);
        PlayerCoreTest::TearDown();
    }
    PlayerSettings* settings = nullptr;
};

// Stored 2 comes back as 0 and 1 as 6, while 0, 3 and 6 stay. Both results map to themselves, so
// saving and loading again does not shift the value a second time.
TEST_F(PlayerSettingsTest, RoundTripRenumbersOldResolutionChoices)
{
    settings->companyName = "Company";
    settings->productName = "Game";
    settings->cursorHotspot = Vector2f(3, 4);
    settings->wiiLoadingScreenRect = Rectf(1, 2, 3, 4);
    settings->m_SupportedAspectRatios.ratio5x4 = false;
    settings->runInBackground = true;
    struct Row { int stored; int read; };
    for (const Row& row : { Row{ 2, 0 }, Row{ 1, 6 }, Row{ 0, 0 }, Row{ 3, 3 }, Row{ 6, 6 } })
    {
        settings->targetResolution = row.stored;
        dynamic_array<uint8_t> bytes = WriteToBytes(*settings);
        // A new object in a spare slot starts from defaults, so the changed fields can have come
        // only from the bytes. It is deleted at the end of the pass because the next pass fills
        // the same slot.
        PlayerSettings* loaded = InstallManager<PlayerSettings>(ManagerContext_AnimationManager);
        ReadFromBytes(*loaded, bytes);
        EXPECT_EQ(row.read, loaded->targetResolution) << row.stored;
        EXPECT_EQ("Company", loaded->companyName);
        EXPECT_EQ("Game", loaded->productName);
        EXPECT_EQ(Vector2f(3, 4), loaded->cursorHotspot);
        EXPECT_EQ(Rectf(1, 2, 3, 4), loaded->wiiLoadingScreenRect);
        EXPECT_FALSE(loaded->m_SupportedAspectRatios.ratio5x4);
        // Only one ratio was switched off; its neighbour must keep its value, which shows that the
        // flags are not shifted against each other.
        EXPECT_TRUE(loaded->m_SupportedAspectRatios.others);
        EXPECT_TRUE(loaded->runInBackground);
        // Never set by the test, so this is the default carried through. It does not follow the
        // product name "Game".
        EXPECT_EQ("com.Company.ProductName", loaded->iPhoneBundleIdentifier);
        EXPECT_EQ(ColorRGBAf(1, 1, 1, 1), loaded->wiiLoadingScreenBackground);
        DeleteObject(loaded);
    }
}

// The rendering path is held to 0..2 and the colour space to 0..1, each independently: 7 and -3
// become 2 and 0, -1 and 5 become 0 and 1, and valid values pass unchanged.
TEST_F(PlayerSettingsTest, ConsistencyClampsRenderingPathAndColorSpace)
{
    struct Row { int path; int space; int expectedPath; int expectedSpace; };
    for (const Row& row : { Row{ 7, -3, 2, 0 }, Row{ -1, 5, 0, 1 }, Row{ 1, 1, 1, 1 } })
    {
        settings->m_RenderingPath = row.path;
        settings->m_ActiveColorSpace = row.space;
        settings->CheckConsistency();
        EXPECT_EQ(row.expectedPath, settings->m_RenderingPath);
        EXPECT_EQ(row.expectedSpace, settings->m_ActiveColorSpace);
    }
}

// Linear needs both the setting and a device hook that says yes. A hook that is not set counts as
// no, so the result falls back to gamma.
TEST_F(PlayerSettingsTest, ColorSpaceIsLinearOnlyWhereTheDeviceRendersLinear)
{
    settings->m_ActiveColorSpace = kLinearColorSpace;
    EXPECT_EQ(kGammaColorSpace, settings->ChooseColorSpace()) << "no graphics device";
    GetSettingsHooks().supportsLinearRendering = SupportsLinear;
    gLinear = false;
    EXPECT_EQ(kGammaColorSpace, settings->ChooseColorSpace());
    gLinear = true;
    // PostLoadAwake decides only while the space is uninitialized, so the state is set explicitly
    // before the first call.
    SetActiveColorSpace(kUninitializedColorSpace);
    settings->PostLoadAwake(kDidLoadFromDisk);
    EXPECT_EQ(kLinearColorSpace, ActiveColorSpace());
    // Withdraws device support: a second decision would now give gamma, so a value that stays
    // linear proves that none was made.
    gLinear = false;
    settings->PostLoadAwake(kDidLoadFromDisk);
    EXPECT_EQ(kLinearColorSpace, ActiveColorSpace()) << "decided once";
}

// Covers three numberings that must not be mixed: the index asked about, the bits of the mask and
// the requested screen orientation.
TEST_F(PlayerSettingsTest, Orientations)
{
    settings->allowedAutorotateToPortraitUpsideDown = false;
    settings->allowedAutorotateToLandscapeRight = false;
    EXPECT_TRUE(settings->IsOrientationAllowed(0));
    EXPECT_FALSE(settings->IsOrientationAllowed(1));
    EXPECT_FALSE(settings->IsOrientationAllowed(2));
    EXPECT_TRUE(settings->IsOrientationAllowed(3));
    // Indexes 0 and 3 are allowed, yet the second bit is 4 and not 1 << 3. The bits follow the
    // requested orientation values instead: index 3 maps to 3, and 1 << (3 - 1) is 4.
    EXPECT_EQ(1 | 4, settings->GetAllowedOrientationMask());
    {
        // The inner scope limits the capture to this one call. An index of 4 is refused and also
        // logged.
        LogCapture capture;
        EXPECT_FALSE(settings->IsOrientationAllowed(4));
        EXPECT_TRUE(capture.Contains("orientation out of range"));
    }
    // Settings 2 and 3 map to 4 and 3, so the landscape pair is swapped rather than shifted by
    // one. Values outside 0..4 give 0.
    const int requested[][2] = { { 0, 1 }, { 1, 2 }, { 2, 4 }, { 3, 3 }, { 4, 5 }, { 5, 0 }, { -1, 0 } };
    for (const auto& row : requested)
    {
        settings->defaultScreenOrientation = row[0];
        EXPECT_EQ(row[1], settings->GetRequestedScreenOrientation()) << row[0];
    }
}

TEST_F(PlayerSettingsTest, OldWebScreenKeysAreAcceptedNames)
{
    // Registered by the class's initialise callback at start-up.
    const auto* width = GetAllowedOldFieldNames("PlayerSettings", "defaultScreenWidthWeb");
    const auto* height = GetAllowedOldFieldNames("PlayerSettings", "defaultScreenHeightWeb");
    // A fatal check, because the pointers are dereferenced below.
    ASSERT_NE(nullptr, width);
    ASSERT_NE(nullptr, height);
    // The lookup goes by the current field name and holds the older names that are accepted for
    // it.
    EXPECT_EQ(1u, width->count("defaultWebScreenWidth"));
    EXPECT_EQ(1u, height->count("defaultWebScreenHeight"));
}

// Compares the start and the end of the layout exactly and samples the middle, so a field moved in
// between is noticed only if it touches one of the samples.
TEST_F(PlayerSettingsTest, TypeTree)
{
    const std::string tree = DumpTypeTree(*settings);
    const char* const expectedStart =
        "PlayerSettings Base -1 0x8000 v2\n"
        "  bool AndroidProfiler 1 0x4000\n"
        "  int defaultScreenOrientation 4 0x0\n"
        "  int targetDevice 4 0x0\n"
        "  int targetGlesGraphics 4 0x0\n"
        "  int targetResolution 4 0x0\n"
        "  int accelerometerFrequency 4 0x4000\n"
        "  string companyName -1 0xc000\n"
        "    Array Array -1 0x4001\n"
        "      SInt32 size 4 0x1\n"
        "      char data 1 0x1\n"
        "  string productName -1 0xc000\n"
        "    Array Array -1 0x4001\n"
        "      SInt32 size 4 0x1\n"
        "      char data 1 0x1\n"
        "  PPtr<Texture2D> defaultCursor 8 0x0\n"
        "    SInt32 m_FileID 4 0x1\n"
        "    SInt32 m_PathID 4 0x1\n"
        "  Vector2f cursorHotspot 8 0x200000\n"
        "    float x 4 0x200000\n"
        "    float y 4 0x200000\n"
        "  int defaultScreenWidth 4 0x0\n";
    EXPECT_EQ(expectedStart, tree.substr(0, std::string(expectedStart).size()));
    // Sizes add up from the children: four floats make the 16 bytes of Rectf and five bools the 5
    // of AspectRatios, with no padding counted.
    const char* const expectedEnd =
        "  Rectf wiiLoadingScreenRect 16 0x0 v2\n"
        "    float x 4 0x0\n"
        "    float y 4 0x0\n"
        "    float width 4 0x0\n"
        "    float height 4 0x0\n"
        "  AspectRatios m_SupportedAspectRatios 5 0x8000\n"
        "    bool 4:3 1 0x0\n"
        "    bool 5:4 1 0x0\n"
        "    bool 16:10 1 0x0\n"
        "    bool 16:9 1 0x0\n"
        "    bool Others 1 0x4000\n"
        "  string iPhoneBundleIdentifier -1 0xc000\n"
        "    Array Array -1 0x4001\n"
        "      SInt32 size 4 0x1\n"
        "      char data 1 0x1\n";
    // Must hold before the next line, where the unsigned subtraction would wrap if the tree were
    // shorter than the expected end.
    ASSERT_GT(tree.size(), std::string(expectedEnd).size());
    EXPECT_EQ(expectedEnd, tree.substr(tree.size() - std::string(expectedEnd).size()));
    // Searches for whole lines, so the type, size and flags are checked along with the name, but
    // not the position.
    for (const char* line : { "  bool Override IPod Music 1 0x0\n", "  UInt32 xboxSpeechDB 4 0x0\n", "  bool xboxEnableHeadOrientation 1 0x4000\n",
                              "  bool use24BitDepthBuffer 1 0x4000\n", "  bool m_UseDX11 1 0x4000\n", "  bool xboxEnableFitness 1 0x4000\n",
                              "  ColorRGBA wiiLoadingScreenBackground 16 0x0\n" })
        EXPECT_NE(std::string::npos, tree.find(line)) << line;
    // 53 fields and the unnamed flag's neighbours in place.
    EXPECT_NE(std::string::npos, tree.find("  bool resizableWindow 1 0x0\n  bool unusedFlag 1 0x0\n  bool xboxSkinOnGPU 1 0x0\n"));
}
}
