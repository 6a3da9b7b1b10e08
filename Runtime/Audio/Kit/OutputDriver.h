#pragma once
// Where the mixed blocks go. A threaded driver (a sound device) is fed by the kit's mixer thread;
// the others are fed on System::update with as many blocks as they ask for. The no-sound driver
// keeps the clock at the pace of real time; the loopback driver renders into memory.

#include <memory>
#include <vector>

namespace AudioKit
{
class OutputDriver
{
public:
    virtual ~OutputDriver() = default;
    virtual const char* Name() const = 0;
    virtual int SpeakerMode() const { return 2; }
    virtual int Caps() const { return 0; }
    // Opens the output for 2-channel float blocks at the rate; false when the device refuses.
    virtual bool Start(int rate, int blockFrames) = 0;
    virtual void Stop() = 0;
    virtual bool Threaded() const = 0;
    // How many blocks the output takes now.
    virtual int BlocksWanted() = 0;
    virtual void Submit(const float* stereo, int frames) = 0;
};

using DriverList = std::vector<std::unique_ptr<OutputDriver>>;
typedef DriverList (*DriverEnumerator)();

// Replaces the source of output drivers (null: the sound devices that open).
void SetDriverEnumerator(DriverEnumerator enumerator);
DriverList EnumerateDrivers();
std::unique_ptr<OutputDriver> CreateNoSoundDriver();
}
