/*
 * Tests what the Texture base class shares among its kinds: sampler settings, anisotropy, mip
 * skip, TexEnv users and device ids. A global environment starts the engine classes and installs a
 * recording device, and gDevice gives the tests access to the sampler calls it collects.
 * TestTexture supplies the smallest concrete class, and ScopedTexture registers it so that global
 * setters can reach it without being handed a pointer. Several tests count calls across all living
 * textures, so a texture outliving its scope would upset later counts. The last test stands apart
 * and checks how the settings struct is serialized.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/BaseClasses/ClassRegistry.h"
#include "External/vorsel/Library/TexEnv.h"
#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/Graphics/Texture.h"
#include "Runtime/Graphics/TextureGlobalSettings.h"
#include "Runtime/Misc/SettingsHooks.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/Support/EngineClassStartup.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

namespace
{
// The recording device, keeping the arguments of the sampler settings it receives as well.
class SamplerRecordingDevice : public RecordingGfxDevice
{
public:
    struct Call
    {
        int texture, dimension, filterMode, wrapMode, anisoLevel;
        bool hasMipMaps;
    };
    // Passes the call on to the base recorder before keeping the arguments, so its own recording
    // still sees it.
    void ApplySamplerSettings(TextureID texture, TextureDimension dimension, int filterMode, int wrapMode,
                              int anisoLevel, bool hasMipMaps) override
    {
        RecordingGfxDevice::ApplySamplerSettings(texture, dimension, filterMode, wrapMode, anisoLevel, hasMipMaps);
        calls.push_back(Call{ texture.m_ID, int(dimension), filterMode, wrapMode, anisoLevel, hasMipMaps });
    }
    std::vector<Call> calls;
};

// Set by the environment before the first test runs and shared by all tests in this file, so
// recorded calls must be cleared between them.
SamplerRecordingDevice* gDevice = nullptr;

class TextureEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        StartEngineClasses();
        FinishEngineClasses();
        gDevice = new SamplerRecordingDevice();
        SetCurrentGfxDevice(gDevice);
    }
};
// Registered while static objects are initialized, ahead of the test run. GoogleTest takes
// ownership of the environment object, so nothing here deletes it.
const ::testing::Environment* const kTextureTestsEnvironment = ::testing::AddGlobalTestEnvironment(new TextureEnvironment);

// A concrete texture: two-dimensional, 4x4, counting its reloads.
class TestTexture : public Texture
{
public:
    TestTexture(MemoryLabel label, ObjectCreationMode mode) : Texture(label, mode) {}
    int GetDimension() const override { return kTexDim2D; }
    bool ExtractImage(PixelImageView&, int) const override { return false; }
    int GetImageWidth() const override { return 4; }
    int GetImageHeight() const override { return 4; }
    bool HasMipLevels() const override { return hasMips; }
    // A 4 x 4 texture has levels of 4, 2 and 1, hence three.
    int MipLevelCount() const override { return hasMips ? 3 : 1; }
    void ReloadToDevice() override { ++reloads; }

    bool hasMips = true;
    int reloads = 0;
};

// A registered test texture, deleted with the scope.
struct ScopedTexture
{
    // Owned by this scope: registered in the constructor and deleted in the destructor, so tests
    // must not delete it themselves.
    TestTexture* texture;
    ScopedTexture() : texture(static_cast<TestTexture*>(ProduceObjectHelper<TestTexture>(kMemTexture, CreationModeDefault)))
    {
        RegisterObjectWithNewInstanceID(texture);
    }
    ~ScopedTexture() { DeleteObject(texture); }
    TestTexture* operator->() { return texture; }
};

class TextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The mode is global and survives from test to test, so it is forced back first. Calls are
        // cleared after that, because forcing the mode can itself produce sampler calls.
        SetAnisotropicFilteringMode(kAnisoPerTexture, true);
        gDevice->calls.clear();
    }
};

TEST_F(TextureTest, EffectiveAnisotropy)
{
    struct Case
    {
        int mode, filterMode, aniso, applied;
    };
    // Point filtering and the disabled mode give 1. Per-texture values are held between 1 and 16,
    // so 0 becomes 1 and 20 becomes 16. Forced mode raises low values to 9 but keeps 12 and still
    // stops at 16.
    const Case cases[] = {
        { kAnisoPerTexture, kTexFilterPoint, 16, 1 },   { kAnisoPerTexture, kTexFilterBilinear, 0, 1 },
        { kAnisoPerTexture, kTexFilterTrilinear, 4, 4 }, { kAnisoPerTexture, kTexFilterBilinear, 20, 16 },
        { kAnisoForced, kTexFilterBilinear, 1, 9 },      { kAnisoForced, kTexFilterBilinear, 12, 12 },
        { kAnisoForced, kTexFilterBilinear, 20, 16 },    { kAnisoForced, kTexFilterPoint, 12, 1 },
        { kAnisoDisabled, kTexFilterBilinear, 8, 1 },
    };
    ScopedTexture texture;
    for (const Case& c : cases)
    {
        texture->GetSettings().m_FilterMode = c.filterMode;
        texture->GetSettings().m_Aniso = c.aniso;
        gDevice->calls.clear();
        // Writing through GetSettings sends nothing to the device. The forced call applies the new
        // values even when the mode equals that of the previous row.
        SetAnisotropicFilteringMode(c.mode, true);
        // One living texture means exactly one call; more would point to a texture left over from
        // another test.
        ASSERT_EQ(gDevice->calls.size(), 1u);
        const SamplerRecordingDevice::Call& call = gDevice->calls[0];
        EXPECT_EQ(call.anisoLevel, c.applied) << "mode " << c.mode << " filter " << c.filterMode << " aniso " << c.aniso;
        EXPECT_EQ(call.texture, texture->GetTextureID().m_ID);
        EXPECT_EQ(call.dimension, kTexDim2D);
        EXPECT_EQ(call.filterMode, c.filterMode);
        EXPECT_TRUE(call.hasMipMaps);
    }
}

TEST_F(TextureTest, TheSameModeTwiceReappliesNothingUnlessForced)
{
    ScopedTexture a, b;
    SetAnisotropicFilteringMode(kAnisoForced, false);
    // Two textures give one call each. Repeating the mode leaves the count at 2, and the forced
    // repeat adds two more.
    EXPECT_EQ(gDevice->calls.size(), 2u);
    ApplyAnisotropicFilteringSetting(kAnisoForced);
    EXPECT_EQ(gDevice->calls.size(), 2u);
    SetAnisotropicFilteringMode(kAnisoForced, true);
    EXPECT_EQ(gDevice->calls.size(), 4u);
    // The quality settings reach the mode through their hook.
    ASSERT_NE(GetSettingsHooks().applyAnisotropicFilteringSetting, nullptr);
    GetSettingsHooks().applyAnisotropicFilteringSetting(kAnisoDisabled);
    EXPECT_EQ(CurrentAnisotropicFilteringMode(), kAnisoDisabled);
}

TEST_F(TextureTest, BadUserAnisoLimitsAreLoggedAndClamped)
{
    LogCapture log;
    // Both limits are out of range, so each is logged once and clamped, 0 to 1 and 20 to 16. This
    // also leaves the widest limits in place for later tests.
    SetUserAnisoLimits(0, 20);
    EXPECT_EQ(log.CountContaining("gUserMinAniso < 1"), 1u);
    EXPECT_EQ(log.CountContaining("gUserMaxAniso > 16"), 1u);
    int minimum, maximum;
    GetUserAnisoLimits(minimum, maximum);
    EXPECT_EQ(minimum, 1);
    EXPECT_EQ(maximum, 16);
    ScopedTexture texture;
    texture->ApplySamplerSettings();
    EXPECT_EQ(gDevice->calls.back().anisoLevel, 1);
}

TEST_F(TextureTest, MipSkipReloadsOnlyOnAChange)
{
    ScopedTexture texture;
    int current = CurrentTextureMipSkip();
    // Asks for a reload with an unchanged value, while the next call changes the value without
    // asking. Neither reloads; it takes both, as in the call through the hook.
    SetTextureMipSkip(current, true);
    EXPECT_EQ(texture->reloads, 0);
    SetTextureMipSkip(current + 1, false);
    EXPECT_EQ(CurrentTextureMipSkip(), current + 1);
    EXPECT_EQ(texture->reloads, 0);
    ASSERT_NE(GetSettingsHooks().setTextureMipSkip, nullptr);
    GetSettingsHooks().setTextureMipSkip(current + 2, true);
    EXPECT_EQ(texture->reloads, 1);
    // Reloads regardless of the mip skip, so the count grows although no setting changed.
    ReloadAllTextures();
    EXPECT_EQ(texture->reloads, 2);
    // After a context loss the device asks the player's hooks, which give every texture again.
    RecreateGpuResources(kReloadTextures);
    EXPECT_EQ(texture->reloads, 3);
    // Puts the global skip back for later tests, without a reload.
    SetTextureMipSkip(current, false);
}

TEST_F(TextureTest, TexEnvUsers)
{
    ScopedTexture texture;
    TexEnv a, b, c;
    texture->AddTexEnvUser(&a);
    texture->AddTexEnvUser(&b);
    texture->AddTexEnvUser(&c);
    EXPECT_EQ(c.GetTexture(), texture.texture);
    // Each user stores its own slot in the texture's list, which is what removal is given to find
    // it.
    EXPECT_EQ(c.GetTextureUserIndex(), 2);

    // The last user moves into the removed slot.
    texture->RemoveTexEnvUser(&a, a.GetTextureUserIndex());
    EXPECT_EQ(a.GetTexture(), nullptr);
    // Removing slot 0 of three moves the last user from 2 to 0 and must update its stored index; a
    // stale 2 would make its later removal hit the wrong slot.
    EXPECT_EQ(c.GetTextureUserIndex(), 0);
    EXPECT_EQ(texture->TexEnvUserCount(), 2u);

    texture->GetSettings().m_MipBias = -0.5f;
    // The bias is written straight into the settings, so it reaches the users when the sampler
    // settings are applied. The removed user keeps 0.
    texture->ApplySamplerSettings();
    EXPECT_EQ(b.GetMipBias(), -0.5f);
    EXPECT_EQ(c.GetMipBias(), -0.5f);
    EXPECT_EQ(a.GetMipBias(), 0.0f);
    texture->NotifyUVScaleChanged();
    EXPECT_EQ(b.GetUVScale().x, 1.0f);

    // The index is read from the user at each removal, since an earlier removal may have moved it.
    texture->RemoveTexEnvUser(&b, b.GetTextureUserIndex());
    texture->RemoveTexEnvUser(&c, c.GetTextureUserIndex());
    EXPECT_EQ(texture->TexEnvUserCount(), 0u);
    EXPECT_EQ(c.GetTexture(), nullptr);
    EXPECT_EQ(c.GetTextureUserIndex(), 0);

    {
        // Ends its life while still attached. Its destructor has to leave the list, or the texture
        // would keep a pointer to a dead user.
        TexEnv leaving;
        texture->AddTexEnvUser(&leaving);
    }
    EXPECT_EQ(texture->TexEnvUserCount(), 0u);
}

TEST_F(TextureTest, DeviceResources)
{
    // Declared outside the block so that it outlives both textures and can be inspected after they
    // are destroyed.
    TexEnv user;
    int firstId;
    {
        ScopedTexture first, second;
        firstId = first->GetTextureID().m_ID;
        EXPECT_GT(firstId, 0);
        EXPECT_GT(second->GetTextureID().m_ID, firstId);
        first->AddTexEnvUser(&user);
        first->ReleaseDeviceResources();
        EXPECT_FALSE(first->GetTextureID().IsValid());
        // Releasing device resources drops the users as well as the id, which leaves this one free
        // to attach to the second texture.
        EXPECT_EQ(user.GetTexture(), nullptr);
        EXPECT_EQ(first->TexEnvUserCount(), 0u);
        second->AddTexEnvUser(&user);
    }
    // Destroying the texture detached its user.
    EXPECT_EQ(user.GetTexture(), nullptr);
}

TEST_F(TextureTest, SettingsChangesApplyOnlyWhenTheValueDiffers)
{
    ScopedTexture texture;
    // These four values match what a new texture already has, so no sampler call is expected.
    texture->ChangeFilterMode(kTexFilterBilinear);
    texture->ChangeWrapMode(kTexWrapRepeat);
    texture->SetStoredColorSpace(0);
    texture->SetLightmapFormat(0);
    EXPECT_EQ(gDevice->calls.size(), 0u);
    texture->ChangeFilterMode(kTexFilterTrilinear);
    texture->ChangeWrapMode(kTexWrapClamp);
    texture->SetStoredColorSpace(1);
    texture->SetLightmapFormat(2);
    // Four settings changed, one call each. The last call carries the wrap mode set two steps
    // earlier, as every call sends the full set of sampler values.
    EXPECT_EQ(gDevice->calls.size(), 4u);
    EXPECT_EQ(gDevice->calls.back().wrapMode, kTexWrapClamp);
    // The value does change, from 1 to 0, but this variant stores it without touching the device.
    texture->SetStoredColorSpaceNoApply(0);
    EXPECT_EQ(gDevice->calls.size(), 4u);

    // Out-of-range modes read from data are clamped; anisotropy and mip bias are left alone.
    GLTextureSettings& settings = texture->GetSettings();
    settings.m_FilterMode = 7;
    settings.m_WrapMode = -1;
    settings.m_Aniso = 40;
    settings.m_MipBias = 3.5f;
    // Filter 7 falls to the highest mode and wrap -1 rises to the lowest. Anisotropy of 40 may
    // stay in the settings because the limit of 16 is enforced when the sampler settings are
    // applied.
    texture->CheckConsistency();
    EXPECT_EQ(settings.m_FilterMode, kTexFilterTrilinear);
    EXPECT_EQ(settings.m_WrapMode, kTexWrapRepeat);
    EXPECT_EQ(settings.m_Aniso, 40);
    EXPECT_EQ(settings.m_MipBias, 3.5f);
    settings.Reset();
    EXPECT_EQ(settings.m_FilterMode, kTexFilterBilinear);
    EXPECT_EQ(settings.m_Aniso, 1);
    EXPECT_EQ(ClassRegistry::IsDerivedFrom(ClassID_Texture2D, ClassID_Texture), true);
}
}

namespace
{
// Needs no fixture or texture, as it works on the struct alone. The order matters because the
// written values carry no names, so reader and writer must agree on it.
TEST(GLTextureSettings, TransfersItsFourFieldsInOrder)
{
    GLTextureSettings settings;
    settings.m_FilterMode = 2;
    settings.m_Aniso = 9;
    settings.m_MipBias = -1.5f;
    settings.m_WrapMode = 1;
    TypeTree tree;
    TypeTreeBuildTransfer build(tree, 0, &settings, sizeof(settings));
    build.TransferRoot(settings, "GLTextureSettings");
    std::string fields;
    for (const TypeTree& child : tree.m_Children)
        fields += std::string(child.m_Type.c_str()) + " " + child.m_Name.c_str() + " " + std::to_string(child.m_ByteSize) + "; ";
    EXPECT_EQ(fields, "int m_FilterMode 4; int m_Aniso 4; float m_MipBias 4; int m_WrapMode 4; ");

    dynamic_array<uint8_t> bytes(kMemDynamicArray);
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer write(0);
    write.SetWriter(writer);
    write.Transfer(settings, "m_TextureSettings");
    ASSERT_TRUE(write.Finish());
    // Four fields of four bytes, with no header or padding between them.
    ASSERT_EQ(bytes.size(), 16u);
    GLTextureSettings read;
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    transfer.Transfer(read, "m_TextureSettings");
    transfer.Finish();
    // Each field was given a different value, so two fields swapped in reading would be noticed.
    EXPECT_EQ(read.m_FilterMode, 2);
    EXPECT_EQ(read.m_Aniso, 9);
    EXPECT_EQ(read.m_MipBias, -1.5f);
    EXPECT_EQ(read.m_WrapMode, 1);
}
}
