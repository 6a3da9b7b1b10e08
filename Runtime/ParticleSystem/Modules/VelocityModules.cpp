/*
 * Applies curve-driven velocity, force, external pulls and a speed limit to particles, reading
 * curves at each particle's normalized age. Update methods advance a range by one step, while the
 * UpdateProcedural methods add the whole effect since birth in closed form through integrated
 * curves. Velocity curves go to animatedVelocity and forces to velocity; the limiter works on the
 * sum of both, so it covers only what was added before it runs. External forces need
 * PrepareSources first, because their Update reads the table it leaves in the runtime state.
 */
#include "Runtime/ParticleSystem/Modules/VelocityModules.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Misc/TimeManager.h"
#include "Runtime/ParticleSystem/IntegratedCurve.h"
#include "Runtime/ParticleSystem/Modules/ParticleCurveLoops.h"
#include "Runtime/ParticleSystem/ParticleStorage.h"
#include "Runtime/ParticleSystem/ParticleSystemState.h"

namespace
{
// Separate offsets give each module its own random factors from one particle seed. Update and
// UpdateProcedural of a module must share an offset, or a particle would follow different curves
// in each.
constexpr uint32_t kVelocitySeedOffset = 0xe0fbd834u;
constexpr uint32_t kForceSeedOffset = 0x12460f3bu;
constexpr uint32_t kClampSeedOffset = 0x13371337u;
constexpr float kMinimumLength = 0.00001f;
constexpr float kPi = 3.14159265358979f;

Vector3f Convert(const Matrix4x4f* matrix, const Vector3f& v)
{
    return matrix != nullptr ? matrix->MultiplyVector3(v) : v;
}

// The three evaluators at age a with the particle's random factors of the offset.
template<class E>
Vector3f EvaluateVector(const E& ex, const E& ey, const E& ez, const ParticleStorage& particles, size_t i, uint32_t offset, float a)
{
    // Decided at compile time, so curves that ignore the random factor never touch the seed.
    if constexpr (E::kUsesRandom)
    {
        const ParticleRandom3 r(particles.randomSeed[i], offset);
        return Vector3f(ex(a, r.r[0]), ey(a, r.r[1]), ez(a, r.r[2]));
    }
    else
        return Vector3f(ex(a, 0.0f), ey(a, 0.0f), ez(a, 0.0f));
}

// The box of the curves' integrated ranges times scale, carried into local space by the inverse of
// matrix when the values are world-space.
void AddIntegratedBounds(MinMaxBox& box, const MinMaxCurve* const curves[3], int times, float scale, bool inWorldSpace,
                         const Matrix4x4f& matrix)
{
    Vector3f lo, hi;
    for (int axis = 0; axis < 3; ++axis)
    {
        const std::pair<float, float> range = IntegratedRange(*curves[axis], times);
        lo[axis] = range.first * scale;
        hi[axis] = range.second * scale;
    }
    if (inWorldSpace)
    {
        Matrix4x4f inverse;
        InvertAffineMatrix(matrix, inverse);
        MinMaxBox local;
        // Bits 0, 1 and 2 of corner pick hi or lo for x, y and z: corner 5 is (hi.x, lo.y, hi.z).
        // All eight are needed because after a rotation any corner may hold an extreme.
        for (int corner = 0; corner < 8; ++corner)
            local.Encapsulate(inverse.MultiplyVector3(Vector3f(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z)));
        lo = local.m_Min;
        hi = local.m_Max;
    }
    // Adding min to min and max to max covers every start point in the box combined with every
    // displacement.
    box.m_Min += lo;
    box.m_Max += hi;
}

// m when it is within the limit, else (1 - k) m + k limit.
float Limit(float m, float limit, float k)
{
    // With m 10, limit 4 and k 0.25 the result is 7.5 + 1 = 8.5; k 1 cuts straight to 4 and k 0
    // leaves 10.
    return m <= limit ? m : (1.0f - k) * m + k * limit;
}
} // namespace

