#include "Runtime/ParticleSystem/ParticleGeometry.h"

#include <emmintrin.h>

#include <cmath>
#include <cstring>

#include "Runtime/Math/VectorUnit.h"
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

// The draw-wide values, in registers where the per-particle loop uses them as vectors.
struct Prepared
{
    float limitScale;    // perspective: limit = z x limitScale
    float limitConstant; // orthographic: the limit itself
    bool orthographic;
    float cornerScale;   // k
    __m128 facing;       // F (fourth lane 0)
    __m128 right, up;    // the view's x and y axes in world space, times k (fourth lanes 0)
    Vector3f axisA, axisB; // view space, modes 2 and 3
    Vector3f cameraVelocity; // view space, scaled
    MatrixColumns viewParticle;
    uint32_t tilesX;
    float frames;
    float invX, invY;
};

__m128 Lanes(const Vector3f& v) { return _mm_setr_ps(v.x, v.y, v.z, 0.0f); }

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
    p.facing = Lanes(facing * std::sin(a));
    // A view-space direction (x, y, 0) back in world space is x right + y up (V is rigid).
    p.right = Lanes(InverseRotate(c.view, Vector3f(1.0f, 0.0f, 0.0f)) * p.cornerScale);
    p.up = Lanes(InverseRotate(c.view, Vector3f(0.0f, 1.0f, 0.0f)) * p.cornerScale);
    p.axisA = c.view.MultiplyVector3(worldA);
    p.axisB = c.view.MultiplyVector3(worldB);
    p.cameraVelocity = c.view.MultiplyVector3(c.cameraVelocity) * c.cameraVelocityScale;
    p.viewParticle = LoadMatrixColumns(c.viewParticle);
    p.tilesX = uint32_t(c.tilesX);
    p.frames = float(c.tilesX * c.tilesY);
    p.invX = 1.0f / float(c.tilesX);
    p.invY = 1.0f / float(c.tilesY);
    return p;
}

// Lane i of v in every lane (i known only after inlining).
inline __m128 SplatLane(__m128 v, int lane)
{
    switch (lane)
    {
    case 0: return Splat<0>(v);
    case 1: return Splat<1>(v);
    case 2: return Splat<2>(v);
    default: return Splat<3>(v);
    }
}

