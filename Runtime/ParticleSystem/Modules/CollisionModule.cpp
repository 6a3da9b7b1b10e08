/*
 * Bounces the particles of a system off planes or off the physics world and applies the losses of
 * each hit. Update first fills one contact per particle from first on, through DetectPlanes or
 * DetectWorld, then resolves them in a second loop that moves, slows and perhaps kills particles.
 * Plane mode reads the planes PreparePlanes left in the runtime state, so that call must come
 * earlier. World mode either casts a ray for each particle or, with caching, casts for a limited
 * window and looks up the rest among stored planes. Contacts are planes in simulation space.
 */
#include "Runtime/ParticleSystem/Modules/CollisionModule.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "Runtime/Geometry/IRaycast.h"
#include "Runtime/Math/Quaternion.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"

namespace
{
constexpr float kNoContact = std::numeric_limits<float>::max();
constexpr float kWorldContactOffset = 1e-5f;
constexpr float kMinimumParticleRadius = 0.01f;
constexpr float kCacheRayCells = 4.0f;

// Holds for a unit normal: (1, -2, 0) about (0, 1, 0) becomes (1, 2, 0).
Vector3f Reflect(const Vector3f& v, const Vector3f& n) { return v - 2.0f * Dot(v, n) * n; }

// A cached plane: the normal's three floats and the distance, bit for bit.
CollisionCacheResult ToCacheResult(const Vector3f& normal, float distance)
{
    const float values[4] = { normal.x, normal.y, normal.z, distance };
    CollisionCacheResult result;
    std::memcpy(result.words, values, sizeof(values));
    return result;
}

void FromCacheResult(const CollisionCacheResult& result, Vector3f& normal, float& distance)
{
    float values[4];
    std::memcpy(values, result.words, sizeof(values));
    normal = Vector3f(values[0], values[1], values[2]);
    distance = values[3];
}
}

void CollisionModule::CheckConsistency()
{
    dampen = std::clamp(dampen, 0.0f, 1.0f);
    // Above 1 the bounce adds speed: 2 makes keepNormal -1 in Update, which doubles the normal
    // part.
    bounce = std::clamp(bounce, 0.0f, 2.0f);
    energyLossOnCollision = std::clamp(energyLossOnCollision, 0.0f, 1.0f);
    particleRadius = std::max(particleRadius, kMinimumParticleRadius);
}

void CollisionModule::PreparePlanes(const ParticleSystemSettings& settings, ParticleSystemRuntimeState& state) const
{
    state.collisionPlanes.clear();
    for (const PPtr<Tarnu::Transform>& reference : planes)
    {
        Tarnu::Transform* transform = reference.Resolve();
        if (transform == nullptr)
            continue;
        Vector3f n = RotateVectorByQuat(transform->GetWorldRotation(), Vector3f(0.0f, 1.0f, 0.0f));
        Vector3f p = transform->GetWorldPosition();
        if (settings.moveWithTransform)
        {
            n = state.worldToLocal.MultiplyVector3(n);
            p = state.worldToLocal.MultiplyPoint3(p);
        }
        // The matrix can change the normal's length, so both parts of the plane are divided by it.
        // Normal (0, 2, 0) through point (0, 3, 0) gives (0, 1, 0) and -3. A zero or NaN length
        // drops the plane.
        const float length = Magnitude(n);
        if (!(length > 0.0f))
            continue;
        state.collisionPlanes.push_back(Plane(n / length, -Dot(n, p) / length));
    }
}

void CollisionModule::ReleasePlanes(ParticleSystemRuntimeState& state)
{
    ReleaseFrameBuffer(state.collisionPlanes);
}

void CollisionModule::DetectPlanes(const ParticleSystemRuntimeState& state, const ParticleStorage& particles, size_t first,
                                   Contact* contacts) const
{
    const size_t count = particles.Size();
    for (size_t i = first; i < count; ++i)
    {
        Contact& contact = contacts[i - first];
        for (const Plane& plane : state.collisionPlanes)
        {
            // Points behind the plane have a negative distance and count as well. The first plane
            // in list order wins, even if the particle is deeper in a later one.
            if (plane.GetDistanceToPoint(particles.position[i]) <= particleRadius)
            {
                contact = Contact{ plane.normal, plane.distance, 0 };
                break;
            }
        }
    }
}