const Matrix4x4f* ModuleToSimulationMatrix(bool moduleInWorldSpace, const ParticleSystemSettings& settings,
                                           const ParticleSystemRuntimeState& state)
{
    const bool simulationInWorldSpace = !settings.moveWithTransform;
    // Null spares the callers a multiplication. Otherwise the pointer refers into state and is
    // valid only as long as state is.
    if (moduleInWorldSpace == simulationInWorldSpace)
        return nullptr;
    return moduleInWorldSpace ? &state.worldToLocal : &state.localToWorld;
}

void VelocityModule::Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                            size_t first, size_t end) const
{
    const Matrix4x4f* matrix = ModuleToSimulationMatrix(inWorldSpace, settings, state);
    // The evaluator type is chosen once, outside the particle loop, and the generic lambda is
    // compiled for each type.
    WithCurveEvaluators(ChooseCurveLoop({ &x, &y, &z }), x, y, z, [&](const auto& ex, const auto& ey, const auto& ez) {
        for (size_t i = first; i < end; ++i)
            particles.animatedVelocity[i] += Convert(matrix, EvaluateVector(ex, ey, ez, particles, i, kVelocitySeedOffset, NormalizedAge(particles, i)));
    });
}

void VelocityModule::UpdateProcedural(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state,
                                      ParticleStorage& particles) const
{
    const Matrix4x4f* matrix = ModuleToSimulationMatrix(inWorldSpace, settings, state);
    // Integrated once over normalized age, not seconds, so one set of curves serves particles of
    // any lifetime.
    const IntegratedCurve ix(x, 1), iy(y, 1), iz(z, 1);
    for (size_t i = 0; i < particles.Size(); ++i)
    {
        const float a = NormalizedAge(particles, i);
        const ParticleRandom3 r(particles.randomSeed[i], kVelocitySeedOffset);
        const Vector3f displacement(ix.Evaluate(a, r.r[0]), iy.Evaluate(a, r.r[1]), iz.Evaluate(a, r.r[2]));
        // Multiplying by the lifetime turns the integral over age into one over seconds. A
        // constant 3 at age 0.5 of a 4 second life integrates to 1.5, giving 6: two seconds at
        // speed 3.
        particles.position[i] += Convert(matrix, displacement * particles.startLifetime[i]);
        // The position already contains the path; this adds the present velocity for later readers
        // of animatedVelocity.
        particles.animatedVelocity[i] += Convert(matrix, Vector3f(x.Evaluate(a, r.r[0]), y.Evaluate(a, r.r[1]), z.Evaluate(a, r.r[2])));
    }
}

void VelocityModule::CalculateBounds(MinMaxBox& box, const Matrix4x4f& matrix, float time) const
{
    const MinMaxCurve* const curves[3] = { &x, &y, &z };
    AddIntegratedBounds(box, curves, 1, time, inWorldSpace, matrix);
}

void ForceModule::Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                         size_t first, size_t end, float dt)
{
    const Matrix4x4f* matrix = ModuleToSimulationMatrix(inWorldSpace, settings, state);
    WithCurveEvaluators(ChooseCurveLoop({ &x, &y, &z }), x, y, z, [&](const auto& ex, const auto& ey, const auto& ez) {
        using Evaluator = std::decay_t<decltype(ex)>;
        for (size_t i = first; i < end; ++i)
        {
            const float a = NormalizedAge(particles, i);
            Vector3f f;
            // Fresh factors on each step make the force jitter instead of following one curve per
            // particle. They advance m_Random, so results depend on the order of particles and
            // calls.
            if (Evaluator::kUsesRandom && randomizePerFrame)
            {
                // Named values fix the draw order as x, y, z; the evaluation order of constructor
                // arguments would be unspecified.
                const float r0 = m_Random.GetFloat(), r1 = m_Random.GetFloat(), r2 = m_Random.GetFloat();
                f = Vector3f(ex(a, r0), ey(a, r1), ez(a, r2));
            }
            else
                f = EvaluateVector(ex, ey, ez, particles, i, kForceSeedOffset, a);
            particles.velocity[i] += Convert(matrix, f) * dt;
        }
    });
}

