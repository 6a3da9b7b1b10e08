// The decoder front: the suggested type first, else the data's signature; the user decoder for
// sounds whose samples come from the read callback.

#include <algorithm>
#include <cstring>
#include <vector>

#include "Runtime/Audio/Kit/Decoder.h"
#include "Runtime/Audio/Kit/KitResult.h"

namespace AudioKit
{
namespace
{
// Samples from the sound's read callback. With a decode buffer size the callback is always asked
// for whole pieces of that many frames (the surplus of a piece serves the next read); each piece
// is zeroed first, so a callback that fails leaves silence.
class UserDecoder : public Decoder
{
public:
    // Dereferences request.info and divides by its channel count, so OpenUserDecoder checks both
    // before constructing.
    explicit UserDecoder(const DecoderRequest& request) : m_Sound(request.sound), m_Read(request.info->pcmreadcallback), m_SetPosition(request.info->pcmsetposcallback)
    {
        const CreateSoundExInfo& info = *request.info;
        m_Format.type = kSoundTypeUser;
        m_Format.format = kFormatPCMFloat;
        m_Format.bits = 32;
        m_Format.channels = info.numchannels;
        m_Format.frequency = info.defaultfrequency;
        // The length is in bytes of float samples: 705600 bytes of stereo are 705600 / 8 = 88200
        // frames. A trailing partial frame is dropped.
        m_Format.lengthFrames = info.length / (sizeof(float) * info.numchannels);
        m_PieceFrames = info.decodebuffersize;
        // Used equal to the piece size means nothing is buffered, so the first read asks the
        // callback for a fresh piece.
        m_PieceUsed = m_PieceFrames;
        m_Piece.resize(static_cast<size_t>(m_PieceFrames) * m_Format.channels);
    }

    size_t Read(float* out, size_t frames) override
    {
        // Cannot wrap below zero: Seek refuses frames past the end, and reads are cut to what is
        // left.
        const uint64_t left = m_Format.lengthFrames - m_Frame;
        if (frames > left)
            frames = static_cast<size_t>(left);
        const size_t channels = static_cast<size_t>(m_Format.channels);
        // Without a piece size the callback fills the caller's buffer directly, and the loop below
        // starts at its end and does nothing.
        if (m_PieceFrames == 0)
            ReadFromCallback(out, frames);
        // With pieces of 1024 frames, a read of 1500 takes one whole piece and 476 frames of a
        // second, leaving 548 for the next read.
        for (size_t done = m_PieceFrames == 0 ? frames : 0; done < frames;)
        {
            if (m_PieceUsed == m_PieceFrames)
            {
                ReadFromCallback(m_Piece.data(), m_PieceFrames);
                m_PieceUsed = 0;
            }
            const size_t count = std::min<size_t>(frames - done, m_PieceFrames - m_PieceUsed);
            std::memcpy(out + done * channels, m_Piece.data() + m_PieceUsed * channels, count * channels * sizeof(float));
            m_PieceUsed += static_cast<unsigned>(count);
            done += count;
        }
        m_Frame += frames;
        return frames;
    }

    bool Seek(uint64_t frame) override
    {
        if (frame > m_Format.lengthFrames)
            return false;
        m_Frame = frame;
        // Drops the buffered surplus, which belongs to the old position; the next piece then
        // starts exactly at the new frame.
        m_PieceUsed = m_PieceFrames;
        if (m_SetPosition != nullptr)
            m_SetPosition(m_Sound, 0, static_cast<unsigned>(frame), kTimeUnitPCM);
        return true;
    }

private:
    void ReadFromCallback(float* out, size_t frames)
    {
        // Spares the callback an empty request, as when a read comes after the end.
        if (frames == 0)
            return;
        std::memset(out, 0, frames * m_Format.channels * sizeof(float));
        if (m_Read != nullptr)
            m_Read(m_Sound, out, static_cast<unsigned>(frames * m_Format.channels * sizeof(float)));
    }

    Sound* m_Sound;
    PcmReadCallback m_Read;
    PcmSetPosCallback m_SetPosition;
    uint64_t m_Frame = 0;
    unsigned m_PieceFrames = 0;
    unsigned m_PieceUsed = 0;
    std::vector<float> m_Piece;
};

// Guesses the type from the first 12 bytes. The count actually read is checked before each
// comparison, so a short source falls through to unknown.
int SniffType(ByteSource& source)
{
    uint8_t head[12] = {};
    const size_t got = source.Read(head, sizeof(head));
    // Rewinds so that the chosen decoder sees the data from its first byte.
    source.Seek(0);
    if (got >= 12 && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0)
        return kSoundTypeWAV;
    if (got >= 12 && std::memcmp(head, "FORM", 4) == 0)
        return kSoundTypeAIFF;
    if (got >= 4 && std::memcmp(head, "OggS", 4) == 0)
        return kSoundTypeOggVorbis;
    // Either an ID3 tag or a frame sync of eleven set bits: for the bytes FF FB, FB & E0 gives E0,
    // which matches.
    if (got >= 3 && (std::memcmp(head, "ID3", 3) == 0 || (head[0] == 0xFF && (head[1] & 0xE0) == 0xE0)))
        return kSoundTypeMPEG;
    return kSoundTypeUnknown;
}
}

int OpenUserDecoder(const DecoderRequest& request, std::unique_ptr<Decoder>& out)
{
    const CreateSoundExInfo* info = request.info;
    if (info == nullptr || info->numchannels <= 0 || info->defaultfrequency <= 0 || info->length == 0)
        return kErrInvalidParam;
    out.reset(new UserDecoder(request));
    return kOK;
}

// Takes ownership of the source and hands it to one decoder; no second decoder is tried if that
// one refuses the data. The source must not be null when the type has to be sniffed.
int OpenDecoder(std::unique_ptr<ByteSource> source, const DecoderRequest& request, std::unique_ptr<Decoder>& out)
{
    // The raw mode bit overrides the suggested type and skips the signature test.
    if (request.mode & kModeOpenRaw)
        return OpenRawDecoder(std::move(source), request.info, out);
    int type = request.suggestedType;
    if (type == kSoundTypeUnknown)
        type = SniffType(*source);
    switch (type)
    {
        case kSoundTypeWAV: return OpenWaveDecoder(std::move(source), out);
        case kSoundTypeAIFF: return OpenAiffDecoder(std::move(source), out);
        case kSoundTypeOggVorbis: return OpenVorbisDecoder(std::move(source), out);
        case kSoundTypeMPEG: return OpenMpegDecoder(std::move(source), (request.mode & kModeMpegSearch) != 0, out);
        case kSoundTypeRaw: return OpenRawDecoder(std::move(source), request.info, out);
        case kSoundTypeIT:
        case kSoundTypeMOD:
        case kSoundTypeS3M:
        case kSoundTypeXM: return OpenModuleDecoder(std::move(source), type, out);
        // Data with no known signature goes to the module decoder, which gets the unknown type
        // rather than a particular one.
        case kSoundTypeUnknown: return OpenModuleDecoder(std::move(source), kSoundTypeUnknown, out);
        default: return kErrFormat;
    }
}
}
