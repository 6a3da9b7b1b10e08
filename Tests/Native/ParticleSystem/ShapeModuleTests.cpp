/*
 * Emits batches of particles from each kind of shape and checks every particle's position,
 * direction or colour against the geometry of that shape. The fixture's two emitting helpers
 * configure a system, awaken its shape module, emit and hand the system back, and the tests then
 * read the results from its particle storage. Placement varies from particle to particle, so tests
 * assert limits that each one must meet, and some add a property of the whole batch, such as
 * reaching every edge. Two tests emit nothing: one sends a system through serialization, the other
 * calls GetBounds directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Native/ParticleSystem/ParticleTestSupport.h"
#include "Tests/Native/Support/TestObjects.h"

namespace
{
// Also used as the particle limit of the emitting systems, so one batch fills a system completely.
// The batch-wide checks need many samples: with a handful, one triangle edge might stay empty by
// chance.
constexpr int kCount = 400;

class ShapeModuleTest : public ParticleSystemTest
{
protected:
    // A system placing kCount particles with the given shape kind.
    ParticleSystem& Emitted(int type, float angle = 25.0f, bool randomDirection = false)
    {
        ParticleSystem& system = NewSystem(7);
        system.m_InitialModule.maxNumParticles = kCount;
        ShapeModule& shape = system.m_ShapeModule;
        shape.SetEnabled(true);
        shape.type = type;
        shape.angle = angle;
        shape.randomDirection = randomDirection;
        // The fields are written directly, so this call comes after the last of them and before
        // the emission.
        shape.AwakeFromLoad(system, system.GetSettings());
        EmitNow(system, kCount);
        return system;
    }

    // One triangle in the z = 1 plane, optionally with vertex colours.
    Mesh& Triangle(bool colored)
    {
        Mesh& mesh = m_Objects.Make<Mesh>();
        // The right angle is at x = y = 0, with legs of 4 along x and 2 along y. Unequal legs make
        // a mix-up of the two axes visible.
        const Vector3f vertices[3] = { Vector3f(0, 0, 1), Vector3f(4, 0, 1), Vector3f(0, 2, 1) };
        const Vector3f normals[3] = { Vector3f(0, 0, 1), Vector3f(0, 0, 1), Vector3f(0, 0, 1) };
        mesh.SetVertices(vertices, 3);
        mesh.SetNormals(normals, 3);
        if (colored)
        {
            const ColorRGBA32 colors[3] = { ColorRGBA32(255, 0, 0, 255), ColorRGBA32(255, 0, 0, 255), ColorRGBA32(255, 0, 0, 255) };
            mesh.SetColors32(colors, 3);
        }
        mesh.SetSubMeshCount(1);
        const uint16_t indices[3] = { 0, 1, 2 };
        // An ASSERT macro returns from the function without a value, which does not compile in one
        // that returns a reference, so a failure here is recorded and the test goes on.
        EXPECT_TRUE(mesh.SetIndices(0, indices, 3, kPrimitiveTriangles, kIndices16Bit));
        return mesh;
    }

    // The mesh may be null, which is one of the tested cases. The placement number goes into the
    // module unchanged.
    ParticleSystem& OnMesh(Mesh* mesh, int placement)
    {
        ParticleSystem& system = NewSystem(3);
        system.m_InitialModule.maxNumParticles = kCount;
        // Three different channel values, none of them 0 or 255, show which channels a mesh colour
        // has changed.
        system.m_InitialModule.startColor.maxColor = ColorRGBA32(200, 100, 50, 255);
        ShapeModule& shape = system.m_ShapeModule;
        shape.SetEnabled(true);
        shape.type = kShapeMesh;
        shape.placementMode = placement;
        shape.m_Mesh = PPtr<Mesh>(mesh);
        shape.AwakeFromLoad(system, system.GetSettings());
        EmitNow(system, kCount);
        return system;
    }

    // Lives as long as the fixture, which googletest builds anew for each test, so no mesh is
    // shared between tests.
    TestObjects m_Objects;
};
} // namespace

TEST_F(ShapeModuleTest, BoxKeepsTheForwardDirectionAndHemisphereStaysAboveItsBase)
{
    ParticleStorage& box = Emitted(kShapeBox).GetParticles();
    for (size_t i = 0; i < box.Size(); ++i)
    {
        // Normalizing takes the speed out, so only the direction is compared.
        const Vector3f d = Normalize(box.velocity[i]);
        ASSERT_EQ(Vector3f(0, 0, 1), d) << i;
        // The helper leaves the box sizes at their defaults, so 0.5 is half the default width,
        // measured from the centre.
        ASSERT_LE(std::fabs(box.position[i].x), 0.5f);
    }
    for (int kind : { kShapeHemisphere, kShapeHemisphereShell })
    {
        ParticleStorage& half = Emitted(kind).GetParticles();
        // Smallest distance from the centre in the batch. It starts at 1, the radius in effect
        // here, so any particle further inside lowers it.
        float lowest = 1.0f;
        for (size_t i = 0; i < half.Size(); ++i)
        {
            ASSERT_GE(half.position[i].z, 0.0f);
            ASSERT_GE(half.velocity[i].z, 0.0f);
            ASSERT_LE(Magnitude(half.position[i]), 1.0001f);
            lowest = std::min(lowest, Magnitude(half.position[i]));
        }
        // The volume reaches inside, the shell stays on the surface.
        if (kind == kShapeHemisphere)
            EXPECT_LT(lowest, 0.5f);
        else
            EXPECT_GT(lowest, 0.999f);
    }
}

TEST_F(ShapeModuleTest, ConeAngleZeroEmitsAlongZAndNinetyInTheBasePlane)
{
    ParticleStorage& narrow = Emitted(kShapeCone, 0.0f).GetParticles();
    for (size_t i = 0; i < narrow.Size(); ++i)
    {
        ASSERT_EQ(0.0f, narrow.position[i].z);
        ASSERT_EQ(0.0f, narrow.velocity[i].x);
        ASSERT_EQ(0.0f, narrow.velocity[i].y);
        ASSERT_GT(narrow.velocity[i].z, 0.0f);
    }
    // At 90 degrees the velocity has no part along the axis. Dividing z by the speed gives the
    // cosine of the angle to the axis, which keeps the tolerance independent of the start speed.
    // It is compared with a tolerance because 90 degrees has no exact float value in radians.
    ParticleStorage& flat = Emitted(kShapeConeRim, 90.0f).GetParticles();
    for (size_t i = 0; i < flat.Size(); ++i)
    {
        ASSERT_NEAR(0.0f, flat.velocity[i].z / Magnitude(flat.velocity[i]), 1e-6f);
        ASSERT_NEAR(1.0f, Magnitude(flat.position[i]), 1e-5f);
    }
}

TEST_F(ShapeModuleTest, StoredValuesAreClampedWhenRead)
{
    // The out-of-range values are put straight into the fields, written to bytes and read into a
    // second system. The source is not checked, only what comes out of the round trip.
    ParticleSystem& source = NewSystem();
    source.m_ShapeModule.radius = 0.0f;
    source.m_ShapeModule.angle = 120.0f;
    source.m_ShapeModule.type = 12;
    source.m_ShapeModule.boxX = -1.0f;
    dynamic_array<uint8_t> bytes;
    WriteObjectToMemory(source, bytes, kNoTransferInstructionFlags);
    LooseParticleSystem loose;
    ReadObjectFromMemory(*loose.system, bytes, kNoTransferInstructionFlags);
    const ShapeModule& shape = loose.system->m_ShapeModule;
    // Each value ends at the nearest limit: radius 0 rises to 0.01, angle 120 falls to 90, type 12
    // falls to 9 and a box size of -1 rises to 0.
    EXPECT_EQ(0.01f, shape.radius);
    EXPECT_EQ(90.0f, shape.angle);
    EXPECT_EQ(9, shape.type);
    EXPECT_EQ(0.0f, shape.boxX);
}

TEST_F(ShapeModuleTest, EdgePlacementStaysInThePlaneAndReachesEveryEdge)
{
    Mesh& mesh = Triangle(false);
    ParticleStorage& particles = OnMesh(&mesh, 1).GetParticles();
    // Collected over the whole batch: a single particle need only lie on one edge, but together
    // they must touch all three.
    bool onEdge[3] = {};
    for (size_t i = 0; i < particles.Size(); ++i)
    {
        const Vector3f& p = particles.position[i];
        ASSERT_NEAR(1.0f, p.z, 1e-6f);
        ASSERT_EQ(Vector3f(0, 0, 1), Normalize(particles.velocity[i]));
        // Edges x = 0, y = 0 and x / 4 + y / 2 = 1.
        onEdge[0] = onEdge[0] || std::fabs(p.x) < 1e-5f;
        onEdge[1] = onEdge[1] || std::fabs(p.y) < 1e-5f;
        onEdge[2] = onEdge[2] || std::fabs(p.x / 4 + p.y / 2 - 1) < 1e-5f;
        // For example (2, 1) lies on the slanted edge, as 2 / 4 + 1 / 2 = 1, while (1, 0.5) gives
        // 0.5, is on no edge and fails.
        ASSERT_TRUE(std::fabs(p.x) < 1e-5f || std::fabs(p.y) < 1e-5f || std::fabs(p.x / 4 + p.y / 2 - 1) < 1e-5f) << i;
    }
    EXPECT_TRUE(onEdge[0] && onEdge[1] && onEdge[2]);
}

TEST_F(ShapeModuleTest, MeshColoursTintAndAMeshWithoutColoursLeavesThem)
{
    Mesh& plain = Triangle(false);
    ParticleStorage& untinted = OnMesh(&plain, 2).GetParticles();
    EXPECT_EQ(ColorRGBA32(200, 100, 50, 255), untinted.color[0]);
    Mesh& red = Triangle(true);
    ParticleStorage& tinted = OnMesh(&red, 0).GetParticles();
    // The mesh colour multiplies the start colour channel by channel: red keeps 200 * 255 / 255 =
    // 200, while green and blue are multiplied by 0.
    EXPECT_EQ(ColorRGBA32(200, 0, 0, 255), tinted.color[0]);
}

TEST_F(ShapeModuleTest, WithoutAUsableMeshParticlesStayAtTheOrigin)
{
    Mesh& lines = m_Objects.Make<Mesh>();
    // Both vertices lie away from the origin, so a particle placed on this mesh would not pass for
    // one left at the origin.
    const Vector3f vertices[2] = { Vector3f(1, 1, 1), Vector3f(2, 2, 2) };
    lines.SetVertices(vertices, 2);
    lines.SetSubMeshCount(1);
    const uint16_t indices[2] = { 0, 1 };
    ASSERT_TRUE(lines.SetIndices(0, indices, 2, kPrimitiveLines, kIndices16Bit));
    for (Mesh* mesh : { static_cast<Mesh*>(nullptr), &lines })
    {
        ParticleStorage& particles = OnMesh(mesh, 0).GetParticles();
        EXPECT_EQ(Vector3f(0, 0, 0), particles.position[0]);
    }
    // A destroyed mesh is forgotten, not used.
    Mesh& triangle = Triangle(false);
    ParticleSystem& system = OnMesh(&triangle, 0);
    DeleteObject(&triangle);
    // The first batch filled the system to its limit. Emptying the storage makes room and ensures
    // that index 0 is a particle emitted after the mesh was destroyed.
    system.GetParticles().Resize(0);
    EmitNow(system, 1);
    EXPECT_EQ(Vector3f(0, 0, 0), system.GetParticles().position[0]);
}

TEST_F(ShapeModuleTest, BoundsCoverTheShapeAndTheTravel)
{
    ParticleSystem& system = NewSystem();
    ShapeModule& shape = system.m_ShapeModule;
    shape.type = kShapeSphere;
    shape.radius = 2.0f;
    MinMaxBox box;
    // The radius of 2 plus a travel of 1 * 10 gives 12 on every side, since a sphere emits in all
    // directions.
    shape.GetBounds(box, Vector3f(1, 1, 1), 1.0f, 10.0f);
    EXPECT_EQ(Vector3f(-12, -12, -12), box.m_Min);
    EXPECT_EQ(Vector3f(12, 12, 12), box.m_Max);
    shape.type = kShapeBox;
    // The scale of 2 doubles the half size of 0.5 to 1. A box emits along z only, so the travel of
    // 10 extends just the upper z limit, to 1 + 10 = 11.
    shape.GetBounds(box, Vector3f(2, 2, 2), 1.0f, 10.0f);
    EXPECT_EQ(Vector3f(-1, -1, -1), box.m_Min);
    EXPECT_EQ(Vector3f(1, 1, 11), box.m_Max);
}
