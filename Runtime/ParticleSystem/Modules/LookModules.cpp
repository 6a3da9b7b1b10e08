/*
 * Evaluates curves and gradients per particle and applies the results: colours and sizes are
 * multiplied into arrays the caller has already filled, rotation is added to the particle's own
 * data. Each Update passes a value, a seed offset and a parameter functor (age or speed) to one of
 * two shared loops, TintColors or ForEachCurveValue. Random choices are recomputed from the
 * particle's seed on each call, so nothing is stored and a particle keeps its choice for life. The
 * speed variants read the animated velocity, so it must be complete for the step before they run.
 */
#include "Runtime/ParticleSystem/Modules/LookModules.h"

#include <algorithm>

#include "Runtime/ParticleSystem/IntegratedCurve.h"
#include "Runtime/ParticleSystem/Modules/ParticleCurveLoops.h"

namespace
{
// Each module has its own offset, so one particle seed gives different random values for colour,
// size and rotation. Changing an offset changes the look of existing effects that use random
// values.
constexpr uint32_t kColorSeedOffset = 0x591bc05cu;
constexpr uint32_t kColorBySpeedSeedOffset = 0x40eb95e4u;
constexpr uint32_t kSizeSeedOffset = 0x8d2c8431u;
constexpr uint32_t kSizeBySpeedSeedOffset = 0xf3857f6fu;
constexpr uint32_t kRotationSeedOffset = 0x6aed452eu;
constexpr uint32_t kRotationBySpeedSeedOffset = 0xdec4aea1u;
constexpr float kMinimumRangeSpan = 0.001f;

// Takes the same bits of the draw as the start colour does, giving a blend value from 0 to 255.
uint32_t RandomByte(uint32_t seed, uint32_t offset)
{
    XorShiftRandom random(seed + offset);
    return (random.Get() >> 15) & 0xffu;
}


// Parameter is a functor from particle index to gradient time, passed as a template type so that
// the call can be inlined in the loop. The state is tested once, outside the loops.
template<class Parameter>
void TintColors(const MinMaxGradient& gradient, uint32_t offset, const ParticleStorage& particles, ColorRGBA32* out, size_t first,
                size_t end, const Parameter& parameter)
{
    switch (gradient.minMaxState)
    {
    // A single colour depends on neither time nor seed, so both are left out.
    case kMinMaxGradientColor:
        for (size_t i = first; i < end; ++i)
            out[i] = TintParticleColor(out[i], gradient.maxColor);
        break;
    case kMinMaxGradientGradient:
    case kMinMaxGradientRandomBetweenGradients:
    {
        // Baking happens once per call and pays off over the range, as each particle then only
        // reads the tables. The second table matters only for the state with two gradients.
        GradientEvaluationTable tables[2];
        gradient.Bake(tables);
        const bool random = gradient.minMaxState == kMinMaxGradientRandomBetweenGradients;
        for (size_t i = first; i < end; ++i)
        {
            const uint32_t byte = random ? RandomByte(particles.randomSeed[i], offset) : 0u;
            out[i] = TintParticleColor(out[i], gradient.EvaluateBaked(tables, parameter(i), byte));
        }
        break;
    }
    // Any other state is evaluated directly per particle, with a random byte drawn in each case.
    default:
        for (size_t i = first; i < end; ++i)
            out[i] = TintParticleColor(out[i], gradient.Evaluate(parameter(i), RandomByte(particles.randomSeed[i], offset)));
        break;
    }
}

// Calls apply(i, value) with the curve's value for every particle of the range.
template<class Parameter, class Apply>
void ForEachCurveValue(const MinMaxCurve& curve, uint32_t offset, const ParticleStorage& particles, size_t first, size_t end,
                       const Parameter& parameter, const Apply& apply)
{
    // The curve's kind is resolved once here, and the lambda is instantiated for each evaluator
    // type, which keeps the branch out of the particle loop.
    WithCurveEvaluators(ChooseCurveLoop({ &curve }), curve, [&](const auto& evaluate) {
        using Evaluator = std::decay_t<decltype(evaluate)>;
        for (size_t i = first; i < end; ++i)
        {
            // Evaluators that ignore the random value skip the cost of deriving it from the seed.
            const float r = Evaluator::kUsesRandom ? ParticleRandomValue(particles.randomSeed[i], offset) : 0.0f;
            apply(i, evaluate(parameter(i), r));
        }
    });
}

// Holds a reference to the storage, so it must not outlive the call it is made for; the same goes
// for SpeedParameterOf.
struct AgeParameter
{
    float operator()(size_t i) const { return NormalizedAge(particles, i); }
    const ParticleStorage& particles;
};

template<class Module>
struct SpeedParameterOf
{
    float operator()(size_t i) const { return module.SpeedParameter(particles, i); }
    const Module& module;
    const ParticleStorage& particles;
};
} // namespace

