/*
 * Turns legacy particles into view-space quads of four vertices each. GenerateLegacyParticleQuads
 * builds the corners by mode, with the size capped through SizeLimit, and WriteQuad adds the
 * colour and the texture frame picked by SelectUVFrame. The context's frameCount must not exceed
 * the table it points to. SortLegacyParticlesByDepth reorders the particles themselves, so it has
 * to run before the quads are generated to affect their order.
 */
#include "Runtime/ParticleSystem/Legacy/LegacyParticleQuads.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace
{
constexpr float kMinimumSpeedSquared = 0.00001f;

float SizeLimit(const LegacyQuadContext& c, float depth)
{
    // View depth is negative in front of the camera, hence the minus. With width 200 at far clip
    // 100 and maxParticleSize 0.25, the limit at depth -10 is 10 * 200 * 0.25 / 100 = 5.
    return c.orthographic ? c.viewWidthAtFar * c.maxParticleSize : -depth * c.viewWidthAtFar * c.maxParticleSize / c.farClip;
}

// The stretch factor of modes 1 and 3 for velocity v.
float StretchLength(const LegacyQuadContext& c, const Vector3f& v, float size)
{
    const float speedSquared = SqrMagnitude(v);
    // Multiplied by v later, this gives a length of speed * velocityScale + lengthScale * size:
    // speed 4, scales 0.5 and 2, and size 1 give factor 1 and length 4. The threshold avoids
    // dividing by a speed near 0.
    return speedSquared > kMinimumSpeedSquared ? c.velocityScale + c.lengthScale * size / std::sqrt(speedSquared) : 0.0f;
}

void WriteQuad(const Vector3f corners[4], const Particle& p, const LegacyQuadContext& c, LegacyQuadVertex* out)
{
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (c.frameCount > 0)
    {
        const UVFrame& f = c.frames[SelectUVFrame(p, c.frameCount, c.cycles)];
        u0 = f.x;
        v0 = f.y;
        u1 = f.x + f.width;
        v1 = f.y + f.height;
    }
    const Vector2f uvs[4] = { Vector2f(u0, v1), Vector2f(u1, v1), Vector2f(u1, v0), Vector2f(u0, v0) };
    for (int k = 0; k < 4; ++k)
        out[k] = LegacyQuadVertex{ corners[k], Vector3f(0.0f, 0.0f, 1.0f), p.color, uvs[k] };
}
}

void BuildUVFrameTable(int tilesX, int tilesY, dynamic_array<UVFrame>& frames)
{
    const int x = std::max(tilesX, 1), y = std::max(tilesY, 1);
    const int64_t product = int64_t(x) * int64_t(y);
    // A corrupt grid would ask for billions of frames; such a table is refused as a single frame.
    const int count = product == 1 || product > (1 << 20) ? 0 : static_cast<int>(product);
    // An empty table stands for the whole texture, which WriteQuad uses when frameCount is 0.
    frames.resize_uninitialized(size_t(count));
    // Frames run left to right from the row with the highest v: in a 4 by 2 grid, frame 5 starts
    // at u 0.25, v 0.
    for (int i = 0; i < count; ++i)
        frames[i] = UVFrame{ static_cast<float>(i % x) / x, 1.0f - 1.0f / y - static_cast<float>(i / x) / y, 1.0f / x, 1.0f / y };
}

int SelectUVFrame(const Particle& particle, int frameCount, float cycles)
{
    const float life = particle.startEnergy != 0.0f ? particle.energy / particle.startEnergy : 0.0f;
    // clamp would let a NaN through, so it is replaced first.
    const float spent = 1.0f - std::clamp(std::isnan(life) ? 0.0f : life, 0.0f, 1.0f);
    const float played = std::trunc(static_cast<float>(frameCount) * cycles);
    const double frame = std::trunc(static_cast<double>(spent) * played);
    // The negated test also catches a NaN.
    if (!(frame >= 0.0) || frame > 2147483647.0)
        return 0;
    // Further cycles wrap around: 4 frames and 2 cycles make 8 steps, so with 0.625 of the life
    // spent, step 5 shows frame 1. At the very end step 8 wraps to frame 0.
    return static_cast<int>(static_cast<int64_t>(frame) % frameCount);
}

void SortLegacyParticlesByDepth(const Matrix4x4f& toView, ParticleArray& particles)
{
    // The translation is left out, as it shifts all depths equally and cannot change the order.
    const Vector3f row(toView.Get(2, 0), toView.Get(2, 1), toView.Get(2, 2));
    dynamic_array<float> depths(kMemParticlesTemp);
    depths.resize_uninitialized(particles.size());
    for (size_t i = 0; i < particles.size(); ++i)
        depths[i] = Dot(row, particles[i].position);
    dynamic_array<uint32_t> order(kMemParticlesTemp);
    order.resize_uninitialized(particles.size());
    std::iota(order.begin(), order.end(), 0u);
    // Ascending depth puts the farthest particles first, and equal depths keep their order.
    std::stable_sort(order.begin(), order.end(), [&depths](uint32_t a, uint32_t b) { return depths[a] < depths[b]; });
    ParticleArray sorted(kMemParticlesTemp);
    sorted.resize_uninitialized(particles.size());
    for (size_t i = 0; i < order.size(); ++i)
        sorted[i] = particles[order[i]];
    std::copy(sorted.begin(), sorted.end(), particles.begin());
}