void ForceModule::UpdateProcedural(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state,
                                   ParticleStorage& particles) const
{
    const Matrix4x4f* matrix = ModuleToSimulationMatrix(inWorldSpace, settings, state);
    const IntegratedCurve vx(x, 1), vy(y, 1), vz(z, 1);
    const IntegratedCurve px(x, 2), py(y, 2), pz(z, 2);
    for (size_t i = 0; i < particles.Size(); ++i)
    {
        const float a = NormalizedAge(particles, i);
        const float T = particles.startLifetime[i];
        const ParticleRandom3 r(particles.randomSeed[i], kForceSeedOffset);
        // The first integral scales with T and the second with T squared. A constant 2 at age 0.5
        // with T 4 gives velocity 1 * 4 = 4 and displacement 0.25 * 16 = 4, matching half of 2
        // times 2 seconds squared. Only the force's own share is added, not the travel from the
        // start velocity.
        particles.velocity[i] += Convert(matrix, Vector3f(vx.Evaluate(a, r.r[0]), vy.Evaluate(a, r.r[1]), vz.Evaluate(a, r.r[2])) * T);
        particles.position[i] += Convert(matrix, Vector3f(px.Evaluate(a, r.r[0]), py.Evaluate(a, r.r[1]), pz.Evaluate(a, r.r[2])) * (T * T));
    }
}

void ForceModule::CalculateBounds(MinMaxBox& box, const Matrix4x4f& matrix, float time) const
{
    const MinMaxCurve* const curves[3] = { &x, &y, &z };
    AddIntegratedBounds(box, curves, 2, time * time, inWorldSpace, matrix);
}

void ExternalForcesModule::PrepareSources(const ParticleSystemSettings&, ParticleSystemRuntimeState& state) const
{
    // Rebuilt from nothing on each call, so sources that left the list drop out.
    state.externalForces.clear();
    ExternalForceNode& list = GetExternalForcesList();
    const TimeManager* time = TimeManagerInstance();
    const double now = time != nullptr ? time->GetTimeSinceLevelLoad() : 0.0;
    // The list is circular with its head as sentinel, which is no source itself; a null link also
    // ends the walk.
    for (ExternalForceNode* node = list.next; node != nullptr && node != &list; node = node->next)
    {
        // The cast is unchecked, so every node in this list must be an ExternalForceSource.
        const ExternalForceSource& source = *static_cast<const ExternalForceSource*>(node);
        const float a = static_cast<float>(now * kPi * source.pulseFrequency);
        // Three cosines of different rates make an uneven pulse. Their sum times 0.333 stays
        // within about -1 to 1, so main 10 with pulseMagnitude 0.5 varies between roughly 5 and
        // 15.
        const float strength = source.main * (1.0f + source.pulseMagnitude * (std::cos(a) + std::cos(a * 0.05f) + std::cos(a * 0.375f)) * 0.333f);
        state.externalForces.push_back(ExternalForceEntry{ source.position, source.forward, source.mode, source.radius, strength });
    }
}

void ExternalForcesModule::ReleaseSources(ParticleSystemRuntimeState& state)
{
    // Belongs after the step's last Update, which still reads this table.
    ReleaseFrameBuffer(state.externalForces);
}

