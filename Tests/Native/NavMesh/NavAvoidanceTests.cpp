// The local wall cache and the velocity sampler.
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/NavMesh/NavLocalWalls.h"
#include "Runtime/NavMesh/NavVelocitySampler.h"
#include "Tests/Native/NavMesh/NavTestMeshes.h"

namespace
{
// An agent standing still at the origin with its goal along +z, and a sampler with a log of the
// candidates it scored. The 9s in out match no expected result, so a call that leaves out
// unwritten shows up. The fixture owns the sampler and the log and frees both.
struct SamplerFixture
{
    nmVelocitySampler* sampler = nmVelocitySampler::Create();
    nmSamplerDebugData* log = nmSamplerDebugData::Create(512);
    float pos[3] = {0, 0, 0};
    float vel[3] = {0, 0, 0};
    float goal[3] = {0, 0, 10};
    float out[3] = {9, 9, 9};

    SamplerFixture() { EXPECT_TRUE(sampler->Init(8, 8)); }
    ~SamplerFixture()
    {
        nmVelocitySampler::Destroy(sampler);
        nmSamplerDebugData::Free(log);
    }
    // Without any obstacle the sampler returns the desired velocity and takes no samples. A disc
    // about 70 units away makes it sample without getting in the way of the candidates.
    void AddFarDisc()
    {
        float p[3] = {50, 0, 50}, zero[3] = {0, 0, 0};
        sampler->AddDisc(p, 0.5f, 0.5f, zero, zero);
    }
    int Adaptive(const float* desired, float maxSpeed, const nmSamplerParams& params = nmSamplerParams())
    {
        return sampler->SampleAdaptive(pos, 0.5f, maxSpeed, vel, desired, goal, out, params, log);
    }
    int Grid(const float* desired, float maxSpeed, const nmSamplerParams& params)
    {
        return sampler->SampleGrid(pos, 0.5f, maxSpeed, vel, desired, goal, out, params, log);
    }
    // Index of the logged sample with velocity (x, 0, z), -1 when none.
    int Sample(float x, float z) const
    {
        // Each sample takes three floats, x, y and z; y is not compared. The small tolerance
        // absorbs rounding in the computed candidates.
        for (int i = 0; i < log->count; ++i)
            if (std::fabs(log->velocities[i * 3] - x) < 1e-5f && std::fabs(log->velocities[i * 3 + 2] - z) < 1e-5f)
                return i;
        return -1;
    }
};

// The side is stored in a byte, so it must not exceed 255. The bias shifts the grid towards the
// desired velocity and narrows its spacing; 0 leaves the grid centred on zero.
nmSamplerParams GridParams(int side, float bias)
{
    nmSamplerParams params;
    params.gridSize = uint8_t(side);
    params.velocityBias = bias;
    return params;
}
}

TEST(NavVelocitySampler, EarlyResults)
{
    SamplerFixture f;
    float desired[3] = {0.5f, 0, 1.5f};
    // Nothing to avoid: the desired velocity comes back unchanged and the sample count is 0.
    EXPECT_EQ(0, f.Adaptive(desired, 2));
    EXPECT_FLOAT_EQ(0.5f, f.out[0]);
    EXPECT_FLOAT_EQ(1.5f, f.out[2]);

    f.AddFarDisc();
    // With an obstacle present but a maximum speed of almost zero, the result is a standstill and
    // not the desired velocity.
    EXPECT_EQ(0, f.Adaptive(desired, 0.000005f));
    EXPECT_EQ(0, f.out[0]);
    EXPECT_EQ(0, f.out[2]);

    nmSamplerParams shallow;
    // With no refinement depth no sample is taken, and out is 0.7 of the desired velocity, here
    // (0.35, 1.05).
    shallow.adaptiveDepth = 0;
    EXPECT_EQ(0, f.Adaptive(desired, 2, shallow));
    EXPECT_FLOAT_EQ(0.5f * 0.7f, f.out[0]);
    EXPECT_FLOAT_EQ(1.5f * 0.7f, f.out[2]);
}

// Refused parameters give a count of 0 and the desired velocity unscaled, so a caller always finds
// a usable result in out. A grid with one sample per side is refused because it has no spacing
// between samples.
TEST(NavVelocitySampler, InvalidParametersAreRefused)
{
    SamplerFixture f;
    f.AddFarDisc();
    float desired[3] = {1, 0, 0};
    nmSamplerParams noHorizon;
    noHorizon.horizonTime = 0;
    EXPECT_EQ(0, f.Adaptive(desired, 2, noHorizon));
    EXPECT_EQ(1, f.out[0]);
    EXPECT_EQ(0, f.Grid(desired, 2, GridParams(1, 0.5f)));
    EXPECT_EQ(1, f.out[0]);
}

