#pragma once
// What the shader tests share: the engine's classes started once and a recording device installed
// for the whole run, a fixture that brackets each test with the shader-system start and clean-up,
// and a registered test texture of a chosen dimension and size.

#include <gtest/gtest.h>

#include "Runtime/Graphics/Texture.h"
#include "Tests/Native/Support/RecordingGfxDevice.h"

// The device every shader test draws on.
RecordingGfxDevice& ShaderTestDevice();

class ShaderSystemTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    RecordingGfxDevice& device = ShaderTestDevice();
};

class ShaderTestTexture : public Texture
{
public:
    ShaderTestTexture(MemoryLabel label, ObjectCreationMode mode) : Texture(label, mode) {}
    int GetDimension() const override { return dimension; }
    bool ExtractImage(PixelImageView&, int) const override { return false; }
    int GetImageWidth() const override { return width; }
    int GetImageHeight() const override { return height; }
    bool HasMipLevels() const override { return false; }
    int MipLevelCount() const override { return 1; }
    void ReloadToDevice() override {}

    void SetUVScaleAndNotify(float x, float y)
    {
        m_UVScale = Vector2f(x, y);
        NotifyUVScaleChanged();
    }
    void SetTexelSize(float x, float y) { m_TexelSize = Vector2f(x, y); }

    int dimension = 2;
    int width = 8;
    int height = 4;
};

// A registered test texture, deleted with the scope.
struct ScopedShaderTexture
{
    explicit ScopedShaderTexture(int dimension = 2);
    ~ScopedShaderTexture();
    ScopedShaderTexture(const ScopedShaderTexture&) = delete;
    ScopedShaderTexture& operator=(const ScopedShaderTexture&) = delete;
    ShaderTestTexture* operator->() { return texture; }

    ShaderTestTexture* texture;
};
