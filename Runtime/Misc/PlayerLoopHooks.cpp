#include "Runtime/Misc/PlayerLoopHooks.h"

#include "Runtime/Audio/AudioManager.h"

namespace
{
PlayerLoopHooks gEmptyHooks;
PlayerLoopHooks* gHooks = &gEmptyHooks;
}

void SetPlayerLoopHooks(PlayerLoopHooks* hooks)
{
    gHooks = hooks != nullptr ? hooks : &gEmptyHooks;
}

PlayerLoopHooks& GetPlayerLoopHooks()
{
    return *gHooks;
}

void PlayerLoopHooks::SetAudioPause(bool paused)
{
    if (AudioManager* manager = AudioManagerInstance())
        manager->SetPause(paused);
}

void PlayerLoopHooks::AudioFixedUpdate()
{
    if (AudioManager* manager = AudioManagerInstance())
        manager->FixedUpdate();
}

void PlayerLoopHooks::AudioUpdate()
{
    if (AudioManager* manager = AudioManagerInstance())
        manager->Update();
}
