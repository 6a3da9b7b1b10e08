#include "Runtime/Audio/AudioClip.h"

#include <algorithm>
#include <cstring>

#include "Runtime/Audio/AudioManager.h"
#include "Runtime/Audio/AudioSource.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/TypeTreeBuildTransfer.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"

using namespace AudioKit;

namespace
{
// Sound types that may stay compressed in memory as a sample (2, 9, 10, 12, 13, 17, 20, 21, 22).
constexpr uint32_t kCompressedSampleTypes = 0x723604;
// Sound types with accurate time (10, 12, 13, 17, 21).
constexpr uint32_t kAccurateTimeTypes = 0x223400;

bool HasTypeBit(int type, uint32_t mask, int highest)
{
    return type >= 0 && type <= highest && ((mask >> type) & 1) != 0;
}

const AudioClipScriptHooks* gScriptHooks = nullptr;

void ReleaseSound(Sound*& sound)
{
    if (sound != nullptr)
        sound->release();
    sound = nullptr;
}
}

AudioClip::AudioClip(MemoryLabel label, ObjectCreationMode mode)
    : NamedObject(label, mode)
{
}

AudioClip::~AudioClip()
{
    UnloadSound();
    ReleaseDownload();
}

void AudioClip::PostLoadAwake(int mode)
{
    if (!(mode & 2))
        LoadSound();
}

void AudioClip::PostLoadAwakeThreaded()
{
    LoadSound();
}

size_t AudioClip::RuntimeMemorySize() const
{
    return NamedObject::RuntimeMemorySize() + GetExtraMemorySize();
}

void AudioClip::SetAudioData(const uint8_t* data, size_t size, int type, int format)
{
    m_AudioData.assign(data, data + size);
    m_Type = type;
    m_Format = format;
}

unsigned AudioClip::CalculateKitMode() const
{
    unsigned mode = m_3D ? 0x04008052u : 0x0400804Au;
    if (m_IsUserClip)
        mode |= m_UserStream ? 0x480u : 0x400u;
    else if (!m_StreamedPath.empty())
        mode |= kModeCreateStream;
    else if (m_Stream != 1)
        mode |= kModeOpenMemory;
    else
        mode |= HasTypeBit(m_Type, kCompressedSampleTypes, 22) ? 0xA00u : 0x880u;
    if (HasTypeBit(m_Type, kAccurateTimeTypes, 21))
        mode |= kModeAccurateTime;
    return mode;
}

void AudioClip::FillCreateInfo(CreateSoundExInfo& info) const
{
    info = CreateSoundExInfo();
    info.cbsize = sizeof(CreateSoundExInfo);
    info.suggestedsoundtype = m_Type;
    info.format = m_Format;
    info.length = static_cast<unsigned>(m_AudioData.size());
    info.defaultfrequency = m_Frequency;
    info.numchannels = m_Channels;
    info.userdata = const_cast<AudioClip*>(this);
    if (m_IsUserClip)
    {
        info.length = static_cast<unsigned>(m_Channels * m_UserLength * 4);
        info.pcmreadcallback = &AudioClip::PCMReadCallback;
        info.pcmsetposcallback = &AudioClip::PCMSetPositionCallback;
        info.decodebuffersize = ReadPieceFloats(m_Channels) / static_cast<unsigned>(std::max(1, m_Channels));
    }
    if (!m_StreamedPath.empty())
    {
        info.length = m_StreamedSize;
        info.fileoffset = m_StreamedOffset;
    }
}

Sound* AudioClip::CreateKitSound()
{
    AudioManager* manager = AudioManagerInstance();
    if (manager == nullptr)
        return nullptr;
    CreateSoundExInfo info;
    FillCreateInfo(info);
    if (m_Download != nullptr)
        return CreateDownloadKitSound();
    const unsigned mode = CalculateKitMode();
    if (m_IsUserClip)
        return manager->CreateSound(GetName(), info, mode, m_UseHardware);
    if (m_StreamedPath.empty())
    {
        if (m_AudioData.empty())
            return nullptr;
        Sound* sound = manager->CreateSound(reinterpret_cast<const char*>(m_AudioData.data()), info, mode, m_UseHardware);
        if (sound != nullptr && !(mode & kModeCreateStream))
            std::vector<uint8_t>().swap(m_AudioData); // the kit holds its own copy
        return sound;
    }
    return manager->CreateSound(m_StreamedPath.c_str(), info, mode, m_UseHardware);
}

