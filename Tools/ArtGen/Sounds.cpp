/*
 * Builds sounds as float samples and saves them as WAV files. Synthesise picks a recipe by name,
 * sizes a silent buffer and mixes tones, sweeps and filtered noise into it; Normalise then brings
 * the result to a common peak, and WriteWav converts it to 16-bit. The generators add to what the
 * buffer holds and stop at its end, so layers may overlap but cannot lengthen a sound. The names
 * in the two lists have to match Synthesise's branches.
 */
#include "Sounds.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <algorithm>

namespace
{
constexpr float kTau = 6.2831853f;

class Noise
{
public:
    explicit Noise(uint32_t seed) : m_State(seed) {}
    float Next()
    {
        // The state wraps modulo 2^32, as unsigned arithmetic does. The low 8 bits, the least
        // random in such a generator, are dropped; the remaining 24 fit a float exactly and map to
        // -1 up to just below 1.
        m_State = m_State * 1664525u + 1013904223u;
        return float(m_State >> 8) / float(1u << 23) - 1.0f;
    }

private:
    uint32_t m_State;
};

std::vector<float> Silence(float seconds) { return std::vector<float>(size_t(seconds * kSampleRate), 0.0f); }

// Adds a tone from start for length seconds: a sine with a little of its octave, a fast attack
// and an exponential fade.
void Tone(std::vector<float>& out, float start, float length, float frequency, float volume, float decay = 4.0f)
{
    const size_t first = size_t(start * kSampleRate), count = size_t(length * kSampleRate);
    for (size_t i = 0; i < count && first + i < out.size(); ++i)
    {
        const float t = float(i) / kSampleRate;
        // The three factors are a 5 ms attack, the decay and a 20 ms release. The ramps at both
        // ends keep the tone from starting or stopping with a jump, which would be heard as a
        // click.
        const float envelope = std::min(1.0f, t * 200.0f) * std::exp(-decay * t) * std::min(1.0f, (length - t) * 50.0f);
        out[first + i] += volume * envelope * (std::sin(kTau * frequency * t) + 0.3f * std::sin(2 * kTau * frequency * t));
    }
}

// Noise through a one-pole low pass whose cut-off moves from one frequency to another.
void Whoosh(std::vector<float>& out, float start, float length, float from, float to, float volume, uint32_t seed)
{
    Noise noise(seed);
    const size_t first = size_t(start * kSampleRate), count = size_t(length * kSampleRate);
    float low = 0.0f;
    for (size_t i = 0; i < count && first + i < out.size(); ++i)
    {
        const float t = float(i) / count;
        const float cut = from + (to - from) * t;
        // The filter's step for the current cut-off: at 400 Hz k is about 0.11, so the output
        // follows the noise slowly and sounds dull; at 6000 Hz it is about 0.82 and most of the
        // hiss passes.
        const float k = 1.0f - std::exp(-kTau * cut / kSampleRate);
        low += k * (noise.Next() - low);
        out[first + i] += volume * low * std::sin(3.14159f * t);
    }
}

// A falling or rising pitch sweep.
void Sweep(std::vector<float>& out, float start, float length, float from, float to, float volume)
{
    const size_t first = size_t(start * kSampleRate), count = size_t(length * kSampleRate);
    float phase = 0.0f;
    for (size_t i = 0; i < count && first + i < out.size(); ++i)
    {
        const float t = float(i) / count;
        // The phase is summed sample by sample because the frequency changes; multiplying the
        // current frequency by the time would bend the pitch away from the intended sweep.
        phase += kTau * (from + (to - from) * t) / kSampleRate;
        out[first + i] += volume * std::sin(phase) * (1.0f - t) * std::min(1.0f, t * 80.0f);
    }
}

void Drum(std::vector<float>& out, float start, float volume, uint32_t seed)
{
    // A falling thud, with a short burst of noise at half its volume as the stroke's attack.
    Sweep(out, start, 0.18f, 140.0f, 45.0f, volume);
    Whoosh(out, start, 0.05f, 3000.0f, 1000.0f, volume * 0.5f, seed);
}

// Semitones count from 220 Hz: 12 gives 440 Hz, 3 about 262 Hz and -21 about 65 Hz.
float Note(int semitone) { return 220.0f * std::pow(2.0f, semitone / 12.0f); }

// A loop of bars of four beats: a melody on the beats, a bass note per bar and a drum pattern.
std::vector<float> Music(float beat, const std::vector<int>& melody, const std::vector<int>& bass, bool drums, uint32_t seed)
{
    // The buffer is exactly the melody's length. Notes last 0.95 of a beat and bass notes 3.9
    // beats, so with whole bars everything has faded before the end and the loop restarts from
    // silence.
    std::vector<float> out = Silence(beat * melody.size());
    for (size_t i = 0; i < melody.size(); ++i)
    {
        // An entry of -100 is a rest; the bass and drums still play on that beat.
        if (melody[i] > -100)
            Tone(out, beat * i, beat * 0.95f, Note(melody[i]), 0.22f, 3.0f);
        // One bass note a bar, two octaves below its written number. The list repeats when the
        // melody has more bars, and it must not be empty.
        if (i % 4 == 0)
            Tone(out, beat * i, beat * 3.9f, Note(bass[(i / 4) % bass.size()] - 24), 0.25f, 0.8f);
        if (drums)
            Drum(out, beat * i, i % 2 == 0 ? 0.45f : 0.2f, seed + uint32_t(i));
    }
    return out;
}

void Normalise(std::vector<float>& samples)
{
    float peak = 0.0f;
    for (const float s : samples)
        peak = std::max(peak, std::fabs(s));
    // Silence is left alone, which avoids dividing by zero. Since the peak always becomes 0.85,
    // the volumes in the recipes only set the balance between layers of one sound, not its
    // loudness against other sounds.
    if (peak > 0.0f)
        for (float& s : samples)
            s *= 0.85f / peak;
}
}

