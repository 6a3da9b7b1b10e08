#pragma once
// AudioClip (class 83): a sound asset holding encoded or raw sample data, loaded from the data
// files or filled by a script, with the kit sound made from it. Streams keep one kit sound per
// simultaneously playing channel (the stream pool).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Audio/Kit/System.h"
#include "Runtime/BaseClasses/NamedObject.h"

typedef struct _MonoDomain MonoDomain;
typedef struct _MonoMethod MonoMethod;

class AudioClip;
class WWW;

// How a script clip reaches its managed object; installed by the scripting layer. read and
// setPosition run on whatever thread the kit reads the sound on.
struct AudioClipScriptHooks
{
    // Finds the clip's managed callback targets; on the thread that makes the clip.
    void (*findCallbacks)(AudioClip& clip);
    // Fills count interleaved floats; false (nothing to call, or a managed exception) leaves
    // them as they were.
    bool (*read)(AudioClip& clip, float* samples, unsigned count);
    void (*setPosition)(AudioClip& clip, unsigned position);
};

class AudioClip : public NamedObject
{
public:
    // The script domain and the managed methods a script clip's samples come from.
    struct ScriptCallbacks
    {
        MonoDomain* domain = nullptr;
        MonoMethod* read = nullptr;
        MonoMethod* setPosition = nullptr;
    };

    static constexpr int kClassID = ClassID_AudioClip;

    AudioClip(MemoryLabel label, ObjectCreationMode mode);
    ~AudioClip() override;

    // With mode bit 2 nothing; else LoadSound.
    void PostLoadAwake(int mode) override;
    void PostLoadAwakeThreaded() override;
    size_t RuntimeMemorySize() const override;
    int QueryClassID() const override { return kClassID; }
    void WriteSerialized(WriteStreamTransfer& transfer) override;
    void ReadSerialized(ReadStreamTransfer& transfer) override;
    void BuildTypeTree(TypeTreeBuildTransfer& transfer) override;
    template<class TransferFunction> void Transfer(TransferFunction& transfer);

    // (Re)creates the kit sound; true on success.
    bool LoadSound();
    // Stops and drops every kit sound of the clip.
    void UnloadSound();
    // After a kit restart: the sound again from the data still held, else the clip read again
    // from its file; a script clip has no file and makes its sound again.
    void ReloadKitSound();
    bool IsReadyToPlay();
    // A paused channel playing the clip, or an empty one.
    AudioKit::Channel CreateChannel();
    bool IsStreamSound() const;

    float GetLength() const;
    unsigned GetSampleCount() const;
    int ChannelCount() const { return m_Channels; }
    int Frequency() const { return m_Frequency; }
    int BitsPerSample() const { return m_BitsPerSample; }
    AudioKit::Sound* GetSound() const { return m_Sound; }
    size_t GetExtraMemorySize() const;
    unsigned CalculateKitMode() const;
    void FillCreateInfo(AudioKit::CreateSoundExInfo& info) const;

    // Makes the clip a script-filled clip of 32-bit float frames and creates its sound.
    void InitScriptClip(const char* name, int lengthSamples, int channels, int frequency, bool is3D, bool stream);
    // The kit's sample callbacks of a script clip's sound (its user data is the clip). A read the
    // script does not fill is silence.
    static int PCMReadCallback(AudioKit::Sound* sound, void* data, unsigned bytes);
    // The floats the kit asks a script clip of that many channels for at each read: whole frames
    // of at most 4096 floats (so scripts always get one of a few array lengths).
    static unsigned ReadPieceFloats(int channels);
    static constexpr unsigned kReadPieceCapacity = 4096;
    static int PCMSetPositionCallback(AudioKit::Sound* sound, int subSound, unsigned position, unsigned unit);
    // Null uninstalls; the hooks must outlive every script clip's sound.
    static void SetScriptHooks(const AudioClipScriptHooks* hooks);
    const ScriptCallbacks& GetScriptCallbacks() const { return m_ScriptCallbacks; }
    void SetScriptCallbacks(const ScriptCallbacks& callbacks) { m_ScriptCallbacks = callbacks; }
    // Converts up to count frames (interleaved floats) from / to the kit sound's samples from
    // frame offset on, in the sound's sample format; the frames past the end are left out with a
    // warning. Streams, an offset at or past the end and formats that cannot be written are
    // refused with an error.
    void GetData(float* out, unsigned count, unsigned offset);
    void SetData(const float* in, unsigned count, unsigned offset);

    // A clip read from a download (type 0: from the URL's extension); false, with the reason
    // logged, for a type that cannot be read. The clip holds a reference to the download.
    bool InitFromDownload(WWW* download, bool stream, int type);
    static int TypeFromExtension(const std::string& extension);
    bool IsDownloadStream() const { return m_FromDownload && m_DownloadStream; }
    WWW* GetDownload() const { return m_Download; }

    // Setters for clips made in code.
    void SetAudioData(const uint8_t* data, size_t size, int type, int format);
    void Set3D(bool is3D) { m_3D = is3D; }
    void SetStream(int stream) { m_Stream = stream; }
    void SetUseHardware(bool useHardware) { m_UseHardware = useHardware; }
    // Data read from a file range when the sound is made (a streamed resource).
    void SetStreamedResource(const std::string& path, uint32_t offset, uint32_t size, int type)
    {
        m_StreamedPath = path;
        m_StreamedOffset = offset;
        m_StreamedSize = size;
        m_Type = type;
    }
    int GetStream() const { return m_Stream; }
    int GetType() const { return m_Type; }
    int GetFormat() const { return m_Format; }
    bool Is3D() const { return m_3D; }
    const std::vector<uint8_t>& GetAudioData() const { return m_AudioData; }
    const std::string& GetStreamedPath() const { return m_StreamedPath; }
    uint32_t GetStreamedOffset() const { return m_StreamedOffset; }
    uint32_t GetStreamedSize() const { return m_StreamedSize; }
    size_t GetStreamPoolSize() const { return m_StreamPool.size(); }

private:
    AudioKit::Sound* CreateKitSound();
    AudioKit::Sound* CreateDownloadKitSound();
    void ReleaseDownload();
    void ReadFormat();
    AudioKit::Channel AcquireStreamChannel();

    int m_Frequency = 0;
    int m_Type = 0;
    int m_Format = 0;
    int m_Channels = 0;
    bool m_3D = true;
    bool m_UseHardware = false;
    int m_BitsPerSample = 0;
    std::vector<uint8_t> m_AudioData;
    int m_Stream = 0;
    uint32_t m_StreamedOffset = 0;
    uint32_t m_StreamedSize = 0;
    std::string m_StreamedPath;
    bool m_IsUserClip = false;
    int m_UserLength = 0;
    bool m_UserStream = true;
    AudioKit::Sound* m_Sound = nullptr;
    int m_LoadState = 3;
    ScriptCallbacks m_ScriptCallbacks;
    WWW* m_Download = nullptr;
    bool m_FromDownload = false;
    bool m_DownloadStream = false;
    std::vector<std::pair<AudioKit::Sound*, AudioKit::Channel>> m_StreamPool;
};