bool AudioClip::LoadSound()
{
    UnloadSound();
    m_Sound = CreateKitSound();
    if (m_Sound == nullptr)
        return false;
    m_LoadState = 0;
    if (IsStreamSound() && !m_UseHardware && !IsDownloadStream())
        m_StreamPool.insert(m_StreamPool.begin(), { m_Sound, Channel() });
    ReadFormat();
    if (IsStreamSound() && m_UseHardware)
        ReleaseSound(m_Sound);
    return true;
}

void AudioClip::ReadFormat()
{
    int type = 0, format = 0, channels = 0, bits = 0;
    m_Sound->getFormat(&type, &format, &channels, &bits);
    if (m_Type == 0)
        m_Type = type;
    if (m_Format == 0)
        m_Format = format;
    m_Channels = channels;
    m_BitsPerSample = bits;
    float frequency = 0.0f;
    m_Sound->getDefaults(&frequency, nullptr, nullptr, nullptr);
    m_Frequency = static_cast<int>(frequency);
    unsigned mode = 0;
    m_Sound->getMode(&mode);
    m_3D = (mode & kMode3D) != 0;
}

void AudioClip::UnloadSound()
{
    if (!m_StreamPool.empty())
    {
        for (auto& entry : m_StreamPool)
        {
            entry.second.stop();
            ReleaseSound(entry.first);
        }
        m_StreamPool.clear();
        m_Sound = nullptr;
        return;
    }
    ReleaseSound(m_Sound);
}

void AudioClip::ReloadKitSound()
{
    if (!m_AudioData.empty() || m_IsUserClip || m_Download != nullptr)
        LoadSound();
    else if (PersistentManager* persistent = PersistentManagerInstance(); persistent != nullptr && IsPersistent())
        persistent->RereadObjectData(*this);
}

bool AudioClip::IsReadyToPlay()
{
    // Clips without a download are ready once loaded from data or by a script; a download clip
    // tries to make its sound each time it is asked until the download allows it.
    if (m_Download == nullptr)
        return true;
    if (m_Sound == nullptr)
        LoadSound();
    return m_Sound != nullptr;
}

bool AudioClip::IsStreamSound() const
{
    unsigned mode = 0;
    return m_Sound != nullptr && m_Sound->getMode(&mode) == kOK && (mode & kModeCreateStream) != 0;
}

Channel AudioClip::CreateChannel()
{
    AudioManager* manager = AudioManagerInstance();
    if (manager == nullptr)
        return Channel();
    Channel channel;
    if (m_Sound != nullptr && !IsStreamSound())
        channel = manager->PlaySound(m_Sound, true);
    else if (IsDownloadStream() || (m_UseHardware && (m_Sound != nullptr || !m_StreamedPath.empty() || !m_AudioData.empty())))
    {
        // Each playback of a hardware-decoded stream or a download stream makes its own sound.
        ReleaseSound(m_Sound);
        m_Sound = CreateKitSound();
        if (m_Sound != nullptr)
            channel = manager->PlaySound(m_Sound, true);
    }
    else if (m_Sound != nullptr)
        channel = AcquireStreamChannel();
    if (channel)
        channel.setMode(m_3D ? kMode3D : kMode2D);
    return channel;
}

Channel AudioClip::AcquireStreamChannel()
{
    AudioManager* manager = AudioManagerInstance();
    for (auto& entry : m_StreamPool)
    {
        m_Sound = entry.first;
        bool playing = false, paused = false;
        if ((entry.second.isPlaying(&playing) == kOK && playing) || (entry.second.getPaused(&paused) == kOK && paused))
            continue;
        if (AudioSource* owner = AudioSource::SourceFromChannel(entry.second))
            owner->ReleaseChannel(entry.second);
        entry.second = manager->PlaySound(entry.first, true);
        if (entry.second)
            return entry.second;
    }
    CreateSoundExInfo info;
    FillCreateInfo(info);
    Sound* sound = CreateKitSound();
    if (sound == nullptr)
        return Channel();
    m_Sound = sound;
    const Channel channel = manager->PlaySound(sound, true);
    m_StreamPool.push_back({ sound, channel });
    return channel;
}

float AudioClip::GetLength() const
{
    unsigned milliseconds = 0;
    if (m_Sound == nullptr || m_Sound->getLength(&milliseconds, kTimeUnitMS) != kOK)
        return 0.0f;
    return static_cast<float>(milliseconds / 1000.0);
}

unsigned AudioClip::GetSampleCount() const
{
    unsigned frames = 0;
    if (m_Sound == nullptr || m_Sound->getLength(&frames, kTimeUnitPCM) != kOK)
        return 0;
    return frames;
}