TEST(NavVelocitySampler, DefaultSetCounts66AndGridCountsItsDisc)
{
    SamplerFixture f;
    f.AddFarDisc();
    float still[3] = {0, 0, 0};
    EXPECT_EQ(66, f.Adaptive(still, 2));
    EXPECT_EQ(66, f.log->count);
    // A 5 x 5 grid of cell 0.5 around zero: the four corners lie beyond maxSpeed + cs/2.
    EXPECT_EQ(21, f.Grid(still, 1, GridParams(5, 0)));
}

TEST(NavVelocitySampler, EqualPenaltyKeepsTheFirst)
{
    SamplerFixture f;
    f.AddFarDisc();
    nmSamplerParams flat = GridParams(3, 0.5f);
    // With all weights at zero the nine candidates score the same, so only the order decides. The
    // grid runs from -0.5 to 0.5 in steps of 0.5, and its first corner (-0.5, -0.5) must win; a
    // later candidate needs a strictly lower penalty to replace it.
    flat.desiredVelocityWeight = flat.currentVelocityWeight = flat.sideWeight = flat.impactTimeWeight = 0;
    float still[3] = {0, 0, 0};
    EXPECT_EQ(9, f.Grid(still, 1, flat));
    EXPECT_FLOAT_EQ(-0.5f, f.out[0]);
    EXPECT_FLOAT_EQ(-0.5f, f.out[2]);
}

TEST(NavVelocitySampler, TouchingWallBlocksCandidatesIntoIt)
{
    SamplerFixture f;
    // The wall runs along x straight through the agent's position, so the agent touches it from
    // the start.
    float p[3] = {-1, 0, 0}, q[3] = {1, 0, 0};
    f.sampler->AddWall(p, q);
    float towards[3] = {0, 0, 1};
    ASSERT_EQ(9, f.Grid(towards, 1, GridParams(3, 0)));
    for (int i = 0; i < f.log->count; ++i)
    {
        float z = f.log->velocities[i * 3 + 2];
        // The penalty is 1 / (0.1 + t). Candidates with z below 0 move away and score as t = 1,
        // about 0.909. The others, including those sliding along the wall with z = 0, score as t =
        // 0, which gives 10.
        EXPECT_FLOAT_EQ(z < 0 ? 1 / 1.1f : 1 / 0.1f, f.log->impactPenalties[i]) << "sample " << i;
    }
    // The desired velocity points along +z, yet the chosen one has to lead away from the wall.
    EXPECT_LT(f.out[2], 0);
}

TEST(NavVelocitySampler, OverlappingDiscScoresByHalfTheExitTime)
{
    SamplerFixture f;
    float disc[3] = {0.5f, 0, 0}, zero[3] = {0, 0, 0};
    // The centres are 0.5 apart while the radii add up to 1, so agent and disc overlap from the
    // start.
    f.sampler->AddDisc(disc, 0.5f, 0.5f, zero, zero);
    float still[3] = {0, 0, 0};
    f.Grid(still, 1, GridParams(3, 0));
    struct Case { float x, z, exitTime; } cases[] = {
        {-1, 0, 0.75f},   // leaving: the overlap ends after 1.5 s
        {1, 0, 0.25f},    // through the disc: out after 0.5 s
    };
    for (const Case& c : cases)
    {
        int i = f.Sample(c.x, c.z);
        ASSERT_GE(i, 0);
        // The table value enters at half its size: 0.75 gives 1 / 0.475, about 2.105, and 0.25
        // gives 1 / 0.225, about 4.444. Moving away from the disc thus costs less than moving
        // through it.
        EXPECT_NEAR(1 / (0.1f + c.exitTime / 2), f.log->impactPenalties[i], 1e-4f) << c.x;
    }
}

TEST(NavVelocitySampler, NormalizeArrayMapsOntoUnitRange)
{
    float spread[] = {2, 4, 3};
    // The smallest value 2 maps to 0 and the largest 4 to 1, so 3 becomes (3 - 2) / 2 = 0.5.
    NormalizeArray(spread, 3);
    EXPECT_FLOAT_EQ(0, spread[0]);
    EXPECT_FLOAT_EQ(1, spread[1]);
    EXPECT_FLOAT_EQ(0.5f, spread[2]);
    // A range this small is shifted to start at 0 but not stretched, so a tiny difference stays
    // tiny instead of growing to 1.
    float flat[] = {5, 5.0005f};
    NormalizeArray(flat, 2);
    EXPECT_FLOAT_EQ(0, flat[0]);
    EXPECT_NEAR(0.0005f, flat[1], 1e-6f);
}