void ExternalForcesModule::Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                                  size_t first, size_t end, float dt) const
{
    const Matrix4x4f identity;
    // Sources are held in world space and are brought into local space only when the particles are
    // simulated there.
    const Matrix4x4f& m = settings.moveWithTransform ? state.worldToLocal : identity;
    for (const ExternalForceEntry& source : state.externalForces)
    {
        const Vector3f p = m.MultiplyPoint3(source.position);
        const float s = source.strength * multiplier;
        if (source.mode == 0)
        {
            const Vector3f push = m.MultiplyVector3(source.forward) * (s * dt);
            for (size_t i = first; i < end; ++i)
                particles.velocity[i] += push;
            continue;
        }
        // A sphere without size pulls nothing (and would divide by zero).
        if (source.mode != 1 || !(source.radius > 0.0f))
            continue;
        // The point of the particle bounds closest to the source: if even that is out of reach,
        // the whole range is skipped. Bounds from -1 to 1 on x and a source at 5 with radius 3
        // leave a gap of 4. The bounds must enclose the particles in simulation space.
        const Vector3f nearest = Min(Max(p, state.boundsMin), state.boundsMax);
        if (SqrMagnitude(nearest - p) > source.radius * source.radius)
            continue;
        for (size_t i = first; i < end; ++i)
        {
            const Vector3f toward = p - particles.position[i];
            const float distance = Magnitude(toward);
            const Vector3f u = distance > kMinimumLength ? toward / distance : Vector3f(0.0f, 0.0f, 0.0f);
            // The pull fades as 1 - f * f: at half the radius 0.75 of it remains, and the clamp
            // makes it zero from the radius outwards.
            const float f = std::clamp(distance / source.radius, 0.0f, 1.0f);
            particles.velocity[i] += u * (s * (1.0f - f * f) * dt);
        }
    }
}

void ClampVelocityModule::Update(const ParticleSystemSettings& settings, const ParticleSystemRuntimeState& state, ParticleStorage& particles,
                                 size_t first, size_t end) const
{
    // Applied once per call without a time step, so the slowing per second depends on the step
    // rate.
    const float k = dampen;
    if (!separateAxis)
    {
        WithCurveEvaluators(ChooseCurveLoop({ &magnitude }), magnitude, [&](const auto& limit) {
            using Evaluator = std::decay_t<decltype(limit)>;
            for (size_t i = first; i < end; ++i)
            {
                const float r = Evaluator::kUsesRandom ? ParticleRandomValue(particles.randomSeed[i], kClampSeedOffset) : 0.0f;
                const float L = limit(NormalizedAge(particles, i), r);
                const Vector3f w = particles.velocity[i] + particles.animatedVelocity[i];
                const float m = Magnitude(w);
                const Vector3f u = m > kMinimumLength ? w / m : Vector3f(0.0f, 0.0f, 0.0f);
                // animatedVelocity stays as it is and velocity absorbs the correction. With
                // velocity 1, animatedVelocity 9, limit 4 and full dampen, velocity becomes -5 and
                // the sum 4.
                particles.velocity[i] = u * Limit(m, L, k) - particles.animatedVelocity[i];
            }
        });
        return;
    }
    const Matrix4x4f* into = nullptr;
    const Matrix4x4f* back = nullptr;
    // Here the velocity goes into the module's space, the reverse of ModuleToSimulationMatrix, and
    // back again after limiting. Both stay null when the spaces agree.
    if (inWorldSpace != !settings.moveWithTransform)
    {
        into = inWorldSpace ? &state.localToWorld : &state.worldToLocal;
        back = inWorldSpace ? &state.worldToLocal : &state.localToWorld;
    }
    WithCurveEvaluators(ChooseCurveLoop({ &x, &y, &z }), x, y, z, [&](const auto& ex, const auto& ey, const auto& ez) {
        for (size_t i = first; i < end; ++i)
        {
            const Vector3f L = EvaluateVector(ex, ey, ez, particles, i, kClampSeedOffset, NormalizedAge(particles, i));
            Vector3f w = Convert(into, particles.velocity[i] + particles.animatedVelocity[i]);
            for (int axis = 0; axis < 3; ++axis)
            {
                const float c = w[axis];
                // Limit works on sizes, so the sign is set aside and restored: -10 with limit 4
                // and dampen 0.5 becomes -7.
                const float sign = c >= 0.0f ? 1.0f : -1.0f;
                w[axis] = sign * Limit(std::fabs(c), L[axis], k);
            }
            particles.velocity[i] = Convert(back, w) - particles.animatedVelocity[i];
        }
    });
}

void ClampVelocityModule::CheckConsistency()
{
    // Outside this range Limit would overshoot: dampen 2 turns speed 10 with limit 4 into -2,
    // reversing the motion.
    dampen = std::clamp(dampen, 0.0f, 1.0f);
    x.Refresh();
    y.Refresh();
    z.Refresh();
    magnitude.Refresh();
}
