// Ogg Vorbis through libvorbisfile, reading from the sound's byte source.

#include <vorbis/vorbisfile.h>

#include "Runtime/Audio/Kit/Decoder.h"
#include "Runtime/Audio/Kit/KitResult.h"

namespace AudioKit
{
namespace
{
// Keeps the fread contract that libvorbisfile expects: the result counts whole items, not bytes.
// With size 4 and 10 bytes read it returns 2. A size of 0 divides by 1 instead, so the result is 0
// and there is no division by zero.
size_t ReadSource(void* out, size_t size, size_t count, void* source)
{
    return static_cast<ByteSource*>(source)->Read(out, size * count) / (size ? size : 1);
}

// Returns 0 on success and -1 on failure, as fseek does. The target is computed signed so that an
// offset reaching before the start is refused, not turned into a huge unsigned position.
int SeekSource(void* source, ogg_int64_t offset, int whence)
{
    ByteSource* bytes = static_cast<ByteSource*>(source);
    const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(bytes->Tell()) : static_cast<int64_t>(bytes->Size());
    const int64_t target = base + offset;
    return target >= 0 && bytes->Seek(static_cast<uint64_t>(target)) ? 0 : -1;
}

long TellSource(void* source)
{
    return static_cast<long>(static_cast<ByteSource*>(source)->Tell());
}

class VorbisDecoder : public Decoder
{
public:
    explicit VorbisDecoder(std::unique_ptr<ByteSource> source) : m_Source(std::move(source)) {}
    ~VorbisDecoder() override
    {
        if (m_Open)
            ov_clear(&m_File);
    }

    int Open()
    {
        // The close callback is null because m_Source owns the byte source. ov_clear therefore
        // leaves it alone, and the member is destroyed only after the destructor body has run.
        const ov_callbacks callbacks = { ReadSource, SeekSource, nullptr, TellSource };
        const int result = ov_open_callbacks(m_Source.get(), &m_File, nullptr, 0, callbacks);
        if (result != 0)
            return result == OV_ENOTVORBIS ? kErrFormat : kErrFileBad;
        // Set only after a successful open, since a failed one leaves nothing for ov_clear to
        // release. The error return below still gets its cleanup from the destructor.
        m_Open = true;
        const vorbis_info* info = ov_info(&m_File, -1);
        if (info == nullptr || info->channels <= 0 || info->rate <= 0)
            return kErrFileBad;
        const ogg_int64_t total = ov_pcm_total(&m_File, -1);
        m_Format.type = kSoundTypeOggVorbis;
        m_Format.format = kFormatPCM16;
        m_Format.bits = 16;
        m_Format.channels = info->channels;
        m_Format.frequency = static_cast<int>(info->rate);
        // ov_pcm_total gives a negative code when the length can't be known, as for an unseekable
        // source; that is stored as 0 frames.
        m_Format.lengthFrames = total > 0 ? static_cast<uint64_t>(total) : 0;
        return kOK;
    }

    size_t Read(float* out, size_t frames) override
    {
        size_t done = 0;
        const int channels = m_Format.channels;
        while (done < frames)
        {
            float** pcm = nullptr;
            int section = 0;
            // One call may deliver fewer frames than asked for, hence the loop. Both 0 (end of
            // stream) and a negative error code end it, so the caller sees a short count.
            const long got = ov_read_float(&m_File, &pcm, static_cast<int>(frames - done), &section);
            if (got <= 0)
                break;
            const vorbis_info* info = ov_info(&m_File, section);
            // A chained file may change its channel count between sections. The caller's buffer is
            // laid out for the count found in Open, so a different one ends the read.
            if (info == nullptr || info->channels != channels)
                break;
            // The library returns one array per channel, while the output is interleaved. In
            // stereo with done = 10, frame 2 of channel 1 goes to index (10 + 2) * 2 + 1 = 25.
            for (long f = 0; f < got; ++f)
                for (int c = 0; c < channels; ++c)
                    out[(done + f) * channels + c] = pcm[c][f];
            done += static_cast<size_t>(got);
        }
        return done;
    }

    bool Seek(uint64_t frame) override { return ov_pcm_seek(&m_File, static_cast<ogg_int64_t>(frame)) == 0; }
    size_t MemoryUsed() const override { return m_Source->MemoryUsed(); }

private:
    std::unique_ptr<ByteSource> m_Source;
    OggVorbis_File m_File = {};
    bool m_Open = false;
};
}

int OpenVorbisDecoder(std::unique_ptr<ByteSource> source, std::unique_ptr<Decoder>& out)
{
    std::unique_ptr<VorbisDecoder> decoder(new VorbisDecoder(std::move(source)));
    const int result = decoder->Open();
    // out is assigned only on success. On failure it keeps its value, and the decoder is destroyed
    // here together with the source it took over.
    if (result == kOK)
        out = std::move(decoder);
    return result;
}
}
