#pragma once
// Mode bits, sound types, sample formats, the extended creation record and the callbacks of the
// audio kit.

#include <cstddef>
#include <cstdint>

namespace AudioKit
{
class Channel;
class DSP;
class Sound;

enum Mode : unsigned
{
    kModeLoopOff = 0x1,
    kModeLoopNormal = 0x2,
    kMode2D = 0x8,
    kMode3D = 0x10,
    kModeSoftware = 0x40,
    kModeCreateStream = 0x80,
    kModeCreateSample = 0x100,
    kModeCreateCompressedSample = 0x200,
    kModeOpenUser = 0x400,
    kModeOpenMemory = 0x800,
    kModeOpenRaw = 0x1000,
    kModeAccurateTime = 0x4000,
    kModeMpegSearch = 0x8000,
    kModeUnicode = 0x1000000,
    kModeIgnoreTags = 0x2000000,
    kMode3DCustomRolloff = 0x4000000,
    kModeOpenMemoryPoint = 0x10000000,
};

enum SoundType
{
    kSoundTypeUnknown = 0,
    kSoundTypeAIFF = 2,
    kSoundTypeGCADPCM = 9,
    kSoundTypeIT = 10,
    kSoundTypeMOD = 12,
    kSoundTypeMPEG = 13,
    kSoundTypeOggVorbis = 14,
    kSoundTypeRaw = 16,
    kSoundTypeS3M = 17,
    kSoundTypeUser = 19,
    kSoundTypeWAV = 20,
    kSoundTypeXM = 21,
    kSoundTypeXMA = 22,
    kSoundTypeAudioQueue = 24,
};

enum SoundFormat
{
    kFormatNone = 0,
    kFormatPCM8 = 1,
    kFormatPCM16 = 2,
    kFormatPCM24 = 3,
    kFormatPCM32 = 4,
    kFormatPCMFloat = 5,
};

enum TimeUnit
{
    kTimeUnitMS = 1,
    kTimeUnitPCM = 2,
    kTimeUnitPCMBytes = 4,
    kTimeUnitRawBytes = 8,
};

enum OutputType
{
    kOutputAutoDetect = 0,
    kOutputNoSound = 2,
};

enum DelayType
{
    kDelayDSPClockStart = 1,
    kDelayDSPClockEnd = 2,
};

enum SpeakerMode
{
    kSpeakerModeRaw = 0,
    kSpeakerModeMono = 1,
    kSpeakerModeStereo = 2,
    kSpeakerModeQuad = 3,
    kSpeakerModeSurround = 4,
    kSpeakerMode5Point1 = 5,
    kSpeakerMode7Point1 = 6,
    kSpeakerModeSRS5_1Matrix = 7,
    kSpeakerModeMyEars = 8,
};

struct Vector
{
    float x, y, z;
};

// Fills data with datalen bytes of 32-bit float frames for the sound; 0 on success.
typedef int (*PcmReadCallback)(Sound* sound, void* data, unsigned datalen);
// Tells the read position (in the given unit) the next read starts at.
typedef int (*PcmSetPosCallback)(Sound* sound, int subsound, unsigned position, unsigned postype);

// A sound's bytes from the caller: open tells the size (an estimate while it grows) and the handle
// and user data the others get; read answers kErrFileEndOfData with the bytes it had when fewer
// than asked were there, kErrFileNotReady when none are there yet.
typedef int (*FileOpenCallback)(const char* name, int unicode, unsigned* size, void** handle, void** userData);
typedef int (*FileCloseCallback)(void* handle, void* userData);
typedef int (*FileReadCallback)(void* handle, void* buffer, unsigned wanted, unsigned* read, void* userData);
typedef int (*FileSeekCallback)(void* handle, unsigned position, void* userData);

// The extended creation record: zero except the fields a caller fills.
struct CreateSoundExInfo
{
    int cbsize;                     // sizeof(CreateSoundExInfo)
    unsigned length;                // bytes of a memory block, or of the file range / user data
    unsigned fileoffset;            // where the data starts in the file
    int numchannels;                // raw and user sounds
    int defaultfrequency;           // raw and user sounds
    int format;                     // SoundFormat of raw and user sounds
    unsigned decodebuffersize;      // user sounds: frames per read callback (0: as the kit reads)
    int initialsubsound;
    int numsubsounds;
    int* inclusionlist;
    int inclusionlistnum;
    PcmReadCallback pcmreadcallback;
    PcmSetPosCallback pcmsetposcallback;
    void* nonblockcallback;
    const char* dlsname;
    const char* encryptionkey;
    int maxpolyphony;
    void* userdata;
    int suggestedsoundtype;         // SoundType to try first
    FileOpenCallback useropen;      // with the four file callbacks the name is handed to open
    FileCloseCallback userclose;
    FileReadCallback userread;
    FileSeekCallback userseek;
    int speakermap;
    void* initialsoundgroup;
    unsigned initialseekposition;
    int initialseekpostype;
    int ignoresetfilesystem;
    int audioqueuepolicy;           // 0 hardware first, 1 software only
    unsigned minmidigranularity;
    int nonblockthreadid;
};

// A DSP unit's read: length frames of inChannels from in into outChannels at out; 0 on success.
struct DSPState
{
    DSP* instance;
};
typedef int (*DSPReadCallback)(DSPState* state, float* in, float* out, unsigned length, int inChannels, int outChannels);

struct DSPDescription
{
    char name[32];
    int channels;                   // 0: the channel count of the input
    DSPReadCallback read;
    void* userdata;
};

// Called on the kit's mixer thread as it starts (true) and before it ends (false).
typedef void (*MixerThreadCallback)(bool starting);
// Called by the kit for system events (type 0: the driver list changed).
typedef int (*SystemCallback)(void* system, int type, void* data1, void* data2);
// The volume of a 3D channel at a distance, when the sound has kMode3DCustomRolloff.
typedef float (*RolloffCallback)(Channel* channel, float distance);

// Memory functions the kit allocates through (16-byte aligned).
typedef void* (*MemoryAlloc)(unsigned size, unsigned type);
typedef void* (*MemoryRealloc)(void* ptr, unsigned size, unsigned type);
typedef void (*MemoryFree)(void* ptr, unsigned type);
}
