#pragma once
// Decoders turn a sound's bytes into interleaved 32-bit float frames. OpenDecoder is the front:
// it picks the decoder by the suggested type or, without one, by the data's signature.

#include <cstdint>
#include <memory>

#include "Runtime/Audio/Kit/ByteSource.h"
#include "Runtime/Audio/Kit/KitTypes.h"

namespace AudioKit
{
struct DecodedFormat
{
    int type = kSoundTypeUnknown;   // SoundType
    int format = kFormatNone;       // SoundFormat of the source data
    int channels = 0;
    int bits = 0;
    int frequency = 0;
    uint64_t lengthFrames = 0;
};

class Decoder
{
public:
    virtual ~Decoder() = default;
    const DecodedFormat& Format() const { return m_Format; }
    // Up to frames frames from the current position; fewer at the end.
    virtual size_t Read(float* out, size_t frames) = 0;
    virtual bool Seek(uint64_t frame) = 0;
    // Memory the decoder holds for the sound, in bytes.
    virtual size_t MemoryUsed() const { return 0; }

protected:
    DecodedFormat m_Format;
};

struct DecoderRequest
{
    int suggestedType = kSoundTypeUnknown;
    unsigned mode = 0;
    const CreateSoundExInfo* info = nullptr; // raw format, user callbacks
    Sound* sound = nullptr;                  // passed to user callbacks
};

// A decoder for the bytes, or a kit code: 25 for a format the kit has no decoder for, 19 for data
// its decoder refuses, 21 for data cut short.
int OpenDecoder(std::unique_ptr<ByteSource> source, const DecoderRequest& request, std::unique_ptr<Decoder>& out);

// The individual decoders (OpenDecoder picks among them).
int OpenWaveDecoder(std::unique_ptr<ByteSource> source, std::unique_ptr<Decoder>& out);
int OpenAiffDecoder(std::unique_ptr<ByteSource> source, std::unique_ptr<Decoder>& out);
int OpenRawDecoder(std::unique_ptr<ByteSource> source, const CreateSoundExInfo* info, std::unique_ptr<Decoder>& out);
int OpenVorbisDecoder(std::unique_ptr<ByteSource> source, std::unique_ptr<Decoder>& out);
int OpenMpegDecoder(std::unique_ptr<ByteSource> source, bool scanLength, std::unique_ptr<Decoder>& out);
int OpenModuleDecoder(std::unique_ptr<ByteSource> source, int suggestedType, std::unique_ptr<Decoder>& out);
int OpenUserDecoder(const DecoderRequest& request, std::unique_ptr<Decoder>& out);
}