uint32_t FloatBits(float f)
{
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

float BitsFloat(uint32_t u)
{
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// x rounded to the nearest integer, ties to even (the default rounding mode), for |x| < 2^31.
inline int RoundToInt(float x) { return _mm_cvt_ss2si(_mm_set_ss(x)); }

// sin and cos of x within a few float ulps for |x| up to 8192 (quadrant reduction in three parts of
// pi / 2, then the two short polynomials of [-pi/4, pi/4], the quadrant picked without branches);
// the library routine beyond.
inline void FastSinCos(float x, float& s, float& c)
{
    if (!(std::fabs(x) <= 8192.0f))
    {
        sincosf(x, &s, &c);
        return;
    }
    const int quadrant = RoundToInt(x * 0.63661977f);
    const float j = float(quadrant);
    const float y = ((x - j * 1.5703125f) - j * 4.8375129699707031e-4f) - j * 7.5497899548918822e-8f;
    const float z = y * y;
    const uint32_t sy = FloatBits(((-1.9515295891e-4f * z + 8.3321608736e-3f) * z - 1.6666654611e-1f) * z * y + y);
    const uint32_t cy = FloatBits(((2.443315711809948e-5f * z - 1.388731625493765e-3f) * z + 4.166664568298827e-2f) * z * z - 0.5f * z + 1.0f);
    // Quadrants 1 and 3 swap the two; sin is negated in quadrants 2 and 3, cos in 1 and 2.
    const uint32_t swap = 0u - uint32_t(quadrant & 1);
    const uint32_t sinSign = uint32_t(quadrant & 2) << 30;
    const uint32_t cosSign = uint32_t((quadrant + 1) & 2) << 30;
    s = BitsFloat(((cy & swap) | (sy & ~swap)) ^ sinSign);
    c = BitsFloat(((sy & swap) | (cy & ~swap)) ^ cosSign);
}

inline float HalfSize(const Prepared& p, float size, float z)
{
    const float limit = p.orthographic ? p.limitConstant : z * p.limitScale;
    // The smaller, or the number when the other is NaN (as fmin, without its library call).
    return (limit < size || size != size ? limit : size) * 0.5f;
}

// Sheet frame k's row and column: k / x through the float reciprocal and one correction step
// (the estimate is off by at most one below 2^22), exact division beyond.
inline void FrameRowColumn(const Prepared& p, uint32_t k, uint32_t& row, uint32_t& column)
{
    const uint32_t x = p.tilesX;
    if (k < (1u << 22))
    {
        const uint32_t estimate = uint32_t(float(k) * p.invX);
        const int64_t remainder = int64_t(k) - int64_t(estimate) * int64_t(x);
        row = estimate - uint32_t(remainder < 0) + uint32_t(remainder >= int64_t(x));
    }
    else
        row = k / x;
    column = k - row * x;
}

// (uMin, uMax, vMin, vMax) of the frame at column and row.
inline __m128 FrameRect(const Prepared& p, uint32_t column, uint32_t row)
{
    const float uMin = float(column) * p.invX;
    const float vMin = (1.0f - p.invY) - float(row) * p.invY;
    return _mm_setr_ps(uMin, uMin + p.invX, vMin, vMin + p.invY);
}

// The texture channels of one quad: (u, v) of vertices 0 and 1, of 2 and 3, and each vertex's
// tangent (next frame's u and v, blend, 0).
struct QuadUV
{
    __m128 uv01, uv23;
    __m128 tangent[4];
};

// Corners (uMin, vMax), (uMax, vMax), (uMax, vMin), (uMin, vMin) of a rectangle (uMin, uMax, vMin, vMax).
inline __m128 CornerUV01(__m128 r) { return _mm_shuffle_ps(r, r, _MM_SHUFFLE(3, 1, 3, 0)); }
inline __m128 CornerUV23(__m128 r) { return _mm_shuffle_ps(r, r, _MM_SHUFFLE(2, 0, 2, 1)); }

inline QuadUV MakeQuadUV(__m128 current, __m128 next, float blend)
{
    QuadUV uv;
    uv.uv01 = CornerUV01(current);
    uv.uv23 = CornerUV23(current);
    const __m128 blendZero = _mm_movelh_ps(_mm_set_ss(blend), _mm_set_ss(blend)); // (blend, 0, blend, 0)
    const __m128 next01 = CornerUV01(next), next23 = CornerUV23(next);
    uv.tangent[0] = _mm_shuffle_ps(next01, blendZero, _MM_SHUFFLE(1, 0, 1, 0));
    uv.tangent[1] = _mm_shuffle_ps(next01, blendZero, _MM_SHUFFLE(1, 0, 3, 2));
    uv.tangent[2] = _mm_shuffle_ps(next23, blendZero, _MM_SHUFFLE(1, 0, 1, 0));
    uv.tangent[3] = _mm_shuffle_ps(next23, blendZero, _MM_SHUFFLE(1, 0, 3, 2));
    return uv;
}

// Frame k = trunc(frame value x frames) and the next one, k + 1 (one column on, or the start of
// the next row).
inline QuadUV SheetUV(const Prepared& p, float value)
{
    const float f = value * p.frames;
    const uint32_t k = uint32_t(f);
    uint32_t row, column;
    FrameRowColumn(p, k, row, column);
    const uint32_t wrap = uint32_t(column + 1 == p.tilesX);
    const uint32_t nextColumn = (column + 1) & (wrap - 1);
    return MakeQuadUV(FrameRect(p, column, row), FrameRect(p, nextColumn, row + wrap), f - float(k));
}

// One vertex in four stores, each later one overwriting the spare lane of the one before: the
// corner, the normal with the colour in its fourth lane, the (u, v) pair (the low or high half of
// uvPair) and the tangent.
template<bool kHighUV>
inline void WriteVertex(float* v, __m128 corner, __m128 normalAndColor, __m128 uvPair, __m128 tangent)
{
    _mm_storeu_ps(v, corner);
    _mm_storeu_ps(v + 3, normalAndColor);
    if constexpr (kHighUV)
        _mm_storeh_pi(reinterpret_cast<__m64*>(v + 7), uvPair);
    else
        _mm_storel_pi(reinterpret_cast<__m64*>(v + 7), uvPair);
    _mm_storeu_ps(v + 9, tangent);
}

// Writes one quad: the corners (first three lanes), the normals F + d, F + e, F - d, F - e for the
// corner directions d (vertices 0 and 2) and e (1 and 3), the colour and the texture channels.
inline void WriteQuad(const Prepared& p, const __m128 corners[4], __m128 d, __m128 e, ColorRGBA32 color, const QuadUV& uv,
                      ParticleQuadVertex* out)
{
    const __m128 xyz = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
    uint32_t colorBits;
    std::memcpy(&colorBits, &color, sizeof colorBits);
    const __m128 colorLane = _mm_castsi128_ps(_mm_setr_epi32(0, 0, 0, int32_t(colorBits)));
    const auto withColor = [&](__m128 normal) { return _mm_or_ps(_mm_and_ps(normal, xyz), colorLane); };
    float* v = reinterpret_cast<float*>(out);
    constexpr size_t kStride = sizeof(ParticleQuadVertex) / sizeof(float);
    WriteVertex<false>(v, corners[0], withColor(_mm_add_ps(p.facing, d)), uv.uv01, uv.tangent[0]);
    WriteVertex<true>(v + kStride, corners[1], withColor(_mm_add_ps(p.facing, e)), uv.uv01, uv.tangent[1]);
    WriteVertex<false>(v + 2 * kStride, corners[2], withColor(_mm_sub_ps(p.facing, d)), uv.uv23, uv.tangent[2]);
    WriteVertex<true>(v + 3 * kStride, corners[3], withColor(_mm_sub_ps(p.facing, e)), uv.uv23, uv.tangent[3]);
}

// The quad of particle i.
template<int kMode, bool kSheet>
inline void GenerateQuad(const ParticleQuadContext& c, const Prepared& p, const ParticleStorage& particles, const ColorRGBA32* colors,
                         const float* sizes, const float* sheet, const QuadUV& fixedUV, size_t i, ParticleQuadVertex* out)
{
    const Matrix4x4f& vm = c.viewParticle;
    __m128 corners[4];
    {
        const float size = sizes[i];
        __m128 d, e;
        if constexpr (kMode == kParticleRenderBillboard)
        {
            const __m128 centre = MultiplyPoint(p.viewParticle, &particles.position[i].x);
            const float h = HalfSize(p, size, _mm_cvtss_f32(Splat<2>(centre)));
            float s, co;
            FastSinCos(particles.rotation[i], s, co);
            // Corner offsets a = (s - c, s + c, 0) and b = (s + c, c - s, 0), times h.
            const float ax = s - co, ay = s + co, by = co - s;
            const __m128 h4 = _mm_set1_ps(h);
            const __m128 ha = _mm_mul_ps(_mm_setr_ps(ax, ay, 0.0f, 0.0f), h4);
            const __m128 hb = _mm_mul_ps(_mm_setr_ps(ay, by, 0.0f, 0.0f), h4);
            corners[0] = _mm_add_ps(centre, ha);
            corners[1] = _mm_add_ps(centre, hb);
            corners[2] = _mm_sub_ps(centre, ha);
            corners[3] = _mm_sub_ps(centre, hb);
            d = _mm_add_ps(_mm_mul_ps(p.right, _mm_set1_ps(ax)), _mm_mul_ps(p.up, _mm_set1_ps(ay)));
            e = _mm_add_ps(_mm_mul_ps(p.right, _mm_set1_ps(ay)), _mm_mul_ps(p.up, _mm_set1_ps(by)));
        }
        else if constexpr (kMode == kParticleRenderStretched)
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
            corners[0] = Lanes(head + offset);
            corners[1] = Lanes(tail + offset);
            corners[2] = Lanes(tail - offset);
            corners[3] = Lanes(head - offset);
            d = e = _mm_add_ps(_mm_mul_ps(p.right, _mm_set1_ps(n.x)), _mm_mul_ps(p.up, _mm_set1_ps(n.y)));
        }
        else
        {
            const Vector3f centre = vm.MultiplyPoint3(particles.position[i]);
            const float h = HalfSize(p, size, centre.z);
            float s, co;
            FastSinCos(particles.rotation[i], s, co);
            const Vector3f a = p.axisA * co + p.axisB * s;
            const Vector3f b = p.axisB * co - p.axisA * s;
            d = Lanes(InverseRotate(c.view, a) * p.cornerScale);
            e = Lanes(InverseRotate(c.view, b) * p.cornerScale);
            const Vector3f ha = a * h, hb = b * h;
            corners[0] = Lanes(centre + ha);
            corners[1] = Lanes(centre + hb);
            corners[2] = Lanes(centre - ha);
            corners[3] = Lanes(centre - hb);
        }
        if constexpr (kSheet)
            WriteQuad(p, corners, d, e, colors[i], SheetUV(p, sheet[i]), out);
        else
            WriteQuad(p, corners, d, e, colors[i], fixedUV, out);
    }
}

// Billboards four at a time, one particle per lane, with the same operations in the same order as
// GenerateQuad, so the vertices are the same to the bit. False (nothing written) when a rotation is
// beyond the fast sin and cos or a sheet frame beyond the exact float division: those particles
// take GenerateQuad.
template<bool kSheet>
bool GenerateBillboards4(const Prepared& p, const ParticleStorage& particles, const ColorRGBA32* colors, const float* sizes,
                         const float* sheet, const QuadUV& fixedUV, size_t i, ParticleQuadVertex* out)
{
    const __m128 rotation = _mm_loadu_ps(&particles.rotation[i]);
    const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    if (_mm_movemask_ps(_mm_cmple_ps(_mm_and_ps(rotation, absMask), _mm_set1_ps(8192.0f))) != 0xf)
        return false;
    __m128 frame = _mm_setzero_ps();
    if constexpr (kSheet)
    {
        frame = _mm_mul_ps(_mm_loadu_ps(sheet + i), _mm_set1_ps(p.frames));
        const __m128 inRange = _mm_and_ps(_mm_cmpge_ps(frame, _mm_setzero_ps()), _mm_cmplt_ps(frame, _mm_set1_ps(4194304.0f)));
        if (_mm_movemask_ps(inRange) != 0xf)
            return false;
    }

    // Positions (x, y, z) x 4 to one register per coordinate, then VM x position.
    const float* position = &particles.position[i].x;
    const __m128 a = _mm_loadu_ps(position), b = _mm_loadu_ps(position + 4), cc = _mm_loadu_ps(position + 8);
    const __m128 px = _mm_shuffle_ps(a, _mm_shuffle_ps(b, cc, _MM_SHUFFLE(1, 1, 2, 2)), _MM_SHUFFLE(2, 0, 3, 0));
    const __m128 py = _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(0, 0, 1, 1)), _mm_shuffle_ps(b, cc, _MM_SHUFFLE(2, 2, 3, 3)),
                                     _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 pz = _mm_shuffle_ps(_mm_shuffle_ps(a, b, _MM_SHUFFLE(1, 1, 2, 2)), cc, _MM_SHUFFLE(3, 0, 2, 0));
    const MatrixColumns& m = p.viewParticle;
    const auto row = [&](int r) {
        const __m128 m0 = SplatLane(m.c0, r), m1 = SplatLane(m.c1, r), m2 = SplatLane(m.c2, r), m3 = SplatLane(m.c3, r);
        return _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(m0, px), _mm_mul_ps(m1, py)), _mm_mul_ps(m2, pz)), m3);
    };
    const __m128 cx = row(0), cy = row(1), cz = row(2);

    // Half sizes: min(size, limit), the number when the other is NaN.
    const __m128 size = _mm_loadu_ps(sizes + i);
    const __m128 limit = p.orthographic ? _mm_set1_ps(p.limitConstant) : _mm_mul_ps(cz, _mm_set1_ps(p.limitScale));
    const __m128 takeLimit = _mm_or_ps(_mm_cmplt_ps(limit, size), _mm_cmpunord_ps(size, size));
    const __m128 h = _mm_mul_ps(_mm_or_ps(_mm_and_ps(takeLimit, limit), _mm_andnot_ps(takeLimit, size)), _mm_set1_ps(0.5f));

    // sin and cos as FastSinCos, per lane.
    const __m128i quadrant = _mm_cvtps_epi32(_mm_mul_ps(rotation, _mm_set1_ps(0.63661977f)));
    const __m128 j = _mm_cvtepi32_ps(quadrant);
    const __m128 y = _mm_sub_ps(_mm_sub_ps(_mm_sub_ps(rotation, _mm_mul_ps(j, _mm_set1_ps(1.5703125f))), _mm_mul_ps(j, _mm_set1_ps(4.8375129699707031e-4f))),
                                _mm_mul_ps(j, _mm_set1_ps(7.5497899548918822e-8f)));
    const __m128 z = _mm_mul_ps(y, y);
    __m128 sy = _mm_add_ps(_mm_mul_ps(z, _mm_set1_ps(-1.9515295891e-4f)), _mm_set1_ps(8.3321608736e-3f));
    sy = _mm_sub_ps(_mm_mul_ps(sy, z), _mm_set1_ps(1.6666654611e-1f));
    sy = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(sy, z), y), y);
    __m128 cy2 = _mm_sub_ps(_mm_mul_ps(z, _mm_set1_ps(2.443315711809948e-5f)), _mm_set1_ps(1.388731625493765e-3f));
    cy2 = _mm_add_ps(_mm_mul_ps(cy2, z), _mm_set1_ps(4.166664568298827e-2f));
    cy2 = _mm_add_ps(_mm_sub_ps(_mm_mul_ps(_mm_mul_ps(cy2, z), z), _mm_mul_ps(z, _mm_set1_ps(0.5f))), _mm_set1_ps(1.0f));
    const __m128i one = _mm_set1_epi32(1), two = _mm_set1_epi32(2);
    const __m128 swap = _mm_castsi128_ps(_mm_cmpeq_epi32(_mm_and_si128(quadrant, one), one));
    const __m128 sinSign = _mm_castsi128_ps(_mm_slli_epi32(_mm_and_si128(quadrant, two), 30));
    const __m128 cosSign = _mm_castsi128_ps(_mm_slli_epi32(_mm_and_si128(_mm_add_epi32(quadrant, one), two), 30));
    const __m128 sn = _mm_xor_ps(_mm_or_ps(_mm_and_ps(swap, cy2), _mm_andnot_ps(swap, sy)), sinSign);
    const __m128 cs = _mm_xor_ps(_mm_or_ps(_mm_and_ps(swap, sy), _mm_andnot_ps(swap, cy2)), cosSign);

    // Corner offsets a = (s - c, s + c) and b = (s + c, c - s), their directions d and e in world
    // space, and the normals F +- d, F +- e, coordinate by coordinate.
    const __m128 ax = _mm_sub_ps(sn, cs), ay = _mm_add_ps(sn, cs), by = _mm_sub_ps(cs, sn);
    const __m128 hax = _mm_mul_ps(ax, h), hay = _mm_mul_ps(ay, h), hby = _mm_mul_ps(by, h), hz = _mm_mul_ps(_mm_setzero_ps(), h);
    const __m128 cornerX[4] = {_mm_add_ps(cx, hax), _mm_add_ps(cx, hay), _mm_sub_ps(cx, hax), _mm_sub_ps(cx, hay)};
    const __m128 cornerY[4] = {_mm_add_ps(cy, hay), _mm_add_ps(cy, hby), _mm_sub_ps(cy, hay), _mm_sub_ps(cy, hby)};
    const __m128 cornerZ[2] = {_mm_add_ps(cz, hz), _mm_sub_ps(cz, hz)};
    __m128 normal[4][3];
    #pragma GCC unroll 4
    for (int axis = 0; axis < 3; ++axis)
    {
        const __m128 r = SplatLane(p.right, axis), u = SplatLane(p.up, axis), f = SplatLane(p.facing, axis);
        const __m128 dd = _mm_add_ps(_mm_mul_ps(r, ax), _mm_mul_ps(u, ay));
        const __m128 de = _mm_add_ps(_mm_mul_ps(r, ay), _mm_mul_ps(u, by));
        normal[0][axis] = _mm_add_ps(f, dd);
        normal[1][axis] = _mm_add_ps(f, de);
        normal[2][axis] = _mm_sub_ps(f, dd);
        normal[3][axis] = _mm_sub_ps(f, de);
    }
    const __m128 color = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i*>(colors + i)));

    // Texture channels per vertex: (u, v, next u, next v) and (blend, 0).
    __m128 texture[4][4];
    __m128 blendLow = _mm_setzero_ps(), blendHigh = _mm_setzero_ps();
    if constexpr (kSheet)
    {
        const __m128 x = _mm_set1_ps(float(p.tilesX)), invX = _mm_set1_ps(p.invX), invY = _mm_set1_ps(p.invY);
        const __m128 oneF = _mm_set1_ps(1.0f);
        const __m128 k = _mm_cvtepi32_ps(_mm_cvttps_epi32(frame));
        // Rows and columns from the reciprocal, corrected by one where the estimate is off; every
        // value is an integer below 2^23, so the float products are exact.
        __m128 rows = _mm_cvtepi32_ps(_mm_cvttps_epi32(_mm_mul_ps(k, invX)));
        const __m128 remainder = _mm_sub_ps(k, _mm_mul_ps(rows, x));
        rows = _mm_add_ps(_mm_sub_ps(rows, _mm_and_ps(_mm_cmplt_ps(remainder, _mm_setzero_ps()), oneF)), _mm_and_ps(_mm_cmpge_ps(remainder, x), oneF));
        const __m128 columns = _mm_sub_ps(k, _mm_mul_ps(rows, x));
        const __m128 wrap = _mm_cmpeq_ps(_mm_add_ps(columns, oneF), x);
        const __m128 nextColumns = _mm_andnot_ps(wrap, _mm_add_ps(columns, oneF));
        const __m128 nextRows = _mm_add_ps(rows, _mm_and_ps(wrap, oneF));
        const __m128 top = _mm_set1_ps(1.0f - p.invY);
        const __m128 u0 = _mm_mul_ps(columns, invX), u1 = _mm_add_ps(u0, invX);
        const __m128 v0 = _mm_sub_ps(top, _mm_mul_ps(rows, invY)), v1 = _mm_add_ps(v0, invY);
        const __m128 nu0 = _mm_mul_ps(nextColumns, invX), nu1 = _mm_add_ps(nu0, invX);
        const __m128 nv0 = _mm_sub_ps(top, _mm_mul_ps(nextRows, invY)), nv1 = _mm_add_ps(nv0, invY);
        const __m128 corners[4][4] = {{u0, v1, nu0, nv1}, {u1, v1, nu1, nv1}, {u1, v0, nu1, nv0}, {u0, v0, nu0, nv0}};
        #pragma GCC unroll 4
        for (int vertex = 0; vertex < 4; ++vertex)
        {
            __m128 t0 = corners[vertex][0], t1 = corners[vertex][1], t2 = corners[vertex][2], t3 = corners[vertex][3];
            _MM_TRANSPOSE4_PS(t0, t1, t2, t3);
            texture[vertex][0] = t0;
            texture[vertex][1] = t1;
            texture[vertex][2] = t2;
            texture[vertex][3] = t3;
        }
        const __m128 blend = _mm_sub_ps(frame, k);
        blendLow = _mm_unpacklo_ps(blend, _mm_setzero_ps());
        blendHigh = _mm_unpackhi_ps(blend, _mm_setzero_ps());
    }
    else
    {
        // Every particle: the whole texture (u, v) of the corner and (next u, next v) the same.
        #pragma GCC unroll 4
        for (int vertex = 0; vertex < 4; ++vertex)
        {
            const __m128 uv = vertex < 2 ? fixedUV.uv01 : fixedUV.uv23;
            const __m128 pair = vertex % 2 == 0 ? _mm_movelh_ps(uv, uv) : _mm_movehl_ps(uv, uv);
            #pragma GCC unroll 4
            for (int lane = 0; lane < 4; ++lane)
                texture[vertex][lane] = pair;
        }
    }

    constexpr size_t kStride = sizeof(ParticleQuadVertex) / sizeof(float);
    float* const base = reinterpret_cast<float*>(out);
    #pragma GCC unroll 4
    for (int vertex = 0; vertex < 4; ++vertex)
    {
        __m128 x0 = cornerX[vertex], y0 = cornerY[vertex], z0 = cornerZ[vertex / 2], w0 = z0;
        _MM_TRANSPOSE4_PS(x0, y0, z0, w0);
        __m128 nx = normal[vertex][0], ny = normal[vertex][1], nz = normal[vertex][2], nc = color;
        _MM_TRANSPOSE4_PS(nx, ny, nz, nc);
        const __m128 cornerOf[4] = {x0, y0, z0, w0}, normalOf[4] = {nx, ny, nz, nc};
        #pragma GCC unroll 4
        for (int lane = 0; lane < 4; ++lane)
        {
            float* v = base + (4 * lane + vertex) * kStride;
            _mm_storeu_ps(v, cornerOf[lane]);
            _mm_storeu_ps(v + 3, normalOf[lane]);
            _mm_storeu_ps(v + 7, texture[vertex][lane]);
            const __m128 blend = lane < 2 ? blendLow : blendHigh;
            if (lane % 2 == 0)
                _mm_storel_pi(reinterpret_cast<__m64*>(v + 11), blend);
            else
                _mm_storeh_pi(reinterpret_cast<__m64*>(v + 11), blend);
        }
    }
    return true;
}

// The quads of one render mode, with or without sheet frames.
template<int kMode, bool kSheet>
void GenerateQuads(const ParticleQuadContext& c, const Prepared& p, const ParticleStorage& particles, const ColorRGBA32* colors,
                   const float* sizes, const float* sheet, size_t first, size_t count, ParticleQuadVertex* out)
{
    const __m128 wholeTexture = _mm_setr_ps(0.0f, 1.0f, 0.0f, 1.0f);
    const QuadUV fixedUV = MakeQuadUV(wholeTexture, wholeTexture, 0.0f);
    size_t i = first;
    const size_t end = first + count;
    if constexpr (kMode == kParticleRenderBillboard)
    {
        for (; i + 4 <= end; i += 4, out += 16)
            if (!GenerateBillboards4<kSheet>(p, particles, colors, sizes, sheet, fixedUV, i, out))
                for (size_t k = 0; k < 4; ++k)
                    GenerateQuad<kMode, kSheet>(c, p, particles, colors, sizes, sheet, fixedUV, i + k, out + 4 * k);
    }
    for (; i < end; ++i, out += 4)
        GenerateQuad<kMode, kSheet>(c, p, particles, colors, sizes, sheet, fixedUV, i, out);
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
