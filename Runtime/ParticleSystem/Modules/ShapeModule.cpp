/*
 * Gives newly emitted particles a start offset, a direction and, on a mesh, a colour tint, and
 * works out the box they can reach. AwakeFromLoad comes before emission from a mesh: it resolves
 * the mesh, builds the vertex and triangle caches that PlaceOnMesh reads, and seeds the generator.
 * Emit then handles the new particles in order, drawing from that one generator, so adding,
 * dropping or reordering a draw changes the later particles for the same seed. GetBounds restates
 * the shape formulas of Emit without drawing, so the two have to change together.
 */
#include "Runtime/ParticleSystem/Modules/ShapeModule.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/ParticleSystem/MinMaxGradient.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/ParticleSystem/ParticleSystemState.h"

namespace
{
constexpr float kTwoPi = 6.2831855f;
constexpr float kCubeRootExponent = 0.33333334f;
constexpr float kMinimumLength = 0.00001f;
constexpr float kMinimumAxisSquared = 0.01f;

float Angle(float u)
{
    // A draw of 0.25 gives three quarters of a turn, about 4.712 radians.
    return (1.0f - u) * kTwoPi;
}

Vector3f Unit(const Vector3f& v)
{
    const float length = Magnitude(v);
    // Very short vectors become zero instead of being divided by a length near zero, so callers
    // must accept a zero direction.
    return length > kMinimumLength ? v / length : Vector3f(0.0f, 0.0f, 0.0f);
}

// A direction uniform over the unit sphere from the next two draws.
Vector3f SphereDirection(XorShiftRandom& random)
{
    // Equal steps in z cut bands of equal area from a sphere, so a uniform z with a uniform angle
    // does not crowd the poles.
    const float z = 1.0f - 2.0f * random.GetFloat();
    const float phi = Angle(random.GetFloat());
    // The max keeps rounding from putting a negative number under the root when z is close to 1 or
    // -1.
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3f(r * std::cos(phi), r * std::sin(phi), z);
}

// A point uniform over the unit disc from the next two draws.
Vector3f DiscPoint(XorShiftRandom& random)
{
    const float phi = Angle(random.GetFloat());
    // The root evens out the area: a draw of 0.75 gives radius 0.5, and the disc inside that
    // radius holds a quarter of the area.
    const float r = std::sqrt(1.0f - random.GetFloat());
    return Vector3f(r * std::cos(phi), r * std::sin(phi), 0.0f);
}

// A point on the unit circle from the next draw.
Vector3f RimPoint(XorShiftRandom& random)
{
    const float phi = Angle(random.GetFloat());
    return Unit(Vector3f(std::cos(phi), std::sin(phi), 0.0f));
}

// The cone's direction through the base point q (x, y on the unit disc or circle).
Vector3f ConeDirection(const Vector3f& q, float sinA, float cosA)
{
    // Has length 1 only for q on the circle. Points further in give shorter vectors that lean
    // less, down to straight along z at the centre, so callers normalise the result.
    return Vector3f(q.x * sinA, q.y * sinA, cosA);
}


uint8_t ToByte(float v)
{
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5, then 128. The clamp comes first
    // because the cast needs a value that fits a byte.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

void ShapeModule::ResetSeed(const ParticleSystemSettings& settings)
{
    // A nonzero randomSeed replays the same sequence after each reset; with 0, each reset takes
    // another counter value and starts a different one.
    m_Random.SetSeed(ParticleSeedFromSettings(settings.randomSeed));
}

void ShapeModule::AwakeFromLoad(ParticleSystem& system, const ParticleSystemSettings& settings)
{
    // The node may still hang in the list of the mesh used before, so it leaves that list before
    // it joins another.
    m_MeshNode.Unlink();
    m_MeshNode.owner = &system;
    m_ResolvedMesh = m_Mesh.Resolve();
    if (m_ResolvedMesh != nullptr)
        m_ResolvedMesh->AddUser(m_MeshNode);
    // May set m_ResolvedMesh back to null when the mesh has no usable triangles; the node stays
    // linked to the mesh even then.
    BuildMeshCache();
    ResetSeed(settings);
}

void ShapeModule::BuildMeshCache()
{
    m_Vertices = dynamic_array<ShapeMeshVertex>(kMemDynamicArray);
    m_Triangles = dynamic_array<ShapeMeshTriangle>(kMemDynamicArray);
    m_TotalArea = 0.0f;
    Mesh* mesh = m_ResolvedMesh;
    if (mesh == nullptr)
        return;
    Mesh::IndexList indices;
    // Only submesh 0 is used. A mesh without submeshes gets -1, which fails the topology test
    // below.
    const int topology = mesh->GetSubMeshCount() > 0 ? mesh->GetSubMesh(0).topology : -1;
    if ((topology != kPrimitiveTriangles && topology != kPrimitiveTriangleStrip) || !mesh->GetTriangles(indices, 0))
    {
        // With the pointer null, PlaceOnMesh places nothing and GetBounds takes an empty box at
        // the origin.
        m_ResolvedMesh = nullptr;
        return;
    }
    const uint32_t vertexCount = mesh->HasVertexData() ? mesh->GetVertexCount() : 0u;
    const uint32_t channels = mesh->GetAvailableChannels();
    const bool hasNormals = (channels & (1u << kShaderChannelNormal)) != 0;
    const bool hasColors = (channels & (1u << kShaderChannelColor)) != 0;
    // The new elements hold no defined values, so the loop below has to write all three fields of
    // each vertex.
    m_Vertices.resize_uninitialized(vertexCount);
    if (vertexCount > 0)
    {
        StrideIterator<Vector3f> positions = mesh->GetPositions();
        StrideIterator<Vector3f> normals = hasNormals ? mesh->GetNormals() : StrideIterator<Vector3f>();
        StrideIterator<ColorRGBA32> colors = hasColors ? mesh->GetColors32() : StrideIterator<ColorRGBA32>();
        for (uint32_t v = 0; v < vertexCount; ++v)
        {
            m_Vertices[v].position = positions[v];
            // A zero normal stays zero through Unit in Emit, so without randomDirection such
            // particles start with no velocity.
            m_Vertices[v].normal = hasNormals ? normals[v] : Vector3f(0.0f, 0.0f, 0.0f);
            m_Vertices[v].color = hasColors ? colors[v] : ColorRGBA32(255, 255, 255, 255);
        }
    }
    for (size_t t = 0; t + 2 < indices.size(); t += 3)
    {
        // Triangles reaching past the vertices (corrupt data) are left out.
        if (indices[t] >= vertexCount || indices[t + 1] >= vertexCount || indices[t + 2] >= vertexCount)
            continue;
        ShapeMeshTriangle triangle;
        for (int k = 0; k < 3; ++k)
            triangle.index[k] = static_cast<uint16_t>(indices[t + k]);
        const Vector3f& a = m_Vertices[triangle.index[0]].position;
        // The cross product's length is the area of the parallelogram on two edges, twice that of
        // the triangle.
        triangle.area = Magnitude(Cross(m_Vertices[triangle.index[1]].position - a, m_Vertices[triangle.index[2]].position - a)) * 0.5f;
        m_TotalArea += triangle.area;
        m_Triangles.push_back(triangle);
    }
    // Largest first lets the area walk in PlaceOnMesh tend to stop early. The stable sort keeps
    // equal areas in mesh order, so a seed picks the same triangles after a rebuild.
    std::stable_sort(m_Triangles.begin(), m_Triangles.end(), [](const ShapeMeshTriangle& l, const ShapeMeshTriangle& r) { return l.area > r.area; });
}

bool ShapeModule::PlaceOnMesh(Vector3f& p, Vector3f& d, ColorRGBA32& color)
{
    // On false, p, d and color are left unwritten and no number has been drawn.
    if (m_ResolvedMesh == nullptr || m_Vertices.empty())
        return false;
    if (placementMode == 0)
    {
        const ShapeMeshVertex& v = m_Vertices[m_Random.Get() % m_Vertices.size()];
        p = v.position;
        d = v.normal;
        color = v.color;
        return true;
    }
    if (m_Triangles.empty())
        return false;
    // Picks a triangle with a chance proportional to its area. With areas 3 and 1, a draw of 0.1
    // gives the target 3.6; the running sum passes it at the second triangle.
    const float target = (1.0f - m_Random.GetFloat()) * m_TotalArea;
    // The largest triangle stands in if rounding leaves the whole sum just below the target.
    const ShapeMeshTriangle* triangle = &m_Triangles[0];
    float sum = 0.0f;
    for (const ShapeMeshTriangle& candidate : m_Triangles)
    {
        sum += candidate.area;
        if (sum >= target)
        {
            triangle = &candidate;
            break;
        }
    }
    float w[3];
    w[0] = m_Random.GetFloat();
    w[1] = m_Random.GetFloat();
    // Folds the far half of the unit square back onto the triangle, which keeps the spread even:
    // 0.8 and 0.6 become 0.2 and 0.4, leaving 0.4 for the third weight.
    if (w[0] + w[1] > 1.0f)
    {
        w[0] = 1.0f - w[0];
        w[1] = 1.0f - w[1];
    }
    w[2] = 1.0f - w[0] - w[1];
    if (placementMode == 1)
    {
        // The edge opposite vertex k: its weight goes half and half to the other two.
        const uint32_t k = m_Random.Get() % 3u;
        w[(k + 1) % 3] += w[k] * 0.5f;
        w[(k + 2) % 3] += w[k] * 0.5f;
        // Cleared last, because both lines above still read it. Weights 0.2, 0.4, 0.4 with k = 0
        // end as 0, 0.5, 0.5.
        w[k] = 0.0f;
    }
    p = d = Vector3f(0.0f, 0.0f, 0.0f);
    float rgba[4] = {};
    for (int k = 0; k < 3; ++k)
    {
        const ShapeMeshVertex& v = m_Vertices[triangle->index[k]];
        p += v.position * w[k];
        // The blended normal is generally shorter than 1; Emit normalises it.
        d += v.normal * w[k];
        rgba[0] += w[k] * v.color.r / 255.0f;
        rgba[1] += w[k] * v.color.g / 255.0f;
        rgba[2] += w[k] * v.color.b / 255.0f;
        rgba[3] += w[k] * v.color.a / 255.0f;
    }
    color = ColorRGBA32(ToByte(rgba[0]), ToByte(rgba[1]), ToByte(rgba[2]), ToByte(rgba[3]));
    return true;
}

void ShapeModule::Emit(const ParticleSystemSettings&, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                       const Matrix4x4f& emitMatrix, size_t first, float)
{
    const float A = angle / 360.0f * 2.0f * 3.14159265f;
    const float sinA = std::sin(A), cosA = std::cos(A);
    const float R = radius, L = length;
    XorShiftRandom& random = m_Random;
    for (size_t i = first; i < particles.Size(); ++i)
    {
        Vector3f p, d;
        switch (type)
        {
        case kShapeSphere:
        case kShapeHemisphere:
        case kShapeSphereShell:
        case kShapeHemisphereShell:
        {
            // For the solid kinds the cube root below evens out the volume: a draw of 0.125 gives
            // half the radius, which encloses an eighth of the ball. Shell kinds skip that draw
            // and stay on the surface.
            p = SphereDirection(random) * R;
            if (type == kShapeSphere || type == kShapeHemisphere)
                p *= std::pow(random.GetFloat(), kCubeRootExponent);
            if (type == kShapeHemisphere || type == kShapeHemisphereShell)
                p.z = std::fabs(p.z);
            d = p;
            break;
        }
        case kShapeCone:
        case kShapeConeRim:
        {
            const Vector3f q = type == kShapeCone ? DiscPoint(random) : RimPoint(random);
            p = Vector3f(q.x * R, q.y * R, 0.0f);
            // A second disc point makes the direction independent of the base point yet keeps it
            // inside the cone's angle.
            d = ConeDirection(randomDirection ? DiscPoint(random) : q, sinA, cosA);
            break;
        }
        case kShapeBox:
        {
            const float X = boxX * 0.5f, Y = boxY * 0.5f, Z = boxZ * 0.5f;
            const float u1 = random.GetFloat(), u2 = random.GetFloat(), u3 = random.GetFloat();
            // With boxX 2, a draw of 0.25 gives x = -0.25 + 0.75 = 0.5.
            p = Vector3f(u1 * -X + (1.0f - u1) * X, u2 * -Y + (1.0f - u2) * Y, u3 * -Z + (1.0f - u3) * Z);
            d = Vector3f(0.0f, 0.0f, 1.0f);
            break;
        }
        case kShapeMesh:
        {
            ColorRGBA32 color;
            // The particle keeps the position, velocity and colour it already had.
            if (!PlaceOnMesh(p, d, color))
                continue;
            particles.color[i] = TintParticleColor(particles.color[i], color);
            break;
        }
        case kShapeConeVolume:
        case kShapeConeVolumeRim:
        {
            const Vector3f q = type == kShapeConeVolume ? DiscPoint(random) : RimPoint(random);
            d = ConeDirection(q, sinA, cosA);
            // The length is measured along the slanted direction, not along z, hence the Unit.
            p = Vector3f(q.x * R, q.y * R, 0.0f) + Unit(d) * (L * random.GetFloat());
            break;
        }
        default:
            continue;
        }
        // The two base cones are left out because they have already randomised their direction
        // within the cone.
        if (type != kShapeCone && type != kShapeConeRim && randomDirection)
            d = SphereDirection(random);
        d = Unit(d);
        p = emitMatrix.MultiplyVector3(Scale(p, state.emitterScale));
        // Added to the position already stored, while the velocity below keeps only its old
        // magnitude and takes the new direction.
        particles.position[i] += p;
        particles.velocity[i] = emitMatrix.MultiplyVector3(d * Magnitude(particles.velocity[i]));
        if (particles.UsesAxisOfRotation())
        {
            Vector3f a = Cross(Vector3f(0.0f, 0.0f, 1.0f), d);
            // The squared length is the squared sine of the angle between d and z, so directions
            // within about 5.7 degrees of the z axis fall back to the offset. An unrandomised box
            // always does, its d being z itself.
            if (SqrMagnitude(a) <= kMinimumAxisSquared)
                a = Cross(Vector3f(0.0f, 0.0f, 1.0f), p);
            // An offset close to the z axis gives no usable axis either, so y is the last resort.
            if (SqrMagnitude(a) <= kMinimumAxisSquared)
                a = Vector3f(0.0f, 1.0f, 0.0f);
            particles.axisOfRotation[i] = Unit(a);
        }
    }
}

void ShapeModule::GetBounds(MinMaxBox& box, const Vector3f& scale, float nearDistance, float farDistance) const
{
    const float A = angle / 360.0f * 2.0f * 3.14159265f;
    const float sinA = std::sin(A), cosA = std::cos(A);
    const float R = radius, L = length;
    Vector3f lo, hi;
    switch (type)
    {
    case kShapeSphere:
    case kShapeSphereShell: lo = Vector3f(-R, -R, -R); hi = Vector3f(R, R, R); break;
    case kShapeHemisphere:
    case kShapeHemisphereShell: lo = Vector3f(-R, -R, 0.0f); hi = Vector3f(R, R, R); break;
    case kShapeCone:
    case kShapeConeRim: lo = Vector3f(-R, -R, 0.0f); hi = Vector3f(R, R, 0.0f); break;
    case kShapeBox: hi = Vector3f(boxX, boxY, boxZ) * 0.5f; lo = -hi; break;
    case kShapeMesh:
        if (m_ResolvedMesh != nullptr)
        {
            const AABB& bounds = m_ResolvedMesh->GetBounds();
            lo = bounds.GetCenter() - bounds.GetExtent();
            hi = bounds.GetCenter() + bounds.GetExtent();
        }
        else
            lo = hi = Vector3f(0.0f, 0.0f, 0.0f);
        break;
    case kShapeConeVolume:
    case kShapeConeVolumeRim:
    {
        // Radius 1, length 5 and angle 25 give a half width of about 3.11 and a height of about
        // 4.53.
        const float w = R + L * sinA;
        lo = Vector3f(-w, -w, 0.0f);
        hi = Vector3f(w, w, L * cosA);
        break;
    }
    default: lo = box.m_Min; hi = box.m_Max; break;
    }
    lo = Scale(lo, scale);
    hi = Scale(hi, scale);

    Vector3f dmin, dmax;
    const bool cone = type == kShapeCone || type == kShapeConeRim || type == kShapeConeVolume || type == kShapeConeVolumeRim;
    if (randomDirection && (type == kShapeCone || type == kShapeConeRim))
    {
        dmin = Vector3f(-sinA, -sinA, 0.0f);
        dmax = Vector3f(sinA, sinA, 1.0f);
    }
    else if (randomDirection)
    {
        dmin = Vector3f(-1.0f, -1.0f, -1.0f);
        dmax = Vector3f(1.0f, 1.0f, 1.0f);
        // The directions reach equally far both ways, so a negative distance covers the same span
        // as a positive one.
        nearDistance = std::fabs(nearDistance);
        farDistance = std::fabs(farDistance);
    }
    else if (type == kShapeHemisphere || type == kShapeHemisphereShell)
    {
        dmin = Vector3f(-1.0f, -1.0f, 0.0f);
        dmax = Vector3f(1.0f, 1.0f, 1.0f);
    }
    else if (type == kShapeBox)
    {
        dmin = Vector3f(0.0f, 0.0f, 0.0f);
        dmax = Vector3f(0.0f, 0.0f, 1.0f);
    }
    else if (cone)
    {
        dmin = Vector3f(-sinA, -sinA, 0.0f);
        // z reaches 1 because the cone's centre line points straight along z, whatever the angle.
        dmax = Vector3f(sinA, sinA, 1.0f);
    }
    else
    {
        dmin = Vector3f(-1.0f, -1.0f, -1.0f);
        dmax = Vector3f(1.0f, 1.0f, 1.0f);
    }
    for (int a = 0; a < 3; ++a)
    {
        // lo and hi are candidates themselves, so the box never gets smaller than the scaled
        // shape. A sphere of radius 1 with near 0 and far 5 gives -6 to 6 on each axis.
        box.m_Min[a] = std::min({ dmax[a] * nearDistance, dmin[a] * nearDistance, lo[a] + dmin[a] * farDistance, lo[a] });
        box.m_Max[a] = std::max({ hi[a], hi[a] + dmax[a] * farDistance, dmin[a] * nearDistance, dmax[a] * nearDistance });
    }
}

void ShapeModule::CheckConsistency()
{
    // Keeps type within the ten kinds that Emit and GetBounds handle by name.
    type = std::clamp(type, 0, 9);
    placementMode = std::clamp(placementMode, 0, 2);
    angle = std::clamp(angle, 0.0f, 90.0f);
    // Written as a comparison so that NaN also ends up as 0.01.
    radius = radius > 0.01f ? radius : 0.01f;
    length = std::max(length, 0.0f);
    boxX = std::max(boxX, 0.0f);
    boxY = std::max(boxY, 0.0f);
    boxZ = std::max(boxZ, 0.0f);
}