size_t AudioClip::GetExtraMemorySize() const
{
    unsigned kitBytes = 0;
    if (m_Sound != nullptr)
        m_Sound->getMemoryInfo(&kitBytes);
    switch (m_Stream)
    {
        case 0: return kitBytes;
        case 2:
        {
            AudioManager* manager = AudioManagerInstance();
            unsigned size = 0;
            if (manager != nullptr && manager->GetSystem() != nullptr)
                manager->GetSystem()->getStreamBufferSize(&size, nullptr);
            return size;
        }
        case 1:
            if (m_Type == kSoundTypeGCADPCM || m_Type == kSoundTypeXMA)
                return m_AudioData.capacity();
            if (m_Type == kSoundTypeOggVorbis)
                return m_AudioData.capacity() + kitBytes;
            return kitBytes;
        default: return 0;
    }
}

void AudioClip::InitScriptClip(const char* name, int lengthSamples, int channels, int frequency, bool is3D, bool stream)
{
    UnloadSound();
    SetName(name);
    m_IsUserClip = true;
    m_UserLength = lengthSamples;
    m_UserStream = stream;
    m_Channels = channels;
    m_Frequency = frequency;
    m_3D = is3D;
    m_Format = kFormatPCMFloat;
    m_BitsPerSample = 32;
    m_ScriptCallbacks = ScriptCallbacks();
    if (gScriptHooks != nullptr && gScriptHooks->findCallbacks != nullptr)
        gScriptHooks->findCallbacks(*this);
    LoadSound();
}

namespace
{
AudioClip* ClipOfSound(Sound* sound)
{
    void* clip = nullptr;
    if (sound == nullptr || sound->getUserData(&clip) != kOK)
        return nullptr;
    return static_cast<AudioClip*>(clip);
}
}

int AudioClip::PCMReadCallback(Sound* sound, void* data, unsigned bytes)
{
    AudioClip* clip = ClipOfSound(sound);
    const unsigned count = bytes / sizeof(float);
    if (clip == nullptr || gScriptHooks == nullptr || gScriptHooks->read == nullptr || !gScriptHooks->read(*clip, static_cast<float*>(data), count))
        std::memset(data, 0, count * sizeof(float)); // nothing read: silence, not stale samples
    return kOK;
}

unsigned AudioClip::ReadPieceFloats(int channels)
{
    return channels > 0 ? (kReadPieceCapacity / static_cast<unsigned>(channels)) * static_cast<unsigned>(channels) : kReadPieceCapacity;
}

int AudioClip::PCMSetPositionCallback(Sound* sound, int, unsigned position, unsigned)
{
    AudioClip* clip = ClipOfSound(sound);
    if (clip != nullptr && gScriptHooks != nullptr && gScriptHooks->setPosition != nullptr)
        gScriptHooks->setPosition(*clip, position);
    return kOK;
}

void AudioClip::SetScriptHooks(const AudioClipScriptHooks* hooks)
{
    gScriptHooks = hooks;
}

template<class TransferFunction>
void AudioClip::Transfer(TransferFunction& transfer)
{
    NamedObject::Transfer(transfer);
    transfer.SetVersion(4);
    transfer.TransferWithTypeString(m_Format, "m_Format", "SInt32");
    transfer.TransferWithTypeString(m_Type, "m_Type", "SInt32");
    transfer.Transfer(m_3D, "m_3D");
    transfer.Transfer(m_UseHardware, "m_UseHardware", kAlignBytesFlag);
    transfer.Transfer(m_Stream, "m_Stream");
    if constexpr (TransferFunction::IsReading())
    {
        if (m_Stream == 2 && transfer.HasStreamedResourceImage())
        {
            transfer.SetActiveResourceImage(kResourceImageStreamed);
            uint32_t size = 0, offset = 0;
            transfer.TransferUInt32(size);
            transfer.TransferUInt32(offset);
            StreamedResource record;
            transfer.GetStreamedResourceInfo(offset, size, record);
            transfer.ClearActiveResourceImage();
            m_StreamedSize = record.size;
            m_StreamedOffset = record.offset;
            m_StreamedPath = record.path;
            m_AudioData.clear();
            return;
        }
    }
    transfer.Transfer(m_AudioData, "m_AudioData", kAlignBytesFlag);
}

void AudioClip::WriteSerialized(WriteStreamTransfer& transfer) { Transfer(transfer); }
void AudioClip::ReadSerialized(ReadStreamTransfer& transfer) { Transfer(transfer); }
void AudioClip::BuildTypeTree(TypeTreeBuildTransfer& transfer) { transfer.TransferRoot(*this, "AudioClip"); }

template void AudioClip::Transfer(WriteStreamTransfer&);
template void AudioClip::Transfer(ReadStreamTransfer&);
template void AudioClip::Transfer(TypeTreeBuildTransfer&);
