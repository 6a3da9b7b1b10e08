#pragma once
// An output that renders into memory through OpenAL's loopback device: each submitted block is
// queued on a streaming source, and Render pulls the mixed frames back out.

#include <memory>

#include "Runtime/Audio/Kit/OutputDriver.h"

namespace AudioKit
{
class LoopbackDriver : public OutputDriver
{
public:
    // blocksPerUpdate: how many blocks System::update mixes.
    explicit LoopbackDriver(int blocksPerUpdate = 1, int speakerMode = 2);
    ~LoopbackDriver() override;

    const char* Name() const override { return "Loopback"; }
    int SpeakerMode() const override { return m_SpeakerMode; }
    bool Start(int rate, int blockFrames) override;
    void Stop() override;
    bool Threaded() const override { return false; }
    int BlocksWanted() override { return m_BlocksPerUpdate; }
    void Submit(const float* stereo, int frames) override;

    // Renders frames stereo float frames of what was submitted; false when not started.
    bool Render(float* out, int frames);
    int QueuedFrames() const { return m_QueuedFrames; }

private:
    struct State;
    std::unique_ptr<State> m_State;
    int m_BlocksPerUpdate;
    int m_SpeakerMode;
    int m_QueuedFrames = 0;
};
}
