// MPEG layer 1-3 through libmpg123 with replaced reading from the sound's byte source; float
// output at the stream's own rate. A scan gives the accurate length.

#include <mpg123.h>

#include <mutex>

#include "Runtime/Audio/Kit/Decoder.h"
#include "Runtime/Audio/Kit/KitResult.h"

namespace AudioKit
{
namespace
{
// Lets libmpg123 pull its bytes from a ByteSource through a read and a seek callback, and hands
// the decoded frames on as floats. Open sets the library up in a fixed order: flags and allowed
// formats, then the callbacks, then the stream, whose first frames settle rate and channel count.
// Read and Seek work on the same handle, so they share its position and need an Open that
// succeeded.
mpg123_ssize_t ReadMpegSource(void* source, void* out, size_t bytes)
{
    return static_cast<mpg123_ssize_t>(static_cast<ByteSource*>(source)->Read(out, bytes));
}

// Turns the three whence forms into an absolute position: offset -128 from the end of 1000 bytes
// seeks to 872.
off_t SeekMpegSource(void* source, off_t offset, int whence)
{
    ByteSource* bytes = static_cast<ByteSource*>(source);
    const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<int64_t>(bytes->Tell()) : static_cast<int64_t>(bytes->Size());
    const int64_t target = base + offset;
    // Tested while still signed; cast to unsigned, a negative target would become a huge position.
    if (target < 0 || !bytes->Seek(static_cast<uint64_t>(target)))
        return -1;
    return static_cast<off_t>(target);
}

class MpegDecoder : public Decoder
{
public:
    explicit MpegDecoder(std::unique_ptr<ByteSource> source) : m_Source(std::move(source)) {}
    ~MpegDecoder() override
    {
        // The handle is closed while m_Source still exists, since members are destroyed only after
        // this body and the handle's callbacks point at the source.
        if (m_Handle != nullptr)
        {
            mpg123_close(m_Handle);
            mpg123_delete(m_Handle);
        }
    }

    int Open(bool scanLength)
    {
        static std::once_flag initialised;
        // The library's global setup runs once per process, even when several threads open
        // decoders at the same time.
        std::call_once(initialised, [] { mpg123_init(); });
        int error = 0;
        m_Handle = mpg123_new(nullptr, &error);
        if (m_Handle == nullptr)
            return kErrMemory;
        mpg123_param(m_Handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        // Bytes still arriving: no look at the end for a tag, no scan for the length.
        const bool growing = m_Source->IsFromCallbacks();
        if (growing)
            mpg123_param(m_Handle, MPG123_ADD_FLAGS, MPG123_NO_PEEK_END, 0);
        // Allows float output in mono and stereo at each rate the library knows, so that the
        // stream keeps its own rate and channel count.
        mpg123_format_none(m_Handle);
        const long* rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(m_Handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
        // The callbacks have to be in place before the handle is opened. No cleanup callback is
        // given, because m_Source owns the byte source.
        if (mpg123_replace_reader_handle(m_Handle, ReadMpegSource, SeekMpegSource, nullptr) != MPG123_OK
            || mpg123_open_handle(m_Handle, m_Source.get()) != MPG123_OK)
            return kErrFileBad;
        long rate = 0;
        int channels = 0, encoding = 0;
        if (mpg123_getformat(m_Handle, &rate, &channels, &encoding) != MPG123_OK || rate <= 0 || channels <= 0)
            return kErrFormat;
        // From here only the detected format is allowed. Read sizes its frames by
        // m_Format.channels, so a later change of format inside the stream must not alter the
        // layout.
        mpg123_format_none(m_Handle);
        mpg123_format(m_Handle, rate, channels, MPG123_ENC_FLOAT_32);
        // The scan goes through the entire stream, which costs time but replaces an estimated
        // length with a counted one.
        if (scanLength && !growing)
            mpg123_scan(m_Handle);
        const off_t length = mpg123_length(m_Handle);
        m_Format.type = kSoundTypeMPEG;
        m_Format.format = kFormatPCM16;
        m_Format.bits = 16;
        m_Format.channels = channels;
        m_Format.frequency = static_cast<int>(rate);
        // The library reports an unknown length as a negative number, which becomes 0 here.
        m_Format.lengthFrames = length > 0 ? static_cast<uint64_t>(length) : 0;
        return kOK;
    }

    size_t Read(float* out, size_t frames) override
    {
        const size_t frameBytes = sizeof(float) * m_Format.channels;
        size_t done = 0;
        while (done < frames)
        {
            size_t got = 0;
            const int result = mpg123_read(m_Handle, reinterpret_cast<unsigned char*>(out + done * m_Format.channels), (frames - done) * frameBytes, &got);
            // Counted before the result is checked, so frames that arrive together with an end or
            // error code are kept. In stereo a frame has 8 bytes, so 9216 bytes are 1152 frames.
            done += got / frameBytes;
            // A new-format result is only an announcement and may carry no data, so reading goes
            // on after it.
            if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
                break;
            // Success without data would otherwise repeat forever.
            if (got == 0 && result != MPG123_NEW_FORMAT)
                break;
        }
        return done;
    }

    bool Seek(uint64_t frame) override { return mpg123_seek(m_Handle, static_cast<off_t>(frame), SEEK_SET) >= 0; }
    size_t MemoryUsed() const override { return m_Source->MemoryUsed(); }

private:
    std::unique_ptr<ByteSource> m_Source;
    mpg123_handle* m_Handle = nullptr;
};
}

int OpenMpegDecoder(std::unique_ptr<ByteSource> source, bool scanLength, std::unique_ptr<Decoder>& out)
{
    std::unique_ptr<MpegDecoder> decoder(new MpegDecoder(std::move(source)));
    // The decoder already owns the source, so a failed open destroys both and leaves out
    // untouched.
    const int result = decoder->Open(scanLength);
    if (result == kOK)
        out = std::move(decoder);
    return result;
}
}
