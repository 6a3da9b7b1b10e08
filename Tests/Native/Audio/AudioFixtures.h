#pragma once
// Sound files made in memory for the audio tests.

#include <cstdint>
#include <vector>

namespace AudioFixtures
{
// A sine of the given frames, channels and rate as 16-bit samples.
std::vector<int16_t> Sine(int frames, int channels, int rate, float hz, float amplitude = 0.5f);
// A 16-bit PCM WAV file of the samples.
std::vector<uint8_t> Wave(const std::vector<int16_t>& samples, int channels, int rate);
// A WAV file of the sample bytes as they stand (format tag 1 integer PCM, 3 float).
std::vector<uint8_t> WaveOfBits(const std::vector<uint8_t>& data, int channels, int rate, int bits, int formatTag);
std::vector<uint8_t> OggVorbis(int frames, int channels, int rate);
std::vector<uint8_t> Mpeg(int frames, int channels, int rate);
// A four-channel ProTracker module: one pattern, one sample playing on row 0.
std::vector<uint8_t> ProTrackerModule();
}

// The root mean square of the samples (0 for none).
double Rms(const std::vector<float>& samples);
