// Billboards drawn by the particle renderer through the OpenGL ES 2.0 device over Mesa, read back
// and compared with the image the particles should make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Runtime/GfxDevice/GfxDevice.h"
#include "Runtime/GfxDevice/VertexChannelBindings.h"
#include "Runtime/GfxDevice/opengles20/GfxDeviceGLES20.h"
#include "Runtime/Misc/GameObjectUtility.h"
#include "Runtime/Misc/ObjectDestruction.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"
#include "Tests/Native/Support/GLES2DeviceTest.h"

namespace
{
struct Billboard
{
    Vector3f position; // view space = clip space for the plain colour program
    float size;
    ColorRGBA32 color;
};

class ParticleRendererGLES2Test : public GLES2DeviceTest
{
protected:
    void TearDown() override
    {
        if (m_GameObject != nullptr)
            DestroyObjectWithChecks(m_GameObject, true);
        GLES2DeviceTest::TearDown();
    }

    ParticleSystemRenderer& RenderedSystem(const std::vector<Billboard>& billboards)
    {
        m_GameObject = CreateGameObject("particles", "Transform", "ParticleSystem", "ParticleSystemRenderer", nullptr);
        ParticleSystem& system = *FindParticleSystem(m_GameObject);
        system.m_ShapeModule.SetEnabled(false);
        system.m_InitialModule.maxNumParticles = int(billboards.size());
        system.Emit(system.GetParticles(), 0.0f, 0.0f, 0, int(billboards.size()), 0);
        ParticleStorage& particles = system.GetParticles();
        for (size_t i = 0; i < billboards.size(); ++i)
        {
            particles.position[i] = billboards[i].position;
            particles.size[i] = billboards[i].size;
            particles.color[i] = billboards[i].color;
            particles.rotation[i] = 0.0f;
        }
        return *FindParticleSystemRenderer(m_GameObject);
    }

    Tarnu::GameObject* m_GameObject = nullptr;
};

VertexChannelBindings PositionAndColor()
{
    VertexChannelBindings bindings;
    bindings.Bind(kShaderChannelVertex, 1);
    bindings.Bind(kShaderChannelColor, 2);
    return bindings;
}
} // namespace

TEST_F(ParticleRendererGLES2Test, BillboardsMatchTheReferenceImage)
{
    // Without a camera the size limit is 0.5 x depth: at depth 0.5 a size of 0.5 is drawn 0.25
    // wide, eight pixels of the 64 x 64 surface.
    const std::vector<Billboard> billboards = {
        { Vector3f(-0.5f, 0.0f, -0.5f), 0.5f, ColorRGBA32(255, 0, 0, 255) },
        { Vector3f(0.5f, 0.5f, -0.5f), 0.5f, ColorRGBA32(0, 255, 0, 255) },
        { Vector3f(0.0f, -0.5f, -0.5f), 0.2f, ColorRGBA32(0, 0, 255, 255) },
    };
    ParticleSystemRenderer& renderer = RenderedSystem(billboards);
    Device().LoadViewMatrix(Matrix4x4f::identity);
    ColorProgram();
    Device().ClearTargets(kGfxClearColor, ColorRGBAf(0, 0, 0, 1), 1, 0);
    renderer.Render(0, PositionAndColor());
    ExpectNoGLError();

    // The reference: each billboard a square of half size min(size, 0.25) / 2 around its centre.
    // Pixels whose centre lies within a pixel of a square's edge may go either way.
    int compared = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
        {
            const float cx = (x + 0.5f) / kSize * 2.0f - 1.0f, cy = (y + 0.5f) / kSize * 2.0f - 1.0f;
            const float pixel = 2.0f / kSize;
            ColorRGBA32 expected(0, 0, 0, 255);
            bool edge = false;
            for (const Billboard& b : billboards)
            {
                const float h = std::min(b.size, 0.25f) * 0.5f;
                const float dx = std::fabs(cx - b.position.x), dy = std::fabs(cy - b.position.y);
                if (std::fabs(dx - h) < pixel || std::fabs(dy - h) < pixel)
                    edge = edge || (dx < h + pixel && dy < h + pixel);
                if (dx < h && dy < h)
                    expected = b.color;
            }
            if (edge)
                continue;
            const HeadlessGLES2Context::RGBA8 got = Pixel(x, y);
            ++compared;
            // Within 2 levels per channel.
            ASSERT_LE(std::abs(int(got.r) - int(expected.r)), 2) << x << ", " << y;
            ASSERT_LE(std::abs(int(got.g) - int(expected.g)), 2) << x << ", " << y;
            ASSERT_LE(std::abs(int(got.b) - int(expected.b)), 2) << x << ", " << y;
        }
    EXPECT_GT(compared, kSize * kSize * 3 / 4);
    // The squares are really there.
    EXPECT_EQ(255, Pixel(16, 32).r);
    EXPECT_EQ(255, Pixel(48, 48).g);
    EXPECT_EQ(255, Pixel(32, 16).b);
}
