// Light-probe interpolation over a set built in code: one inner cell (the corner tetrahedron of
// the unit axes) and the outer cell beyond its slanted face, whose hull rays all point along the
// face normal, so that its extrusion parameter is the root of a linear "quadratic".

#include <cmath>

#include <gtest/gtest.h>

#include "Runtime/Camera/LightProbes.h"

namespace
{
// Probe k has every coefficient k + 1, so a blend shows its weights directly.
LightProbes CornerProbeSet()
{
    LightProbes probes;
    probes.positions = {Vector3f(0, 0, 0), Vector3f(1, 0, 0), Vector3f(0, 1, 0), Vector3f(0, 0, 1)};
    for (int k = 0; k < 4; ++k)
        probes.coefficients.insert(probes.coefficients.end(), kLightProbeCoefficientCount, float(k + 1));
    const float r = 1.0f / std::sqrt(3.0f);
    probes.hullRays.assign(4, Vector3f(r, r, r));

    // Inner: i0..i2 = probes 1, 2, 3 measured from probe 0: the identity matrix.
    ProbeTetrahedron inner = {{1, 2, 3, 0}, {1, 1, 1, 1}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}};
    // Outer over the face (1, 3, 2), ordered so that its normal points out of the hull:
    // A = 0, B = sqrt(3), C = 1 - (x + y + z), so t = (x + y + z - 1) / sqrt(3).
    ProbeTetrahedron outer = {{1, 3, 2, -2}, {1, 1, 1, 0}, {0, 0, 0, 0, 0, 0, -1, -1, -1, 0, std::sqrt(3.0f), 1}};
    probes.tetrahedra = {inner, outer};
    return probes;
}

struct Interpolation
{
    float result[kLightProbeCoefficientCount];
    float weights[4];
    float extrusion = 0.0f;
    int cell = -1;
};

Interpolation Interpolate(const LightProbes& probes, const Vector3f& point, int hint, int32_t* cache = nullptr)
{
    Interpolation out;
    out.cell = hint;
    InterpolateLightProbes(probes, point, cache, out.result, out.cell, out.weights, &out.extrusion);
    return out;
}

TEST(LightProbeTest, InsideTheHullFourWeightsBlendAllProbes)
{
    const LightProbes probes = CornerProbeSet();
    const Interpolation out = Interpolate(probes, Vector3f(0.1f, 0.2f, 0.3f), -1);
    EXPECT_EQ(0, out.cell);
    float sum = 0.0f;
    for (float w : out.weights)
    {
        EXPECT_GE(w, 0.0f);
        sum += w;
    }
    EXPECT_NEAR(1.0f, sum, 1e-6f);
    // 0.4 * 1 + 0.1 * 2 + 0.2 * 3 + 0.3 * 4.
    for (float c : out.result)
        EXPECT_NEAR(2.4f, c, 1e-5f);
}

TEST(LightProbeTest, OutsideTheHullTheWalkEndsInTheOuterCellWithThreeProbes)
{
    const LightProbes probes = CornerProbeSet();
    // Beyond the slanted face at the height of its centroid: a third each of probes 1, 2 and 3.
    const Interpolation out = Interpolate(probes, Vector3f(0.5f, 0.5f, 0.5f), 0);
    EXPECT_EQ(1, out.cell);
    EXPECT_NEAR(0.5f / std::sqrt(3.0f), out.extrusion, 1e-5f);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(1.0f / 3.0f, out.weights[k], 1e-5f);
    EXPECT_EQ(0.0f, out.weights[3]);
    EXPECT_NEAR(3.0f, out.result[0], 1e-5f) << "probe 0 contributes nothing";

    // A point on the inner side of the hull face is sent back into the inner cell.
    const Interpolation back = Interpolate(probes, Vector3f(0.2f, 0.2f, 0.2f), 1);
    EXPECT_EQ(0, back.cell);
}

TEST(LightProbeTest, TheRenderersCachedCellIsWhereTheNextWalkStarts)
{
    LightProbes probes = CornerProbeSet();
    int32_t cache = -1;
    Interpolate(probes, Vector3f(0.5f, 0.5f, 0.5f), -1, &cache);
    EXPECT_EQ(1, cache);

    // The inner cell made unusable: only a walk that starts in the cached outer cell finds the
    // slightly moved point.
    probes.tetrahedra[0].indices[0] = 99;
    const Interpolation moved = Interpolate(probes, Vector3f(0.5f, 0.5f, 0.52f), -1, &cache);
    EXPECT_EQ(1, moved.cell);
    EXPECT_EQ(1, cache);
    EXPECT_GT(moved.result[0], 0.0f);

    // From the broken cell nothing is read: no contribution, no cell.
    const Interpolation broken = Interpolate(probes, Vector3f(0.1f, 0.1f, 0.1f), 0);
    EXPECT_EQ(-1, broken.cell);
    EXPECT_EQ(0.0f, broken.result[0]);
}

TEST(LightProbeTest, ASetWithoutCellsGivesZeros)
{
    LightProbes probes = CornerProbeSet();
    probes.tetrahedra.clear();
    const Interpolation out = Interpolate(probes, Vector3f(0.1f, 0.1f, 0.1f), 1);
    EXPECT_EQ(-1, out.cell);
    for (float c : out.result)
        EXPECT_EQ(0.0f, c);
    for (float w : out.weights)
        EXPECT_EQ(0.0f, w);
}

TEST(LightProbeTest, NeighbourIndicesOutsideTheSetEndTheWalk)
{
    LightProbes probes = CornerProbeSet();
    probes.tetrahedra[0].neighbours[3] = 7;
    const Interpolation out = Interpolate(probes, Vector3f(0.5f, 0.5f, 0.5f), 0);
    EXPECT_EQ(0, out.cell) << "the last cell's weights are used as they are";
    EXPECT_LT(out.weights[3], 0.0f);
}
} // namespace
