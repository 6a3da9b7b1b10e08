#pragma once
// AudioBehaviour (class 180, abstract): the common base of the audio components.

#include "Runtime/Misc/Behaviour.h"

class AudioBehaviour : public Tarnu::Behaviour
{
public:
    static constexpr int kClassID = ClassID_AudioBehaviour;

    AudioBehaviour(MemoryLabel label, ObjectCreationMode mode) : Tarnu::Behaviour(label, mode) {}
    int QueryClassID() const override { return kClassID; }
    void AttachToManager() override {}
    void DetachFromManager() override {}
};