void CollisionModule::DetectWorld(const ParticleSystemSettings& settings, ParticleSystemRuntimeState& state,
                                  const ParticleStorage& particles, size_t first, float dt, Contact* contacts)
{
    IRaycast* raycaster = GetRaycastService();
    if (raycaster == nullptr)
        return;
    const size_t count = particles.Size();
    const bool cached = quality > 0;
    const bool local = settings.moveWithTransform;
    size_t windowStart = first;
    size_t windowEnd = count;
    if (cached)
    {
        const size_t cursor = static_cast<size_t>(std::max(state.raycastCursor, 0));
        // A cursor outside the live range starts the window again at first.
        windowStart = state.raycastCursor < 0 || cursor < first || cursor >= count ? first : cursor;
        windowEnd = std::min(count, windowStart + static_cast<size_t>(std::max(state.raycastBudget, 0)));
    }
    // Positions are already advanced, so the start of the step is recovered by going back along
    // the full velocity.
    auto startOf = [&](size_t i) { return particles.position[i] - dt * (particles.velocity[i] + particles.animatedVelocity[i]); };
    auto toWorldPoint = [&](const Vector3f& p) { return local ? state.localToWorld.MultiplyPoint3(p) : p; };
    auto toWorldVector = [&](const Vector3f& v) { return local ? state.localToWorld.MultiplyVector3(v) : v; };

    const size_t rayCount = windowEnd > windowStart ? windowEnd - windowStart : 0;
    if (rayCount > 0)
    {
        dynamic_array<RaycastSegment> segments(kMemParticlesTemp);
        dynamic_array<RaycastSegmentHit> hits(kMemParticlesTemp);
        segments.resize_uninitialized(rayCount);
        hits.resize_uninitialized(rayCount);
        for (size_t i = windowStart; i < windowEnd; ++i)
        {
            const Vector3f p0 = startOf(i);
            Vector3f p1 = particles.position[i];
            if (cached)
            {
                const Vector3f span = p1 - p0;
                const float length = Magnitude(span);
                // The ray gets a fixed length whatever the step, so a plane further ahead can be
                // cached too: voxelSize 0.5 makes it 2 long. The hit may then lie beyond this
                // step, hence exact is 0.
                if (length > 0.0f)
                    p1 = p0 + span * (kCacheRayCells * voxelSize / length);
            }
            segments[i - windowStart] = RaycastSegment{ toWorldPoint(p0), toWorldPoint(p1) };
            contacts[i - first] = Contact{ Vector3f::zero, kNoContact, cached ? 0u : 1u };
        }
        const size_t found = raycaster->BatchRaycast(segments.data(), rayCount, hits.data(), static_cast<int>(collidesWith.m_Bits), false);
        for (size_t h = 0; h < found; ++h)
        {
            const RaycastSegmentHit& hit = hits[h];
            if (hit.index >= rayCount)
                continue;
            const Vector3f normal = local ? state.worldToLocal.MultiplyVector3(hit.normal) : hit.normal;
            const Vector3f point = local ? state.worldToLocal.MultiplyPoint3(hit.point) : hit.point;
            Contact& contact = contacts[windowStart + hit.index - first];
            contact.normal = normal;
            contact.distance = -Dot(normal, point);
            if (cached)
            {
                const RaycastSegment& segment = segments[hit.index];
                m_Cache.Store(segment.start, segment.end - segment.start, ToCacheResult(normal, contact.distance), voxelSize);
            }
        }
    }
    if (cached)
    {
        auto lookUp = [&](size_t from, size_t to) {
            for (size_t i = from; i < to; ++i)
            {
                const Vector3f p0 = startOf(i);
                CollisionCacheResult result;
                if (m_Cache.Lookup(toWorldPoint(p0), toWorldVector(particles.position[i] - p0), result, voxelSize))
                {
                    Contact& contact = contacts[i - first];
                    FromCacheResult(result, contact.normal, contact.distance);
                    contact.exact = 0;
                }
            }
        };
        lookUp(first, windowStart);
        lookUp(windowEnd, count);
    }
    // The cursor uses the budget before it is reduced. With 100 particles, cursor 80 and budget
    // 30, 20 rays are cast, the cursor becomes 110 and 10 rays remain; a next call with the same
    // count then begins at first.
    state.raycastCursor = static_cast<int>(windowStart) + state.raycastBudget;
    state.raycastBudget = std::max(state.raycastBudget - static_cast<int>(rayCount), 0);
}

