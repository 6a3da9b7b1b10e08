#include "Runtime/ParticleSystem/ParticleGeometry.h"

#include <cmath>

#include "Runtime/ParticleSystem/ParticleStorage.h"

namespace
{
constexpr float kDegreesToRadians = 0.01745329f;
constexpr float kHalfSqrt2 = 0.70710677f;
constexpr float kMinAxisLength = 0.00001f;

// V's inverse rotation (its transpose: the view matrix is rigid) applied to v.
Vector3f InverseRotate(const Matrix4x4f& v, const Vector3f& d)
{
    return Vector3f(v.Get(0, 0) * d.x + v.Get(1, 0) * d.y + v.Get(2, 0) * d.z,
                    v.Get(0, 1) * d.x + v.Get(1, 1) * d.y + v.Get(2, 1) * d.z,
                    v.Get(0, 2) * d.x + v.Get(1, 2) * d.y + v.Get(2, 2) * d.z);
}

Vector3f UnitOrZero(const Vector3f& v)
{
    const float length = Magnitude(v);
    return length > kMinAxisLength ? v / length : Vector3f(0.0f, 0.0f, 0.0f);
}

struct FrameUV
{
    SheetFrameRect current, next;
    float blend;
};

struct Prepared
{
    float limitScale;    // perspective: limit = z x limitScale
    float limitConstant; // orthographic: the limit itself
    bool orthographic;
    float cornerScale;   // k
    Vector3f facing;     // F for modes 0 and 1, and for the fixed axes
    Vector3f axisA, axisB; // view space, modes 2 and 3
    Vector3f cameraVelocity; // view space, scaled
    float frames;
    float invX, invY;
};

Prepared Prepare(const ParticleQuadContext& c)
{
    Prepared p;
    p.orthographic = c.orthographic;
    p.limitScale = -c.viewWidthAtFar * c.maxParticleSize / c.farClip;
    p.limitConstant = c.viewWidthAtFar * c.maxParticleSize;
    const float a = c.normalDirection * 90.0f * kDegreesToRadians;
    p.cornerScale = std::cos(a) * (c.renderMode == kParticleRenderBillboard ? kHalfSqrt2 : 1.0f);
    Vector3f facing(c.view.Get(2, 0), c.view.Get(2, 1), c.view.Get(2, 2));
    Vector3f worldA(0.0f, 0.0f, 0.0f), worldB(0.0f, 0.0f, 0.0f);
    if (c.renderMode == kParticleRenderHorizontal)
    {
        worldA = Vector3f(-1.0f, 0.0f, 0.0f);
        worldB = Vector3f(0.0f, 0.0f, 1.0f);
    }
    else if (c.renderMode == kParticleRenderVertical)
    {
        worldB = Vector3f(0.0f, 1.0f, 0.0f);
        worldA = UnitOrZero(Vector3f(c.view.Get(2, 2), 0.0f, -c.view.Get(0, 2)));
    }
    if (c.renderMode == kParticleRenderHorizontal || c.renderMode == kParticleRenderVertical)
        facing = UnitOrZero(Cross(worldA, worldB));
    p.facing = facing * std::sin(a);
    p.axisA = c.view.MultiplyVector3(worldA);
    p.axisB = c.view.MultiplyVector3(worldB);
    p.cameraVelocity = c.view.MultiplyVector3(c.cameraVelocity) * c.cameraVelocityScale;
    p.frames = float(c.tilesX * c.tilesY);
    p.invX = 1.0f / float(c.tilesX);
    p.invY = 1.0f / float(c.tilesY);
    return p;
}

inline float HalfSize(const Prepared& p, float size, float z)
{
    const float limit = p.orthographic ? p.limitConstant : z * p.limitScale;
    return std::fmin(size, limit) * 0.5f;
}

inline FrameUV FrameOf(const ParticleQuadContext& c, const Prepared& p, const float* sheet, size_t i)
{
    FrameUV uv;
    if (sheet == nullptr)
    {
        uv.current = uv.next = SheetFrameRect{0.0f, 1.0f, 0.0f, 1.0f};
        uv.blend = 0.0f;
        return uv;
    }
    const float f = sheet[i] * p.frames;
    const uint32_t k = uint32_t(f);
    const uint32_t x = uint32_t(c.tilesX);
    const auto rect = [&](uint32_t frame) {
        const uint32_t row = frame / x;
        SheetFrameRect r;
        r.uMin = float(frame - row * x) * p.invX;
        r.uMax = r.uMin + p.invX;
        r.vMin = (1.0f - p.invY) - float(row) * p.invY;
        r.vMax = r.vMin + p.invY;
        return r;
    };
    uv.current = rect(k);
    uv.next = rect(k + 1);
    uv.blend = f - float(k);
    return uv;
}

// One quad: the four corners with their directions from the centre (offset / h).
inline void WriteQuad(const ParticleQuadContext& c, const Prepared& p, const Vector3f corners[4], const Vector3f directions[4],
                      ColorRGBA32 color, const FrameUV& uv, ParticleQuadVertex* out)
{
    const SheetFrameRect& r = uv.current;
    const SheetFrameRect& n = uv.next;
    const float us[4] = { r.uMin, r.uMax, r.uMax, r.uMin };
    const float vs[4] = { r.vMax, r.vMax, r.vMin, r.vMin };
    const float nus[4] = { n.uMin, n.uMax, n.uMax, n.uMin };
    const float nvs[4] = { n.vMax, n.vMax, n.vMin, n.vMin };
    // Opposite corners have opposite directions: two rotations serve all four.
    const Vector3f n0 = InverseRotate(c.view, directions[0]) * p.cornerScale;
    const Vector3f n1 = InverseRotate(c.view, directions[1]) * p.cornerScale;
    const Vector3f normals[4] = { p.facing + n0, p.facing + n1, p.facing - n0, p.facing - n1 };
    for (int v = 0; v < 4; ++v)
    {
        ParticleQuadVertex& vertex = out[v];
        vertex.position = corners[v];
        vertex.normal = normals[v];
        vertex.color = color;
        vertex.uv = Vector2f(us[v], vs[v]);
        vertex.tangent = Vector4f(nus[v], nvs[v], uv.blend, 0.0f);
    }
}
} // namespace

