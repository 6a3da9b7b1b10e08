#pragma once
// The sounds, synthesised: the town's and the battle's music loops and the effect sounds (swings,
// hits, spells, clicks), each 16-bit mono PCM at 22050 Hz in a WAV file. Noise comes from a
// generator with a fixed seed, so the files are the same on every run.

#include <string>
#include <vector>

constexpr int kSampleRate = 22050;

struct SoundSpec
{
    std::string name;      // the clip's name ("swing", "music town")
    std::string resource;  // its resource path, empty for a sound only a clip's event names
};

std::vector<SoundSpec> CombatSounds();
std::vector<SoundSpec> SceneSounds();
// The samples (-1..1) of a sound by its name; empty for a name that is no sound.
std::vector<float> Synthesise(const std::string& name);
// False, with the reason on stderr, when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples);