void CollisionModule::Update(ParticleSystem& system, const ParticleSystemSettings& settings, ParticleSystemRuntimeState& state,
                             ParticleStorage& particles, size_t first, float dt)
{
    size_t count = particles.Size();
    if (first >= count)
        return;
    dynamic_array<Contact> contacts(kMemParticlesTemp);
    contacts.resize_uninitialized(count - first);
    std::fill(contacts.begin(), contacts.end(), Contact{ Vector3f::zero, kNoContact, 0 });
    const bool world = IsWorldCollision();
    if (world)
        DetectWorld(settings, state, particles, first, dt, contacts.data());
    else
        DetectPlanes(state, particles, first, contacts.data());

    const float keepNormal = 1.0f - bounce;
    const float keepSpeed = 1.0f - dampen;
    const float minKillSpeedSquared = minKillSpeed * minKillSpeed;
    const float offset = world ? kWorldContactOffset : particleRadius;
    for (size_t i = first; i < count;)
    {
        const Contact& contact = contacts[i - first];
        if (contact.distance == kNoContact)
        {
            ++i;
            continue;
        }
        const Vector3f& n = contact.normal;
        const Vector3f p = particles.position[i];
        const Vector3f w = particles.velocity[i] + particles.animatedVelocity[i];
        Vector3f q;
        if (world)
        {
            const Vector3f p0 = p - dt * w;
            const Vector3f s = dt * w;
            const float k = Dot(n, s);
            // f is the fraction of the step at which the path meets the plane. Going from height 1
            // to -1 through a plane at 0, k is -2 and f is 0.5. A zero k means motion parallel to
            // the plane and can't be divided by.
            const float f = k != 0.0f ? -(contact.distance + Dot(n, p0)) / k : 0.0f;
            // Exact contacts come from a ray over this very step and skip the test; others count
            // only if the particle moves into the plane and reaches it within the step.
            if (!contact.exact && (k >= 0.0f || f < 0.0f || f > 1.0f))
            {
                ++i;
                continue;
            }
            q = p0 + s * f + offset * n;
        }
        else
        {
            const float h = Dot(n, p) + contact.distance;
            const float towards = Dot(n, w);
            if (h > offset || towards == 0.0f)
            {
                ++i;
                continue;
            }
            // Moves along the velocity to where the centre is one radius from the plane: radius
            // 0.5, h 0.2 and towards -3 give a factor of -0.1, a point passed 0.1 time units
            // earlier.
            q = p + w * (-(h - offset) / towards);
        }
        const Vector3f r = keepSpeed * Reflect(p - q, n);
        // The overshoot past q is mirrored and damped, and its normal part scaled by bounce: 1
        // below q with dampen 0.2 and bounce 0.5 ends 0.4 above it.
        particles.position[i] = q + r - keepNormal * Dot(n, r) * n;
        const Vector3f u = keepSpeed * Reflect(w, n);
        // The bounce acts on the total velocity, so the animated part is taken off again before
        // storing.
        particles.velocity[i] = u - keepNormal * Dot(n, u) * n - particles.animatedVelocity[i];
        // Runs after the bounce is stored and before the losses, so a particle killed by this hit
        // still triggers it.
        system.TriggerSubEmitters(kSubEmitterCollision, particles, i);
        particles.lifetime[i] -= particles.startLifetime[i] * energyLossOnCollision;
        const Vector3f after = particles.velocity[i] + particles.animatedVelocity[i];
        if (particles.lifetime[i] < 0.0f || SqrMagnitude(after) < minKillSpeedSquared)
        {
            // The last contact moves along with the last particle, and does so before KillParticle
            // because the index needs the old count. i stays put, so the moved particle is
            // resolved next.
            contacts[i - first] = contacts[count - 1 - first];
            system.KillParticle(particles, i, count);
            continue;
        }
        ++i;
    }
    particles.Resize(count);
}