std::vector<SoundSpec> CombatSounds()
{
    return { { "swing", "sounds/swing" }, { "whirl", "sounds/whirl" }, { "flare", "sounds/flare" }, { "frost", "sounds/frost" },
             { "bow", "sounds/bow" },     { "squelch", "" },            { "bite", "sounds/bite" },   { "slam", "sounds/slam" },
             { "hit", "sounds/hit" },     { "critical", "sounds/critical" } };
}

std::vector<SoundSpec> SceneSounds()
{
    return { { "music town", "music/town" },   { "music battle", "music/battle" }, { "click", "sounds/click" },
             { "confirm", "sounds/confirm" }, { "close", "sounds/close" },         { "level up", "sounds/level up" },
             { "reward", "sounds/reward" },   { "heal", "sounds/heal" },           { "score chime", "sounds/score chime" } };
}

std::vector<float> Synthesise(const std::string& name)
{
    std::vector<float> out;
    if (name == "swing" || name == "whirl")
    {
        out = Silence(name == "swing" ? 0.25f : 0.5f);
        Whoosh(out, 0, out.size() / float(kSampleRate), 400, 4000, 1.0f, 11);
        if (name == "whirl")
            Whoosh(out, 0.2f, 0.3f, 3000, 600, 0.8f, 12);
    }
    else if (name == "flare")
    {
        out = Silence(0.5f);
        Sweep(out, 0, 0.45f, 300, 900, 0.6f);
        Whoosh(out, 0.1f, 0.4f, 2000, 400, 0.7f, 13);
    }
    else if (name == "frost")
    {
        out = Silence(0.6f);
        // Five overlapping notes 0.08 s apart, climbing in minor thirds from 880 Hz to 1760 Hz.
        for (int i = 0; i < 5; ++i)
            Tone(out, 0.08f * i, 0.3f, Note(24 + 3 * i), 0.3f, 8.0f);
        Whoosh(out, 0, 0.6f, 6000, 3000, 0.3f, 14);
    }
    else if (name == "bow")
    {
        out = Silence(0.25f);
        Sweep(out, 0, 0.08f, 500, 180, 0.8f);
        Whoosh(out, 0.03f, 0.2f, 5000, 2000, 0.4f, 15);
    }
    else if (name == "squelch")
    {
        out = Silence(0.3f);
        Sweep(out, 0, 0.25f, 250, 90, 0.8f);
        Whoosh(out, 0, 0.2f, 800, 300, 0.6f, 16);
    }
    else if (name == "bite")
    {
        out = Silence(0.2f);
        Whoosh(out, 0, 0.08f, 3000, 1500, 1.0f, 17);
        Whoosh(out, 0.09f, 0.08f, 3000, 1500, 0.8f, 18);
    }
    else if (name == "slam")
    {
        out = Silence(0.5f);
        Sweep(out, 0, 0.4f, 90, 30, 1.0f);
        Whoosh(out, 0, 0.3f, 1200, 200, 0.7f, 19);
    }
    else if (name == "hit" || name == "critical")
    {
        out = Silence(name == "hit" ? 0.2f : 0.35f);
        // Both sounds share this drum and its seed; the critical hit adds a ringing note of about
        // 1319 Hz on top.
        Drum(out, 0, 0.9f, 20);
        if (name == "critical")
            Tone(out, 0.02f, 0.3f, Note(31), 0.4f, 10.0f);
    }
    else if (name == "click" || name == "close")
    {
        out = Silence(0.06f);
        Tone(out, 0, 0.05f, name == "click" ? 1800.0f : 1200.0f, 0.8f, 60.0f);
    }
    else if (name == "confirm")
    {
        out = Silence(0.25f);
        Tone(out, 0, 0.12f, Note(19), 0.5f, 15.0f);
        Tone(out, 0.1f, 0.15f, Note(26), 0.5f, 15.0f);
    }
    else if (name == "level up" || name == "reward")
    {
        out = Silence(1.0f);
        const int steps[] = { 12, 16, 19, 24 };
        // A rising major chord from 440 Hz to 880 Hz; the reward plays it five semitones higher.
        // The last note starts at 0.36 s and ends at 0.96 s, within the buffer.
        for (int i = 0; i < 4; ++i)
            Tone(out, 0.12f * i, 0.6f, Note(steps[i] + (name == "reward" ? 5 : 0)), 0.4f, 4.0f);
    }
    else if (name == "heal")
    {
        out = Silence(0.6f);
        Sweep(out, 0, 0.55f, 500, 1100, 0.4f);
        Tone(out, 0.2f, 0.4f, Note(28), 0.3f, 6.0f);
    }
    else if (name == "score chime")
    {
        // A bell of two high notes, for each total the battle's result counts up.
        out = Silence(0.5f);
        Tone(out, 0, 0.45f, Note(31), 0.4f, 7.0f);
        Tone(out, 0.06f, 0.4f, Note(38), 0.3f, 8.0f);
    }
    else if (name == "music town")
    {
        // A calm major tune over 16 beats (C major and F major), 100 beats a minute.
        out = Music(0.6f, { 3, 7, 10, 7, 8, 12, 10, 7, 5, 8, 12, 8, 10, 7, 3, -100 }, { 3, 8, 5, 10 }, false, 30);
    }
    else if (name == "music battle")
    {
        // A driving minor tune over 32 beats with drums, 150 beats a minute.
        out = Music(0.4f, { 0, 3, 7, 3, 0, 3, 8, 7, 5, 8, 12, 8, 7, 3, 2, -100, 0, 3, 7, 10, 12, 10, 7, 3, 5, 3, 2, -1, 0, -100, 0, -100 },
                    { 0, 5, 3, 7, 0, 8, 7, 0 }, true, 40);
    }
    // An unknown name reaches this point with no samples and is returned empty.
    if (!out.empty())
        Normalise(out);
    return out;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
    {
        std::fprintf(stderr, "%s: the sound could not be written\n", path.c_str());
        return false;
    }
    std::vector<uint8_t> bytes;
    // Integers are written byte by byte, lowest first, as WAV requires, whatever the byte order of
    // the machine.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) bytes.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { bytes.push_back(uint8_t(v)); bytes.push_back(uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    tag("RIFF");
    // The RIFF size leaves out its own 8 bytes: one second of sound has 44100 data bytes, a size
    // field of 44136 and a file of 44144 bytes.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // Clamping comes before the conversion because a sample beyond 1 would not fit 16 bits. The
    // extremes become 32767 and -32767.
    for (const float s : samples)
        u16(uint16_t(int16_t(std::lround(std::max(-1.0f, std::min(1.0f, s)) * 32767.0f))));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The file is closed even after a short write, and the result counts, since buffered data may
    // fail to reach the disk only at this point.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
        std::fprintf(stderr, "%s: the sound could not be written\n", path.c_str());
    return written && closed;
}