TEST(NavLocalWalls, KeepsTheEightClosest)
{
    nmLocalWalls walls;
    // Added from far to near, so each new segment belongs in front of those already kept. Nine
    // segments meet eight places, and the one at distance 9 has to drop out.
    for (int i = 9; i >= 1; --i)
    {
        float s[6] = {float(i), 0, 0, float(i), 0, 1};
        walls.AddSegment(float(i), s);
    }
    ASSERT_EQ(8, walls.GetCount());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(float(i + 1), walls.GetSegment(i).distSq);
    float equal[6] = {100, 0, 0, 100, 0, 1};
    // A tie with the furthest kept segment does not replace it: the last place still has x = 8 and
    // not 100.
    walls.AddSegment(8, equal);
    EXPECT_EQ(8, walls.GetSegment(7).p[0]);
    float closer[6] = {-1, 0, 0, -1, 0, 1};
    // A closer segment goes to the front and pushes out the last one, so the furthest distance
    // falls from 8 to 7.
    walls.AddSegment(0.5f, closer);
    EXPECT_EQ(-1, walls.GetSegment(0).p[0]);
    EXPECT_EQ(7, walls.GetSegment(7).distSq);
}

TEST(NavLocalWalls, OpeningsAreSkippedAndRejectedPolygonsAreWalls)
{
    // Quad 0 over x 0..5 (flags 1) and quad 1 over x 5..10 (flags 2), sharing the edge x = 5.
    NavTestMesh m(4, 16);
    NavTileBuilder b(0, 0);
    int v[6] = {b.AddVert(0, 0, 0), b.AddVert(0, 0, 10), b.AddVert(5, 0, 10), b.AddVert(5, 0, 0),
                b.AddVert(10, 0, 10), b.AddVert(10, 0, 0)};
    int left = b.AddPoly({uint16_t(v[0]), uint16_t(v[1]), uint16_t(v[2]), uint16_t(v[3])}, 0, 1);
    int right = b.AddPoly({uint16_t(v[3]), uint16_t(v[2]), uint16_t(v[4]), uint16_t(v[5])}, 0, 2);
    // Edge i runs from corner i to the next. Edge 2 of the left quad goes from v[2] to v[3], and
    // edge 0 of the right quad is the same edge in the other direction.
    b.Connect(left, 2, right, 0);
    m.Add(b);
    auto onSharedEdge = [](const nmLocalWalls& w) {
        for (int i = 0; i < w.GetCount(); ++i)
            if (w.GetSegment(i).p[0] == 5 && w.GetSegment(i).q[0] == 5)
                return true;
        return false;
    };
    float pos[3] = {4, 0, 5};
    // Include flags 3 admit both quads: the shared edge is an opening and three outer edges of
    // each quad remain, 6 in all. Include flags 1 reject the right quad, so the left one is closed
    // by its own 4 edges, the shared one among them.
    struct Case { uint32_t include; bool wall; int count; } cases[] = {{3, false, 6}, {1, true, 4}};
    for (const Case& c : cases)
    {
        nmPassFilter filter;
        filter.includeFlags = c.include;
        nmLocalWalls walls;
        walls.Update(m.Ref(0, 0), pos, 20, m.query, &filter);
        EXPECT_EQ(c.wall, onSharedEdge(walls)) << c.include;
        EXPECT_EQ(c.count, walls.GetCount()) << c.include;
        EXPECT_EQ(4, walls.GetCentre()[0]);
        for (int i = 1; i < walls.GetCount(); ++i)
            EXPECT_LE(walls.GetSegment(i - 1).distSq, walls.GetSegment(i).distSq);
    }
    nmLocalWalls walls;
    // Fills the walls first, so that the update with reference 0 has something to clear. That call
    // empties the list and moves the centre to kNavFloatMax.
    walls.Update(m.Ref(0, 0), pos, 20, m.query, &m.filter);
    walls.Update(0, pos, 20, m.query, &m.filter);
    EXPECT_EQ(0, walls.GetCount());
    EXPECT_EQ(kNavFloatMax, walls.GetCentre()[0]);
}
