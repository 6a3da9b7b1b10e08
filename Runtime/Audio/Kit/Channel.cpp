/*
 * Implements the channel handle, which owns no playback state: a call looks up the slot behind the
 * handle and reads or changes its fields. The lookup and the access happen under one hold of the
 * system's mutex, so the slot cannot be exchanged in between by code that takes the same lock.
 * Setters store values for later use and compute no sound. Once the handle no longer resolves,
 * calls return kErrInvalidHandle and leave output arguments untouched, so callers should
 * initialise those first.
 */
#include "Runtime/Audio/Kit/Channel.h"

#include <algorithm>
#include <cmath>

#include "Runtime/Audio/Kit/ChannelSlot.h"
#include "Runtime/Audio/Kit/System.h"

namespace AudioKit
{
// Runs body on the channel's slot under the system lock; kErrInvalidHandle when it is gone.
#define WITH_SLOT(...)                                                         \
    if (m_System == nullptr)                                                   \
        return kErrInvalidHandle;                                              \
    std::lock_guard<std::recursive_mutex> lock(m_System->m_Mutex);             \
    ChannelSlot* slot = m_System->Resolve(m_Handle);                           \
    if (slot == nullptr)                                                       \
        return kErrInvalidHandle;                                              \
    __VA_ARGS__;                                                               \
    return kOK;

// Frees the slot itself, unlike setPaused, which keeps it and its position.
int Channel::stop() { WITH_SLOT(m_System->FreeSlot(*slot)) }
int Channel::setPaused(bool paused) { WITH_SLOT(slot->paused = paused) }
// The error code tells an ended voice from a paused one; AudioSource::UpdateSpatial drops its
// handle on it.
int Channel::getPaused(bool* paused) { WITH_SLOT(*paused = slot->paused) }
// Resolving the handle is the whole test, so a paused channel also counts as playing.
int Channel::isPlaying(bool* playing) { WITH_SLOT(*playing = true) }
// Negative volumes become 0 and there is no upper limit here. A NaN or infinite value is ignored,
// yet the call still returns kOK.
int Channel::setVolume(float volume) { WITH_SLOT(slot->volume = std::isfinite(volume) ? std::max(0.0f, volume) : slot->volume) }
int Channel::getVolume(float* volume) { WITH_SLOT(*volume = slot->volume) }
// Any finite value is stored, negative ones and 0 included.
int Channel::setFrequency(float frequency) { WITH_SLOT(slot->frequency = std::isfinite(frequency) ? frequency : slot->frequency) }
int Channel::getFrequency(float* frequency) { WITH_SLOT(*frequency = slot->frequency) }
int Channel::setPan(float pan) { WITH_SLOT(slot->pan = std::min(1.0f, std::max(-1.0f, pan))) }
int Channel::setMute(bool mute) { WITH_SLOT(slot->mute = mute) }
// Clamped to 0 to 256, so 300 is stored as 256.
int Channel::setPriority(int priority) { WITH_SLOT(slot->priority = std::min(256, std::max(0, priority))) }
int Channel::set3DMinMaxDistance(float minDistance, float maxDistance) { WITH_SLOT((slot->minDistance = minDistance, slot->maxDistance = maxDistance)) }
int Channel::set3DConeSettings(float insideAngle, float outsideAngle, float outsideVolume)
{
    WITH_SLOT((slot->coneInside = insideAngle, slot->coneOutside = outsideAngle, slot->coneOutsideVolume = outsideVolume))
}
// A null orientation keeps the old one and still returns kOK.
int Channel::set3DConeOrientation(const Vector* orientation) { WITH_SLOT(if (orientation) slot->coneOrientation = *orientation) }
int Channel::get3DConeOrientation(Vector* orientation) { WITH_SLOT(*orientation = slot->coneOrientation) }
// Limited to 0 to 360 degrees; a value that is not finite keeps the old spread.
int Channel::set3DSpread(float angle) { WITH_SLOT(slot->spread = std::isfinite(angle) ? std::min(360.0f, std::max(0.0f, angle)) : slot->spread) }
int Channel::get3DSpread(float* angle) { WITH_SLOT(*angle = slot->spread) }
int Channel::set3DPanLevel(float level) { WITH_SLOT(slot->panLevel = std::isfinite(level) ? std::min(1.0f, std::max(0.0f, level)) : slot->panLevel) }
int Channel::get3DPanLevel(float* level) { WITH_SLOT(*level = slot->panLevel) }
// Reads a different field from the one set3DDopplerLevel writes, so setting the level does not
// show up here at once.
int Channel::get3DDopplerFactor(float* factor) { WITH_SLOT(*factor = slot->dopplerFactor) }
int Channel::set3DDopplerLevel(float level) { WITH_SLOT(slot->dopplerLevel = level) }
// Just the pointer is stored; the slot field does not take ownership of what it points to.
int Channel::setUserData(void* data) { WITH_SLOT(slot->userData = data) }
int Channel::getUserData(void** data) { WITH_SLOT(*data = slot->userData) }
int Channel::getCurrentSound(Sound** sound) { WITH_SLOT(*sound = slot->sound) }
int Channel::getMode(unsigned* mode) { WITH_SLOT(*mode = slot->mode) }
int Channel::getChannelGroup(ChannelGroup** group) { WITH_SLOT(*group = slot->group) }

int Channel::set3DAttributes(const Vector* position, const Vector* velocity)
{
    // Either pointer may be null to leave that value alone. The casts to void give both arms of
    // the conditional the same type.
    WITH_SLOT((position ? (void)(slot->position3D = *position) : (void)0, velocity ? (void)(slot->velocity3D = *velocity) : (void)0))
}

int Channel::get3DAttributes(Vector* position, Vector* velocity)
{
    WITH_SLOT((position ? (void)(*position = slot->position3D) : (void)0, velocity ? (void)(*velocity = slot->velocity3D) : (void)0))
}

int Channel::setMode(unsigned mode)
{
    // The loop bits and the 2D/3D bits are separate groups: kModeLoopNormal alone replaces the
    // loop bits and leaves the dimension as it was. Other bits are ignored.
    WITH_SLOT({
        if (mode & (kModeLoopOff | kModeLoopNormal))
            slot->mode = (slot->mode & ~(kModeLoopOff | kModeLoopNormal)) | (mode & (kModeLoopOff | kModeLoopNormal));
        if (mode & (kMode2D | kMode3D))
            slot->mode = (slot->mode & ~(kMode2D | kMode3D)) | (mode & (kMode2D | kMode3D));
    })
}

int Channel::setDelay(int delayType, unsigned high, unsigned low)
{
    // Joins the halves into one 64-bit clock: high 1 and low 5 give 4294967301.
    const uint64_t clock = (static_cast<uint64_t>(high) << 32) | low;
    // Tested before the lookup, so an unknown type returns kErrInvalidParam even on a dead
    // channel.
    if (delayType != kDelayDSPClockStart && delayType != kDelayDSPClockEnd)
        return kErrInvalidParam;
    // Clock 0 removes the delay, so it cannot be used as a real start or end time.
    WITH_SLOT({
        if (delayType == kDelayDSPClockStart)
            slot->hasStart = clock != 0, slot->startClock = clock;
        else
            slot->hasEnd = clock != 0, slot->endClock = clock;
    })
}

int Channel::getDelay(int delayType, unsigned* high, unsigned* low)
{
    if (delayType != kDelayDSPClockStart && delayType != kDelayDSPClockEnd)
        return kErrInvalidParam;
    // A delay that was cleared reads back as 0 in both halves.
    WITH_SLOT({
        const uint64_t clock = delayType == kDelayDSPClockStart ? slot->startClock : slot->endClock;
        *high = static_cast<unsigned>(clock >> 32);
        *low = static_cast<unsigned>(clock & 0xFFFFFFFFu);
    })
}

int Channel::setPosition(unsigned position, unsigned unit)
{
    if (unit != kTimeUnitPCM && unit != kTimeUnitMS)
        return kErrInvalidParam;
    // The slot counts in frames: 1500 ms of a 44100 Hz sound become 66150. Without a sound nothing
    // changes and the result is still kOK. The position is not checked against the sound's length
    // here.
    WITH_SLOT({
        if (slot->sound != nullptr)
        {
            double frames = unit == kTimeUnitPCM ? position : position * (slot->sound->m_Format.frequency / 1000.0);
            slot->position = frames;
        }
    })
}

int Channel::getPosition(unsigned* position, unsigned unit)
{
    if (unit != kTimeUnitPCM && unit != kTimeUnitMS)
        return kErrInvalidParam;
    // Milliseconds follow the sound's own rate, not the channel's current frequency, so they
    // measure the place in the sound rather than elapsed time. Fractions are cut off.
    WITH_SLOT({
        const double frames = slot->position;
        const int rate = slot->sound != nullptr ? slot->sound->m_Format.frequency : 1000;
        *position = static_cast<unsigned>(unit == kTimeUnitPCM ? frames : frames * 1000.0 / rate);
    })
}

int Channel::setChannelGroup(ChannelGroup* group)
{
    // Null puts the channel back in the master group.
    WITH_SLOT(slot->group = group != nullptr ? group : m_System->m_Master)
}

#undef WITH_SLOT

int ChannelSetConeOrientation(Channel& channel, const Vector* orientation)
{
    // Free-function form of the member call, used by AudioSource::UpdateChannel3D.
    return channel.set3DConeOrientation(orientation);
}
}
