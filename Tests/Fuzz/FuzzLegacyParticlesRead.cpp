// Reads arbitrary bytes as one of the legacy particle components (the first byte picks the
// emitter, the animator or the world collider; the rest is its stored data), then runs what the
// frame reads from it: a frame of emission from the read rates and ranges, an animator pass over
// those particles and the stored form written again.
#include <cstddef>
#include <cstdint>

#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/ParticleSystem/Legacy/EllipsoidParticleEmitter.h"
#include "Runtime/ParticleSystem/Legacy/ParticleAnimator.h"
#include "Runtime/ParticleSystem/Legacy/WorldParticleCollider.h"
#include "Runtime/Serialize/TransferUtility.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    InitializeEngineStartup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size < 1)
        return 0;
    static const int kClasses[] = { ClassID_EllipsoidParticleEmitter, ClassID_ParticleAnimator, ClassID_WorldParticleCollider };
    const int classID = kClasses[bytes[0] % 3];
    dynamic_array<uint8_t> data(kMemTempOverflow);
    data.assign(bytes + 1, bytes + size);
    Object* object = ProduceObjectOfClass(classID, 0, kMemBaseObject, CreationModeDefault);
    ReadObjectFromMemory(*object, data, 0);

    ParticleArray particles;
    ParticleFrameInfo info;
    if (EllipsoidParticleEmitter* emitter = dynamic_cast<EllipsoidParticleEmitter*>(object))
    {
        emitter->EmitForFrame(0.02f);
        for (int i = 0; i < 8; ++i)
        {
            Particle p{};
            emitter->SetupParticle(p, Vector3f(0.0f, 1.0f, 0.0f), Matrix3x3f(), 0.02f);
            particles.push_back(p);
        }
    }
    if (ParticleAnimator* animator = dynamic_cast<ParticleAnimator*>(object))
    {
        for (int i = 0; i < 8; ++i)
            particles.push_back(Particle{ Vector3f(), Vector3f(1.0f, 0.0f, 0.0f), 0.1f, 0.0f, 1.0f, 0.5f * static_cast<float>(i), 3.0f, ColorRGBA32() });
        animator->UpdateAnimator(particles, info, 0.02f);
        animator->ShouldAutodestruct(info);
    }

    dynamic_array<uint8_t> written(kMemTempOverflow);
    WriteObjectToMemory(*object, written, 0);
    DeleteObject(object);
    return 0;
}
