// The view-space quads of the four quad render modes: size limit, sheet frames, stretching and
// normals.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "Runtime/ParticleSystem/ParticleGeometry.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"

namespace
{
// One particle at position with the given size, velocity and rotation, white.
struct OneParticle
{
    explicit OneParticle(const Vector3f& position, float size = 2.0f, const Vector3f& velocity = Vector3f(0.0f, 0.0f, 0.0f))
        : colors(1, ColorRGBA32(255, 255, 255, 255)), sizes(1, size)
    {
        particles.Resize(1);
        particles.position[0] = position;
        particles.velocity[0] = velocity;
        particles.animatedVelocity[0] = Vector3f(0.0f, 0.0f, 0.0f);
        particles.rotation[0] = 0.0f;
    }
    std::vector<ParticleQuadVertex> Generate(const ParticleQuadContext& context, const float* sheet = nullptr)
    {
        std::vector<ParticleQuadVertex> out(4);
        GenerateParticleQuads(context, particles, colors.data(), sizes.data(), sheet, 0, 1, out.data());
        return out;
    }
    ParticleStorage particles;
    std::vector<ColorRGBA32> colors;
    std::vector<float> sizes;
};

ParticleQuadContext Perspective(int mode)
{
    ParticleQuadContext context;
    context.renderMode = mode;
    context.viewWidthAtFar = 20.0f;
    context.farClip = 100.0f;
    return context;
}
} // namespace

TEST(ParticleGeometry, BillboardHalfSizeIsLimitedByTheShareOfTheViewWidth)
{
    ParticleQuadContext context = Perspective(kParticleRenderBillboard);
    context.maxParticleSize = 0.05f;
    OneParticle one(Vector3f(0.0f, 0.0f, -10.0f));
    const std::vector<ParticleQuadVertex> quad = one.Generate(context);
    // Top-left, top-right, bottom-right, bottom-left of a square of half size 0.05.
    const float expected[4][2] = { {-0.05f, 0.05f}, {0.05f, 0.05f}, {0.05f, -0.05f}, {-0.05f, -0.05f} };
    for (int v = 0; v < 4; ++v)
    {
        EXPECT_NEAR(quad[v].position.x, expected[v][0], 1e-6f);
        EXPECT_NEAR(quad[v].position.y, expected[v][1], 1e-6f);
        EXPECT_FLOAT_EQ(quad[v].position.z, -10.0f);
    }
    // Without the limit the size itself counts; an orthographic camera limits by W x share.
    context.maxParticleSize = 10.0f;
    EXPECT_NEAR(one.Generate(context)[1].position.x, 1.0f, 1e-6f);
    context.orthographic = true;
    context.maxParticleSize = 0.01f;
    EXPECT_NEAR(one.Generate(context)[1].position.x, 0.1f, 1e-6f);
}