SheetFrameRect GetSheetFrameRect(uint32_t frame, int tilesX, int tilesY)
{
    const uint32_t x = uint32_t(tilesX);
    const uint32_t row = frame / x;
    const uint32_t column = frame - row * x;
    SheetFrameRect r;
    r.uMin = float(column) / float(tilesX);
    r.uMax = r.uMin + 1.0f / float(tilesX);
    r.vMin = (1.0f - 1.0f / float(tilesY)) - float(row) / float(tilesY);
    r.vMax = r.vMin + 1.0f / float(tilesY);
    return r;
}

void GenerateParticleQuads(const ParticleQuadContext& c, const ParticleStorage& particles, const ColorRGBA32* colors,
                           const float* sizes, const float* sheet, size_t first, size_t count, ParticleQuadVertex* out)
{
    const Prepared p = Prepare(c);
    const Matrix4x4f& vm = c.viewParticle;
    Vector3f corners[4], directions[4];
    for (size_t i = first; i < first + count; ++i, out += 4)
    {
        const float size = sizes[i];
        const FrameUV uv = FrameOf(c, p, sheet, i);
        if (c.renderMode == kParticleRenderStretched)
        {
            const Vector3f head = vm.MultiplyPoint3(particles.position[i]);
            const Vector3f v = vm.MultiplyVector3(particles.velocity[i] + particles.animatedVelocity[i]) - p.cameraVelocity;
            const float h = HalfSize(p, size, head.z);
            Vector3f tail = head;
            Vector3f n(1.0f, 0.0f, 0.0f);
            const float speedSquared = SqrMagnitude(v);
            if (speedSquared > 0.00001f)
            {
                const float speed = std::sqrt(speedSquared);
                tail = head - v * (c.velocityScale + c.lengthScale * size / speed);
                const Vector3f side = Cross(head, head - tail);
                const float length = std::sqrt(side.x * side.x + side.y * side.y);
                n = length > 0.0f ? Vector3f(side.x / length, side.y / length, 0.0f) : Vector3f(0.0f, 0.0f, 0.0f);
            }
            const Vector3f offset = n * h;
            corners[0] = head + offset;
            corners[1] = tail + offset;
            corners[2] = tail - offset;
            corners[3] = head - offset;
            directions[0] = directions[1] = n;
            directions[2] = directions[3] = -n;
        }
        else
        {
            const Vector3f centre = vm.MultiplyPoint3(particles.position[i]);
            const float h = HalfSize(p, size, centre.z);
            float s, co;
            sincosf(particles.rotation[i], &s, &co);
            if (c.renderMode == kParticleRenderBillboard)
            {
                directions[0] = Vector3f(s - co, s + co, 0.0f);
                directions[1] = Vector3f(s + co, co - s, 0.0f);
            }
            else
            {
                directions[0] = p.axisA * co + p.axisB * s;
                directions[1] = p.axisB * co - p.axisA * s;
            }
            directions[2] = -directions[0];
            directions[3] = -directions[1];
            for (int v = 0; v < 4; ++v)
                corners[v] = centre + directions[v] * h;
        }
        WriteQuad(c, p, corners, directions, colors[i], uv, out);
    }
}