void GenerateLegacyParticleQuads(const LegacyQuadContext& c, const Particle* particles, size_t count, LegacyQuadVertex* out)
{
    const Matrix4x4f& m = c.toView;
    for (size_t i = 0; i < count; ++i, out += 4)
    {
        const Particle& p = particles[i];
        const Vector3f q = m.MultiplyPoint3(p.position);
        const float theta = p.rotation;
        Vector3f corners[4] = { Vector3f::zero, Vector3f::zero, Vector3f::zero, Vector3f::zero };
        switch (c.mode)
        {
        case 0:
        case 2:
        case 1000:
        {
            const float h = 0.5f * std::min(p.size, SizeLimit(c, q.z));
            // Unturned corners run top left, top right, bottom right, bottom left, matching the
            // uvs in WriteQuad. Positive rotation is clockwise: a quarter turn takes (-h, h) to
            // (h, h).
            const float dx[4] = { -h, h, h, -h }, dy[4] = { h, h, -h, -h };
            // Each particle takes the turned formulas only when it is itself turned.
            const float cs = theta != 0.0f ? std::cos(theta) : 1.0f, sn = theta != 0.0f ? std::sin(theta) : 0.0f;
            for (int k = 0; k < 4; ++k)
                corners[k] = Vector3f(q.x + dx[k] * cs + dy[k] * sn, q.y - dx[k] * sn + dy[k] * cs, q.z);
            break;
        }
        case 4:
        case 5:
        case 1001:
        {
            const Vector3f& r = c.right;
            const Vector3f& u = c.up;
            if (theta == 0.0f && c.mode != 1001)
            {
                const float h = 0.5f * std::min(p.size, SizeLimit(c, q.z - kHalfDiagonal * p.size));
                const Vector3f offsets[4] = { -r * h + u * h, r * h + u * h, r * h - u * h, -r * h - u * h };
                for (int k = 0; k < 4; ++k)
                    corners[k] = m.MultiplyPoint3(p.position + offsets[k]);
            }
            else
            {
                const float h = 0.5f * std::min(p.size, SizeLimit(c, q.z));
                const float cs = std::cos(theta), sn = std::sin(theta);
                const Vector3f a = (r * cs + u * sn) * h, b = (u * cs - r * sn) * h;
                const Vector3f offsets[4] = { a, b, -a, -b };
                for (int k = 0; k < 4; ++k)
                    corners[k] = m.MultiplyPoint3(p.position + offsets[k]);
            }
            break;
        }
        case 3:
        {
            const Vector3f v = p.velocity - c.cameraVelocity * c.cameraVelocityScale;
            const float k = StretchLength(c, v, p.size);
            const Vector3f head = q;
            const Vector3f tail = m.MultiplyPoint3(p.position - v * k);
            const float h = 0.5f * std::min(p.size, SizeLimit(c, tail.z));
            const Vector3f d = head - tail;
            // These are x and y of the cross product of head and d, at right angles to both the
            // stretch and the line of sight, so the width faces the eye. When head and tail
            // coincide, n stays zero and the quad has no area.
            Vector2f n(head.y * d.z - head.z * d.y, head.z * d.x - head.x * d.z);
            const float length = std::sqrt(n.x * n.x + n.y * n.y);
            if (length != 0.0f)
                n = Vector2f(n.x / length, n.y / length);
            const Vector3f offset(n.x * h, n.y * h, 0.0f);
            corners[0] = head + offset;
            corners[1] = tail + offset;
            corners[2] = tail - offset;
            corners[3] = head - offset;
            break;
        }
        case 1:
        {
            const Vector3f v = p.velocity - c.cameraVelocity * c.cameraVelocityScale;
            const float k = StretchLength(c, v, p.size);
            const Vector3f head = q;
            const Vector3f front = m.MultiplyPoint3(p.position + v * k);
            const float h = 0.5f * std::min(p.size, SizeLimit(c, front.z));
            Vector2f d(front.x - head.x, front.y - head.y);
            // A stretch straight along the view axis has no length on the view plane; a fixed
            // direction keeps the division below finite.
            if (d.x * d.x + d.y * d.y < kMinimumSpeedSquared)
                d = Vector2f(1.0f, 0.0f);
            const float length = std::sqrt(d.x * d.x + d.y * d.y);
            const Vector3f offset(-d.y / length * h, d.x / length * h, 0.0f);
            corners[0] = head + offset;
            corners[1] = front + offset;
            corners[2] = front - offset;
            corners[3] = head - offset;
            break;
        }
        default:
            break;
        }
        // An unlisted mode still writes four vertices, all at the origin, so out keeps step with
        // the particles.
        WriteQuad(corners, p, c, out);
    }
}