template<class Value>
float BySpeedModule<Value>::SpeedParameter(const ParticleStorage& particles, size_t i) const
{
    const float k = 1.0f / (range.y - range.x);
    const float o = -range.x * k;
    const float t = Magnitude(particles.velocity[i] + particles.animatedVelocity[i]) * k + o;
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

// The member template is defined in this source file, so these instantiations provide it to other
// files that call it.
template class BySpeedModule<MinMaxCurve>;
template class BySpeedModule<MinMaxGradient>;

void ColorModule::Update(const ParticleStorage& particles, ColorRGBA32* outColors, size_t first, size_t end) const
{
    TintColors(value, kColorSeedOffset, particles, outColors, first, end, AgeParameter{ particles });
}

void ColorBySpeedModule::Update(const ParticleStorage& particles, ColorRGBA32* outColors, size_t first, size_t end) const
{
    TintColors(value, kColorBySpeedSeedOffset, particles, outColors, first, end, SpeedParameterOf<ColorBySpeedModule>{ *this, particles });
}

// Negative curve values count as 0, so a size can shrink to nothing but not change sign.
void SizeModule::Update(const ParticleStorage& particles, float* outSizes, size_t first, size_t end) const
{
    ForEachCurveValue(value, kSizeSeedOffset, particles, first, end, AgeParameter{ particles },
                      [outSizes](size_t i, float v) { outSizes[i] *= std::max(v, 0.0f); });
}

void SizeBySpeedModule::Update(const ParticleStorage& particles, float* outSizes, size_t first, size_t end) const
{
    ForEachCurveValue(value, kSizeBySpeedSeedOffset, particles, first, end, SpeedParameterOf<SizeBySpeedModule>{ *this, particles },
                      [outSizes](size_t i, float v) { outSizes[i] *= std::max(v, 0.0f); });
}

void RotationModule::Update(const ParticleSystemSettings&, const ParticleSystemRuntimeState&, ParticleStorage& particles, size_t first,
                            size_t end) const
{
    // Without the rotational speed array there is nothing to add to; storage that lacks it must
    // not be indexed.
    if (!particles.UsesRotationalSpeed())
        return;
    ForEachCurveValue(value, kRotationSeedOffset, particles, first, end, AgeParameter{ particles },
                      [&particles](size_t i, float v) { particles.rotationalSpeed[i] += v; });
}

// Finds the whole turn at once instead of step by step. The integral runs over normalized age, so
// startLifetime scales it to seconds: a constant 2 radians per second, life 4 and age 0.5 give 4 *
// 1 = 4 radians. It adds to rotation, so rotation must hold the start value beforehand. The offset
// is the one Update uses, so both pick the same random curve value.
void RotationModule::UpdateProcedural(const ParticleSystemRuntimeState&, ParticleStorage& particles) const
{
    const IntegratedCurve turn(value, 1);
    for (size_t i = 0; i < particles.Size(); ++i)
        particles.rotation[i] += particles.startLifetime[i] *
            turn.Evaluate(NormalizedAge(particles, i), ParticleRandomValue(particles.randomSeed[i], kRotationSeedOffset));
}

void RotationBySpeedModule::Update(const ParticleSystemSettings&, const ParticleSystemRuntimeState&, ParticleStorage& particles,
                                   size_t first, size_t end) const
{
    if (!particles.UsesRotationalSpeed())
        return;
    ForEachCurveValue(value, kRotationBySpeedSeedOffset, particles, first, end, SpeedParameterOf<RotationBySpeedModule>{ *this, particles },
                      [&particles](size_t i, float v) { particles.rotationalSpeed[i] += v; });
}

void ColorBySpeedModule::CheckConsistency()
{
    // The upper end is kept and the lower one gives way: a range of 5 to 5 becomes 4.999 to 5.
    range.x = std::min(range.x, range.y - kMinimumRangeSpan);
}

void SizeBySpeedModule::CheckConsistency()
{
    range.x = std::min(range.x, range.y - kMinimumRangeSpan);
    value.Refresh();
}

void RotationBySpeedModule::CheckConsistency()
{
    // Here the lower end is kept instead, so 5 to 5 becomes 5 to 5.001.
    range.y = std::max(range.y, range.x + kMinimumRangeSpan);
    value.Refresh();
}
