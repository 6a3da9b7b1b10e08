/*
 * Turns one particle into a transformed, tinted copy of a mesh, appended to an interleaved vertex
 * stream and a 16-bit index list. The particle's seed gives a choice value, which picks the mesh
 * to write. The channel mask and the writer must get the same two flags, because the mask
 * describes the bytes the writer lays down.
 */
#include "Runtime/ParticleSystem/ParticleMeshGeometry.h"

#include <cmath>
#include <cstring>

#include "Runtime/Filters/Mesh/Mesh.h"
#include "Runtime/Math/Matrix3x3.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/ParticleSystem/MinMaxGradient.h"
#include "Runtime/ParticleSystem/XorShiftRandom.h"

namespace
{
constexpr uint32_t kMeshChoiceSeedOffset = 0xbc524e5fu;

bool Has(const Mesh& mesh, int channel)
{
    return (mesh.GetAvailableChannels() & (1u << channel)) != 0;
}

template<class T> uint8_t* Put(uint8_t* out, const T& value)
{
    std::memcpy(out, &value, sizeof(T));
    return out + sizeof(T);
}

Vector3f Rotate(const Matrix3x3f& m, const Vector3f& v)
{
    return m.MultiplyVector3(v);
}
} // namespace

uint32_t ParticleMeshChannelMask(bool normals, bool tangents)
{
    uint32_t mask = (1u << kShaderChannelVertex) | (1u << kShaderChannelColor) | (1u << kShaderChannelTexCoord0);
    if (normals)
        mask |= 1u << kShaderChannelNormal;
    if (tangents)
        mask |= 1u << kShaderChannelTangent;
    return mask;
}

float ParticleMeshChoiceValue(uint32_t randomSeed)
{
    return ParticleRandomValue(randomSeed, kMeshChoiceSeedOffset);
}

// With three meshes, r = 0.5 fails 0.5 <= 1/3 and passes 0.5 <= 2/3, giving index 1. The last mesh
// needs no test, so rounding near 1 still finds one; a count of 0 yields -1.
int ChooseParticleMesh(float r, int meshCount)
{
    for (int j = 0; j + 1 < meshCount; ++j)
        if (r <= static_cast<float>(j + 1) / static_cast<float>(meshCount))
            return j;
    return meshCount - 1;
}

uint8_t* WriteParticleMesh(const Mesh& mesh, const uint16_t* triangles, size_t indexCount, const ParticleMeshInstance& particle,
                           bool normals, bool tangents, uint8_t* vertices, uint16_t* indices, uint32_t baseVertex)
{
    // A unit quaternion holds the sine and cosine of half the angle, so rotation is in radians and
    // axis must have length 1.
    const float half = particle.rotation * 0.5f;
    const float s = std::sin(half);
    Matrix3x3f rotation;
    QuaternionToMatrix3x3(Quaternionf(particle.axis.x * s, particle.axis.y * s, particle.axis.z * s, std::cos(half)), rotation);
    const uint32_t count = mesh.HasVertexData() ? mesh.GetVertexCount() : 0u;
    const bool hasNormals = Has(mesh, kShaderChannelNormal), hasColors = Has(mesh, kShaderChannelColor);
    const bool hasUvs = Has(mesh, kShaderChannelTexCoord0), hasTangents = Has(mesh, kShaderChannelTangent);
    StrideIterator<Vector3f> positions = mesh.GetPositions();
    const ColorRGBA32 c = particle.color;
    for (uint32_t v = 0; v < count; ++v)
    {
        vertices = Put(vertices, particle.position + Rotate(rotation, positions[v] * particle.size));
        // A requested channel that the mesh lacks is still written, as zeros, so that the stride
        // matches the mask.
        if (normals)
            vertices = Put(vertices, hasNormals ? Rotate(rotation, mesh.GetNormals()[v]) : Vector3f(0.0f, 0.0f, 0.0f));
        const ColorRGBA32 m = hasColors ? mesh.GetColors32()[v] : ColorRGBA32(255, 255, 255, 255);
        vertices = Put(vertices, TintParticleColor(c, m));
        vertices = Put(vertices, hasUvs ? mesh.GetUvs(0)[v] : Vector2f(0.0f, 0.0f));
        if (tangents)
        {
            const Vector4f t = hasTangents ? mesh.GetTangents()[v] : Vector4f(0.0f, 0.0f, 0.0f, 0.0f);
            const Vector3f turned = Rotate(rotation, Vector3f(t.x, t.y, t.z));
            // w carries the bitangent's sign, which a rotation leaves alone.
            vertices = Put(vertices, Vector4f(turned.x, turned.y, turned.z, t.w));
        }
    }
    // The sum must stay within 65535 or the cast wraps; with baseVertex 24, index 3 becomes 27.
    for (size_t i = 0; i < indexCount; ++i)
        indices[i] = static_cast<uint16_t>(triangles[i] + baseVertex);
    return vertices;
}
