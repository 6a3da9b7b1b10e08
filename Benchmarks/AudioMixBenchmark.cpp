// Mixing 32 looping stereo 44.1 kHz channels into 1024-frame blocks through the kit, beside a
// naive loop summing the same decoded buffers with their volumes. KitMix/1 plays them in 3D:
// each block also works out their roll-off, cone, Doppler shift and 3D pan (System::update), and
// the moving channels are resampled. KitMix/2 runs the mix through the kit's low-pass unit on the
// master group, beside NaiveMix/1 running a plain float biquad over its sum; KitMix/3 adds a
// reverb zone's algorithmic reverb (the generic room) at the listener.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Runtime/Audio/Kit/System.h"

using namespace AudioKit;

namespace
{
constexpr int kChannels = 32;
constexpr int kFrames = 44100;
constexpr int kBlock = 1024;

// An empty driver list keeps the benchmark independent of the machine's sound devices; the blocks
// are pulled by hand with mixBlocks.
DriverList NoDrivers() { return {}; }

// One second of interleaved stereo with the same sine on both sides, at about a quarter of full
// scale. The phase moves 0.01 * (index + 1) radians per frame, so tone 0 is about 70 Hz and tone
// 31 about 2246 Hz.
std::vector<int16_t> Tone(int index)
{
    std::vector<int16_t> samples(kFrames * 2);
    for (int f = 0; f < kFrames; ++f)
        samples[2 * f] = samples[2 * f + 1] = static_cast<int16_t>(8000 * std::sin(f * 0.01 * (index + 1)));
    return samples;
}

// Gain falls with distance but is never infinite: 1 at distance 0, and 1/11 or about 0.09 at the
// distance of 10 used below.
float Rolloff(Channel*, float distance) { return 1.0f / (1.0f + distance); }

void KitMix(benchmark::State& state)
{
    const bool spatial = state.range(0) == 1;
    SetDriverEnumerator(NoDrivers);
    System* system = nullptr;
    System_Create(&system);
    // The block length is set before init and has to stay kBlock, because each mixBlocks(1) is
    // counted as kBlock frames in the items processed.
    system->setDSPBufferSize(kBlock, 4);
    system->set3DRolloffCallback(Rolloff);
    system->init(100, 0, nullptr);
    // The sounds are opened on these buffers, so the vector is kept until after the system's
    // release. When the outer vector grows it moves the inner ones, which leaves their sample
    // memory, and the pointers handed out, where they were.
    std::vector<std::vector<int16_t>> tones;
    for (int i = 0; i < kChannels; ++i)
    {
        tones.push_back(Tone(i));
        CreateSoundExInfo info = {};
        info.cbsize = sizeof(info);
        // The length is in bytes: 88200 samples of two bytes make 176400. Raw data carries no
        // header, so the format, rate and channel count must be given here as well.
        info.length = static_cast<unsigned>(tones.back().size() * 2);
        info.numchannels = 2;
        info.defaultfrequency = 44100;
        info.format = kFormatPCM16;
        Sound* sound = nullptr;
        const unsigned mode = kModeOpenMemory | kModeOpenRaw | kModeLoopNormal | (spatial ? kMode3D | kMode3DCustomRolloff : kMode2D);
        system->createSound(reinterpret_cast<const char*>(tones.back().data()), mode, &info, &sound);
        Channel channel;
        system->playSound(-1, sound, false, &channel);
        // Volumes run from 0.5 to 0.81; NaiveMix uses the same formula so that both sum the same
        // signal.
        channel.setVolume(0.5f + i * 0.01f);
        // The channels stand on a circle of radius 10 around the origin. Their z velocities go
        // from -8 to 7.5 in steps of 0.5, so channel 16 stands still while the others move.
        const Vector position = { std::cos(i * 0.2f) * 10.0f, 0.0f, std::sin(i * 0.2f) * 10.0f }, velocity = { 0.0f, 0.0f, i * 0.5f - 8.0f };
        const Vector orientation = { 0.0f, 0.0f, 1.0f };
        channel.set3DAttributes(&position, &velocity);
        channel.set3DConeSettings(90.0f, 180.0f, 0.3f);
        channel.set3DConeOrientation(&orientation);
        channel.set3DSpread(45.0f);
    }
    if (state.range(0) == 2)
    {
        DSP* lowPass = nullptr;
        system->createDSPByType(kDSPTypeLowPass, &lowPass);
        lowPass->setParameter(kLowPassCutoff, 2000.0f);
        ChannelGroup* master = nullptr;
        system->getMasterChannelGroup(&master);
        // The unit sits on the master group, so it filters the summed mix once instead of running
        // for each of the 32 channels.
        master->addDSP(lowPass);
    }
    if (state.range(0) == 3)
    {
        Reverb* reverb = nullptr;
        system->createReverb(&reverb);
        const ReverbProperties generic = { 0, 0, 1.0f, -1000, -100, 0, 1.49f, 0.83f, 1.0f, -2602, 0.007f, 200, 0.011f, 0.25f, 0.0f, 5000.0f, 250.0f, 100.0f, 100.0f, 0x3F };
        reverb->setProperties(&generic);
        reverb->setActive(true);
    }
    for (auto _ : state)
    {
        // The 3D work is timed together with the mix, once per block; the other variants skip the
        // update altogether.
        if (spatial)
            system->update();
        system->mixBlocks(1);
    }
    state.SetItemsProcessed(state.iterations() * kBlock * kChannels);
    system->release();
    SetDriverEnumerator(nullptr);
}

void NaiveMix(benchmark::State& state)
{
    std::vector<std::vector<float>> buffers(kChannels);
    std::vector<float> volumes(kChannels);
    for (int i = 0; i < kChannels; ++i)
    {
        const std::vector<int16_t> tone = Tone(i);
        // Samples are converted to floats in [-1, 1) before timing starts, so the loop measures
        // only summing and filtering.
        for (int16_t s : tone)
            buffers[i].push_back(s / 32768.0f);
        volumes[i] = 0.5f + i * 0.01f;
    }
    std::vector<float> out(kBlock * 2);
    size_t position = 0;
    // A 2 kHz low-pass biquad (transposed direct form II) when asked for.
    const bool filtered = state.range(0) != 0;
    // Dividing by a0 normalises the filter. The coefficients give a gain of 1 at zero frequency,
    // since b0 + b1 + b2 equals 1 + a1 + a2.
    const float w0 = 2.0f * 3.14159265f * 2000.0f / 44100.0f, alpha = std::sin(w0) / 2.0f, a0 = 1.0f + alpha;
    const float b0 = (1.0f - std::cos(w0)) * 0.5f / a0, b1 = 2.0f * b0, b2 = b0, a1 = -2.0f * std::cos(w0) / a0, a2 = (1.0f - alpha) / a0;
    // One pair of delays per output side, kept outside the loop so the filter runs on smoothly
    // from block to block.
    float z1[2] = {}, z2[2] = {};
    for (auto _ : state)
    {
        std::fill(out.begin(), out.end(), 0.0f);
        for (int c = 0; c < kChannels; ++c)
        {
            const float* in = buffers[c].data();
            for (int f = 0; f < kBlock; ++f)
            {
                // The wrap is per frame because 44100 is not a multiple of 1024: a block starting
                // at frame 44032 plays 68 frames and then continues from frame 0.
                const size_t frame = (position + f) % kFrames;
                out[2 * f] += in[2 * frame] * volumes[c];
                out[2 * f + 1] += in[2 * frame + 1] * volumes[c];
            }
        }
        position = (position + kBlock) % kFrames;
        for (int c = 0; filtered && c < 2; ++c)
        {
            for (int f = 0; f < kBlock; ++f)
            {
                const float x = out[2 * f + c], y = b0 * x + z1[c];
                // z1 takes the old z2, so it must be updated before z2 is overwritten.
                z1[c] = b1 * x - a1 * y + z2[c];
                z2[c] = b2 * x - a2 * y;
                out[2 * f + c] = y;
            }
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * kBlock * kChannels);
}
}

BENCHMARK(KitMix)->Arg(0)->Arg(1)->Arg(2)->Arg(3);
BENCHMARK(NaiveMix)->Arg(0)->Arg(1);
BENCHMARK_MAIN();
