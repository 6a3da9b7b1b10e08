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

// sin and cos of x within a few float ulps for |x| up to 8192 (quadrant reduction in three parts of
// pi / 2, then the two short polynomials of [-pi/4, pi/4]); the library routine beyond.
inline void FastSinCos(float x, float& s, float& c)
{
    if (!(std::fabs(x) <= 8192.0f))
    {
        sincosf(x, &s, &c);
        return;
    }
    const float j = std::nearbyint(x * 0.63661977f);
    const float y = ((x - j * 1.5703125f) - j * 4.8375129699707031e-4f) - j * 7.5497899548918822e-8f;
    const float z = y * y;
    const float sy = ((-1.9515295891e-4f * z + 8.3321608736e-3f) * z - 1.6666654611e-1f) * z * y + y;
    const float cy = ((2.443315711809948e-5f * z - 1.388731625493765e-3f) * z + 4.166664568298827e-2f) * z * z - 0.5f * z + 1.0f;
    switch (int(j) & 3)
    {
    case 0: s = sy; c = cy; break;
    case 1: s = cy; c = -sy; break;
    case 2: s = -sy; c = -cy; break;
    default: s = -cy; c = sy; break;
    }
}

inline float HalfSize(const Prepared& p, float size, float z)
{
    const float limit = p.orthographic ? p.limitConstant : z * p.limitScale;
    return std::fmin(size, limit) * 0.5f;
}

inline SheetFrameRect FrameRect(const Prepared& p, uint32_t column, uint32_t row)
{
    SheetFrameRect r;
    r.uMin = float(column) * p.invX;
    r.uMax = r.uMin + p.invX;
    r.vMin = (1.0f - p.invY) - float(row) * p.invY;
    r.vMax = r.vMin + p.invY;
    return r;
}

template<bool kSheet>
inline FrameUV FrameOf(const ParticleQuadContext& c, const Prepared& p, const float* sheet, size_t i)
{
    FrameUV uv;
    if constexpr (!kSheet)
    {
        uv.current = uv.next = SheetFrameRect{0.0f, 1.0f, 0.0f, 1.0f};
        uv.blend = 0.0f;
        return uv;
    }
    const float f = sheet[i] * p.frames;
    const uint32_t k = uint32_t(f);
    const uint32_t x = uint32_t(c.tilesX);
    const uint32_t row = k / x;
    const uint32_t column = k - row * x;
    uv.current = FrameRect(p, column, row);
    // The next frame: one column on, or the start of the next row.
    uv.next = column + 1 < x ? FrameRect(p, column + 1, row) : FrameRect(p, 0, row + 1);
    uv.blend = f - float(k);
    return uv;
}

// One quad: the four corners, and the corner normals of corners 0 and 1 (2 and 3 mirror them
// about the facing normal).
inline void WriteQuad(const Prepared& p, const Vector3f corners[4], const Vector3f& n0, const Vector3f& n1, ColorRGBA32 color,
                      const FrameUV& uv, ParticleQuadVertex* out)
{
    const SheetFrameRect& r = uv.current;
    const SheetFrameRect& n = uv.next;
    out[0].position = corners[0];
    out[1].position = corners[1];
    out[2].position = corners[2];
    out[3].position = corners[3];
    out[0].normal = p.facing + n0;
    out[1].normal = p.facing + n1;
    out[2].normal = p.facing - n0;
    out[3].normal = p.facing - n1;
    out[0].color = out[1].color = out[2].color = out[3].color = color;
    out[0].uv = Vector2f(r.uMin, r.vMax);
    out[1].uv = Vector2f(r.uMax, r.vMax);
    out[2].uv = Vector2f(r.uMax, r.vMin);
    out[3].uv = Vector2f(r.uMin, r.vMin);
    out[0].tangent = Vector4f(n.uMin, n.vMax, uv.blend, 0.0f);
    out[1].tangent = Vector4f(n.uMax, n.vMax, uv.blend, 0.0f);
    out[2].tangent = Vector4f(n.uMax, n.vMin, uv.blend, 0.0f);
    out[3].tangent = Vector4f(n.uMin, n.vMin, uv.blend, 0.0f);
}

// The quads of one render mode, with or without sheet frames.
template<int kMode, bool kSheet>
void GenerateQuads(const ParticleQuadContext& c, const Prepared& p, const ParticleStorage& particles, const ColorRGBA32* colors,
                   const float* sizes, const float* sheet, size_t first, size_t count, ParticleQuadVertex* out)
{
    const Matrix4x4f& vm = c.viewParticle;
    // A view-space direction (x, y, 0) back in world space is x right + y up (V is rigid).
    const Vector3f right = InverseRotate(c.view, Vector3f(1.0f, 0.0f, 0.0f)) * p.cornerScale;
    const Vector3f up = InverseRotate(c.view, Vector3f(0.0f, 1.0f, 0.0f)) * p.cornerScale;
    Vector3f corners[4];
    for (size_t i = first; i < first + count; ++i, out += 4)
    {
        const float size = sizes[i];
        const FrameUV uv = FrameOf<kSheet>(c, p, sheet, i);
        Vector3f d0, d1;
        if constexpr (kMode == kParticleRenderStretched)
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
            d0 = d1 = right * n.x + up * n.y;
        }
        else
        {
            const Vector3f centre = vm.MultiplyPoint3(particles.position[i]);
            const float h = HalfSize(p, size, centre.z);
            float s, co;
            FastSinCos(particles.rotation[i], s, co);
            Vector3f a, b;
            if constexpr (kMode == kParticleRenderBillboard)
            {
                a = Vector3f(s - co, s + co, 0.0f);
                b = Vector3f(s + co, co - s, 0.0f);
                d0 = right * a.x + up * a.y;
                d1 = right * b.x + up * b.y;
            }
            else
            {
                a = p.axisA * co + p.axisB * s;
                b = p.axisB * co - p.axisA * s;
                d0 = InverseRotate(c.view, a) * p.cornerScale;
                d1 = InverseRotate(c.view, b) * p.cornerScale;
            }
            const Vector3f ha = a * h, hb = b * h;
            corners[0] = centre + ha;
            corners[1] = centre + hb;
            corners[2] = centre - ha;
            corners[3] = centre - hb;
        }
        WriteQuad(p, corners, d0, d1, colors[i], uv, out);
    }
}

template<int kMode>
void GenerateQuadsOfMode(const ParticleQuadContext& c, const Prepared& p, const ParticleStorage& particles, const ColorRGBA32* colors,
                         const float* sizes, const float* sheet, size_t first, size_t count, ParticleQuadVertex* out)
{
    if (sheet != nullptr)
        GenerateQuads<kMode, true>(c, p, particles, colors, sizes, sheet, first, count, out);
    else
        GenerateQuads<kMode, false>(c, p, particles, colors, sizes, sheet, first, count, out);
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
    switch (c.renderMode)
    {
    case kParticleRenderStretched: GenerateQuadsOfMode<kParticleRenderStretched>(c, p, particles, colors, sizes, sheet, first, count, out); break;
    case kParticleRenderBillboard: GenerateQuadsOfMode<kParticleRenderBillboard>(c, p, particles, colors, sizes, sheet, first, count, out); break;
    default: GenerateQuadsOfMode<kParticleRenderHorizontal>(c, p, particles, colors, sizes, sheet, first, count, out); break;
    }
}
