#pragma once
// AudioCustomFilter: the kit DSP unit of a script behaviour with "OnAudioFilterRead". Its read
// callback runs on the kit's mixing thread: it hands the block to the script as a float array and
// copies the script's result into the mix. A disabled behaviour, a refused array or a throwing
// script passes the block through unchanged. Owned by its MonoBehaviour.

#include <atomic>

#include "Runtime/Audio/Kit/DSP.h"

typedef struct _MonoDomain MonoDomain;
class AudioManager;
class AudioSource;
class MonoBehaviour;

class AudioCustomFilter
{
public:
    explicit AudioCustomFilter(MonoBehaviour& behaviour);
    virtual ~AudioCustomFilter();

    // Makes the unit (bypassed) when there is none and takes the current scripting domain.
    void Init();
    // The unit, made first when there is none.
    AudioKit::DSP* GetUnit();
    // The unit without making one.
    AudioKit::DSP* DSP() const { return m_Unit; }
    void SetBypass(bool bypass);
    // Stops a source playing the unit, then releases the unit.
    void Cleanup();

    // The source playing the unit in place of a clip, or null.
    void SetPlayingSource(AudioSource* source) { m_PlayingSource = source; }
    AudioSource* GetPlayingSource() const { return m_PlayingSource; }
    bool IsInCallback() const { return m_InCallback; }

    // The script filter whose unit it is, or null for another unit.
    static AudioCustomFilter* FromUnit(AudioKit::DSP* unit);
    static int ReadCallback(AudioKit::DSPState* state, float* in, float* out, unsigned frames, int inChannels, int outChannels);

private:
    void PlaceUnit(AudioManager& manager);
    // Runs the script on the block; false when it did not produce one.
    bool RunScript(const float* in, float* out, unsigned count, int channels);

    MonoDomain* m_ScriptDomain = nullptr;
    AudioKit::DSP* m_Unit = nullptr;
    MonoBehaviour* m_Owner;
    std::atomic<bool> m_InCallback { false };
    AudioSource* m_PlayingSource = nullptr;
};
