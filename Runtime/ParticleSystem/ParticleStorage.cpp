/*
 * Keeps the parallel particle arrays at one length and moves particles across them as whole
 * records. Resizing, swapping and single copies share one visitor, while the bulk copy and the
 * borrowed layout list the arrays themselves, so a new array has to be added in all three places.
 * Optional arrays join once their flag or count is set.
 */
#include "Runtime/ParticleSystem/ParticleStorage.h"

#include <algorithm>
#include <cstring>
#include <utility>

ParticleStorage::ParticleStorage()
    : usesAxisOfRotation(false), usesRotationalSpeed(false), emitAccumulatorCount(0)
{
}

// Skips disabled optional arrays, whose length may then differ from Size(), so they must not be
// indexed.
template<class Visitor>
void ParticleStorage::ForEachPresentArray(Visitor&& visit)
{
    visit(position);
    visit(velocity);
    visit(animatedVelocity);
    if (usesAxisOfRotation)
        visit(axisOfRotation);
    visit(rotation);
    if (usesRotationalSpeed)
        visit(rotationalSpeed);
    visit(size);
    visit(color);
    visit(randomSeed);
    visit(lifetime);
    visit(startLifetime);
    for (int k = 0; k < emitAccumulatorCount; ++k)
        visit(emitAccumulator[k]);
}

void ParticleStorage::Resize(size_t n)
{
    // A count creeps up a few particles a frame while a system fills: capacity grows by half at
    // least, so that frames do not reallocate every array (under the heap's lock, against the
    // other workers) each time.
    ForEachPresentArray([n](auto& array) {
        // With capacity 100, n = 101 reserves 150 and n = 400 reserves 400.
        if (n > array.capacity())
            array.reserve(std::max(n, array.capacity() + array.capacity() / 2));
        array.resize_uninitialized(n);
    });
}

void ParticleStorage::EnableAxisOfRotation()
{
    // Repeated calls, such as one per frame, must not reset axes already in use.
    if (usesAxisOfRotation)
        return;
    usesAxisOfRotation = true;
    axisOfRotation.resize_uninitialized(Size());
    std::fill(axisOfRotation.begin(), axisOfRotation.end(), Vector3f(0.0f, 1.0f, 0.0f));
}

void ParticleStorage::EnableRotationalSpeed()
{
    if (usesRotationalSpeed)
        return;
    usesRotationalSpeed = true;
    rotationalSpeed.resize_uninitialized(Size());
    std::fill(rotationalSpeed.begin(), rotationalSpeed.end(), 0.0f);
}

void ParticleStorage::SetEmitAccumulatorCount(int k)
{
    k = std::clamp(k, 0, kMaxEmitAccumulators);
    // Only newly added accumulators are zeroed, so running ones keep their value. Going from 2 to
    // 1 and back to 2 clears the second again, which also corrects its outdated length.
    for (int i = emitAccumulatorCount; i < k; ++i)
    {
        emitAccumulator[i].resize_uninitialized(Size());
        std::fill(emitAccumulator[i].begin(), emitAccumulator[i].end(), 0.0f);
    }
    emitAccumulatorCount = k;
}

void ParticleStorage::Swap(size_t i, size_t j)
{
    ForEachPresentArray([i, j](auto& array) { std::swap(array[i], array[j]); });
}

void ParticleStorage::CopyParticle(size_t to, size_t from)
{
    ForEachPresentArray([to, from](auto& array) { array[to] = array[from]; });
}

namespace
{
template<class T>
void CopyRange(dynamic_array<T>& target, const dynamic_array<T>& source, size_t at)
{
    // at counts elements, not bytes. memcpy forbids overlap, so source must be a different
    // storage.
    if (!source.empty())
        std::memcpy(target.data() + at, source.data(), source.size() * sizeof(T));
}
}

// To append 10 particles to 100, resize this storage to 110 first and pass at = 100. copyAxis is
// not checked against the flags: set it only when this storage's axis array is enabled and sized.
void ParticleStorage::CopyFrom(const ParticleStorage& source, size_t at, bool copyAxis, bool copyAccumulators)
{
    const size_t count = source.Size();
    CopyRange(position, source.position, at);
    CopyRange(velocity, source.velocity, at);
    CopyRange(animatedVelocity, source.animatedVelocity, at);
    CopyRange(rotation, source.rotation, at);
    if (usesRotationalSpeed)
    {
        if (source.usesRotationalSpeed)
            CopyRange(rotationalSpeed, source.rotationalSpeed, at);
        else
            std::fill(rotationalSpeed.begin() + at, rotationalSpeed.begin() + at + count, 0.0f);
    }
    CopyRange(size, source.size, at);
    CopyRange(color, source.color, at);
    CopyRange(randomSeed, source.randomSeed, at);
    CopyRange(lifetime, source.lifetime, at);
    CopyRange(startLifetime, source.startLifetime, at);
    if (copyAxis)
        CopyRange(axisOfRotation, source.axisOfRotation, at);
    if (copyAccumulators)
        for (int k = 0; k < emitAccumulatorCount && k < source.emitAccumulatorCount; ++k)
            CopyRange(emitAccumulator[k], source.emitAccumulator[k], at);
}

// Packs the arrays one after another, so the optional ones must be enabled beforehand. With n =
// 10, velocity starts at byte 120 and rotation at 360. A particle takes 60 bytes without options;
// rotational speed adds 4, the axis 12 and two accumulators 8, which makes 84. The block must
// outlive the views.
void ParticleStorage::AssignBorrowed(void* block, size_t n)
{
    uint8_t* cursor = static_cast<uint8_t*>(block);
    auto borrow = [&cursor, n](auto& array) {
        typedef typename std::remove_reference_t<decltype(array)>::value_type Element;
        Element* first = reinterpret_cast<Element*>(cursor);
        array.assign_external(first, first + n);
        cursor += n * sizeof(Element);
    };
    borrow(position);
    borrow(velocity);
    borrow(animatedVelocity);
    borrow(rotation);
    if (usesRotationalSpeed)
        borrow(rotationalSpeed);
    borrow(size);
    borrow(color);
    borrow(randomSeed);
    borrow(lifetime);
    borrow(startLifetime);
    if (usesAxisOfRotation)
        borrow(axisOfRotation);
    for (int k = 0; k < emitAccumulatorCount; ++k)
        borrow(emitAccumulator[k]);
}
