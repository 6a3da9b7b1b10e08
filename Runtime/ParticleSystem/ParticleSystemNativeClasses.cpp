// The native classes of this area: the particle system and the legacy particle components.

#include "Runtime/BaseClasses/NativeClassRows.h"
#include "Runtime/ParticleSystem/Legacy/EllipsoidParticleEmitter.h"
#include "Runtime/ParticleSystem/Legacy/ParticleAnimator.h"
#include "Runtime/ParticleSystem/Legacy/ParticleEmitter.h"
#include "Runtime/ParticleSystem/Legacy/ParticleRenderer.h"
#include "Runtime/ParticleSystem/Legacy/WorldParticleCollider.h"
#include "Runtime/ParticleSystem/ParticleSystem.h"
#include "Runtime/ParticleSystem/ParticleSystemRenderer.h"

namespace
{
// Each row begins with the class's own id and name, followed by the id of its base:
// EllipsoidParticleEmitter names 88, which is the ParticleEmitter row further down, so a base may
// come after its child. ParticleEmitter is the one abstract row and pairs that flag with
// ProduceAbstractObject. ParticleSystem alone has class-wide set-up and clean-up functions. The
// size and factory in a row must name the same class as the row, or objects would be made with the
// wrong size.
const NativeClassRow kParticleSystemClasses[] = {
    { 12, "ParticleAnimator", 2, false, true, sizeof(ParticleAnimator), ProduceObjectHelper<ParticleAnimator>, nullptr, nullptr, nullptr },
    { 15, "EllipsoidParticleEmitter", 88, false, true, sizeof(EllipsoidParticleEmitter), ProduceObjectHelper<EllipsoidParticleEmitter>, nullptr, nullptr, nullptr },
    { 26, "ParticleRenderer", 25, false, true, sizeof(ParticleRenderer), ProduceObjectHelper<ParticleRenderer>, nullptr, nullptr, nullptr },
    // Registered so that scenes can hold it (the player data has none).
    { 76, "WorldParticleCollider", 2, false, true, sizeof(WorldParticleCollider), ProduceObjectHelper<WorldParticleCollider>, nullptr, nullptr, nullptr },
    { 88, "ParticleEmitter", 2, true, true, sizeof(ParticleEmitter), ProduceAbstractObject, nullptr, nullptr, nullptr },
    { 198, "ParticleSystem", 2, false, true, sizeof(ParticleSystem), ProduceObjectHelper<ParticleSystem>, ParticleSystem::InitializeClass, nullptr, ParticleSystem::CleanupClass },
    { 199, "ParticleSystemRenderer", 25, false, true, sizeof(ParticleSystemRenderer), ProduceObjectHelper<ParticleSystemRenderer>, nullptr, nullptr, nullptr },
};
}

// The table has static storage, so it is still there after this call for whoever uses the rows.
NativeClassRows ParticleSystemNativeClasses() { return MakeNativeClassRows(kParticleSystemClasses); }