TEST(ParticleGeometry, SheetFramesGiveTheTileTheNextTileAndTheBlend)
{
    ParticleQuadContext context = Perspective(kParticleRenderBillboard);
    context.tilesX = 4;
    context.tilesY = 2;
    OneParticle one(Vector3f(0.0f, 0.0f, -10.0f));
    const float frame = 0.4f;
    const std::vector<ParticleQuadVertex> quad = one.Generate(context, &frame);
    // Frame 3: u 0.75 to 1, v 0.5 to 1; the next (4) is row 1, column 0: u 0 to 0.25, v 0 to 0.5.
    EXPECT_FLOAT_EQ(quad[0].uv.x, 0.75f);
    EXPECT_FLOAT_EQ(quad[0].uv.y, 1.0f);
    EXPECT_FLOAT_EQ(quad[2].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(quad[2].uv.y, 0.5f);
    EXPECT_FLOAT_EQ(quad[0].tangent.x, 0.0f);
    EXPECT_FLOAT_EQ(quad[0].tangent.y, 0.5f);
    EXPECT_FLOAT_EQ(quad[2].tangent.x, 0.25f);
    EXPECT_FLOAT_EQ(quad[2].tangent.y, 0.0f);
    EXPECT_NEAR(quad[0].tangent.z, 0.2f, 1e-5f);
    // Without sheet frames the whole texture.
    const std::vector<ParticleQuadVertex> plain = one.Generate(context);
    EXPECT_FLOAT_EQ(plain[1].uv.x, 1.0f);
    EXPECT_FLOAT_EQ(plain[3].uv.y, 0.0f);
}

TEST(ParticleGeometry, StretchedParticlesTrailTheirVelocityAndHaveNoAreaAtRest)
{
    ParticleQuadContext context = Perspective(kParticleRenderStretched);
    context.maxParticleSize = 10.0f;
    context.lengthScale = 2.0f;
    OneParticle resting(Vector3f(1.0f, 0.0f, -10.0f));
    for (const ParticleQuadVertex& v : resting.Generate(context))
        EXPECT_FLOAT_EQ(v.position.y, 0.0f); // head and tail coincide: corners on one line
    OneParticle moving(Vector3f(0.0f, 0.0f, -10.0f), 1.0f, Vector3f(0.0f, 4.0f, 0.0f));
    const std::vector<ParticleQuadVertex> quad = moving.Generate(context);
    // The tail lies length scale x size behind the head, against the velocity.
    EXPECT_NEAR(quad[0].position.y, 0.0f, 1e-5f);
    EXPECT_NEAR(quad[1].position.y, -2.0f, 1e-5f);
    EXPECT_NEAR(std::fabs(quad[0].position.x - quad[3].position.x), 1.0f, 1e-5f);
}

TEST(ParticleGeometry, NormalDirectionBlendsFacingAndCornerNormals)
{
    ParticleQuadContext context = Perspective(kParticleRenderBillboard);
    OneParticle one(Vector3f(0.0f, 0.0f, -10.0f));
    for (const ParticleQuadVertex& v : one.Generate(context))
    {
        EXPECT_NEAR(v.normal.x, 0.0f, 1e-6f);
        EXPECT_NEAR(v.normal.z, 1.0f, 1e-6f);
    }
    context.normalDirection = 0.0f;
    const std::vector<ParticleQuadVertex> quad = one.Generate(context);
    EXPECT_NEAR(quad[0].normal.x, -0.70710677f, 1e-6f);
    EXPECT_NEAR(quad[0].normal.y, 0.70710677f, 1e-6f);
    EXPECT_NEAR(quad[0].normal.z, 0.0f, 1e-6f);
}

TEST(ParticleGeometry, FixedAxisModesLieInTheirPlane)
{
    // Horizontal quads lie in the world xz plane: under an identity view every corner keeps y.
    ParticleQuadContext context = Perspective(kParticleRenderHorizontal);
    context.maxParticleSize = 10.0f;
    OneParticle one(Vector3f(0.0f, 3.0f, -10.0f));
    for (const ParticleQuadVertex& v : one.Generate(context))
    {
        EXPECT_FLOAT_EQ(v.position.y, 3.0f);
        EXPECT_NEAR(std::fabs(v.position.x) + std::fabs(v.position.z + 10.0f), 1.0f, 1e-5f);
    }
    context.renderMode = kParticleRenderVertical;
    for (const ParticleQuadVertex& v : one.Generate(context))
        EXPECT_FLOAT_EQ(v.position.z, -10.0f); // facing the viewer: constant depth
}

TEST(ParticleGeometry, BillboardsDrawnTogetherMatchEachDrawnAlone)
{
    // Billboards are built several at a time: each particle's quad in a draw of eleven must be the
    // one it gets alone, to the bit, for every rotation quadrant, a rotation beyond the fast sine
    // (9000), size limits on and off, and sheet frames at a row's end and start.
    const size_t count = 11;
    ParticleStorage particles;
    particles.Resize(count);
    std::vector<ColorRGBA32> colors(count);
    std::vector<float> sizes(count), frames(count);
    for (size_t i = 0; i < count; ++i)
    {
        particles.position[i] = Vector3f(0.7f * float(i) - 3.0f, 1.3f - 0.4f * float(i), -5.0f - float(i));
        particles.velocity[i] = particles.animatedVelocity[i] = Vector3f(0.0f, 0.0f, 0.0f);
        particles.rotation[i] = i == 6 ? 9000.0f : -7.0f + 1.37f * float(i);
        colors[i] = ColorRGBA32(uint8_t(20 * i), 255, uint8_t(255 - 9 * i), uint8_t(128 + i));
        sizes[i] = 0.2f + 0.3f * float(i);
        frames[i] = float(i) / float(count);
    }
    frames[3] = 3.0f / 12.0f; // frame 3: the last column of row 0, the next frame starts row 1
    ParticleQuadContext context = Perspective(kParticleRenderBillboard);
    const float turn = 0.6f;
    context.view.Get(0, 0) = context.view.Get(2, 2) = std::cos(turn);
    context.view.Get(0, 2) = std::sin(turn);
    context.view.Get(2, 0) = -std::sin(turn);
    context.viewParticle = context.view;
    context.normalDirection = 0.3f;
    context.tilesX = 4;
    context.tilesY = 3;
    for (bool orthographic : {false, true})
        for (float maxSize : {0.02f, 10.0f})
            for (const float* sheet : {static_cast<const float*>(nullptr), static_cast<const float*>(frames.data())})
            {
                context.orthographic = orthographic;
                context.maxParticleSize = maxSize;
                std::vector<ParticleQuadVertex> together(4 * count), alone(4);
                GenerateParticleQuads(context, particles, colors.data(), sizes.data(), sheet, 0, count, together.data());
                for (size_t i = 0; i < count; ++i)
                {
                    GenerateParticleQuads(context, particles, colors.data(), sizes.data(), sheet, i, 1, alone.data());
                    EXPECT_EQ(std::memcmp(&together[4 * i], alone.data(), 4 * sizeof(ParticleQuadVertex)), 0)
                        << "particle " << i << (sheet ? " with" : " without") << " sheet, max size " << maxSize
                        << (orthographic ? ", orthographic" : "");
                }
            }
}
