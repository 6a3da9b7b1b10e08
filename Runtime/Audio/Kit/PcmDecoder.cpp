// WAV, AIFF and raw PCM: our own chunk reader over the RIFF and IFF containers, and the sample
// conversion of integer and float PCM to float.

#include <cstring>
#include <vector>

#include "Runtime/Audio/Kit/Decoder.h"
#include "Runtime/Audio/Kit/KitResult.h"

namespace AudioKit
{
namespace
{
// Finds the sample data in a WAV or AIFF container, or takes a raw source as it is, and describes
// it in one layout that a single decoder reads. Each open function fills the layout, has it
// validated and only then builds the decoder, which divides by the frame size and relies on
// samples of one to four bytes. The decoder maps frame numbers to byte offsets from the start of
// the data and converts each sample to float.
struct PcmLayout
{
    int channels = 0;
    int bits = 0;
    bool isFloat = false;
    bool bigEndian = false;
    int frequency = 0;
    uint64_t dataOffset = 0;
    uint64_t dataSize = 0;
};

class PcmDecoder : public Decoder
{
public:
    PcmDecoder(std::unique_ptr<ByteSource> source, const PcmLayout& layout, int type)
        : m_Source(std::move(source)), m_Layout(layout)
    {
        // Bytes per frame, for example 4 for 16-bit stereo. A validated layout makes it non-zero,
        // which the division below needs.
        m_FrameBytes = static_cast<size_t>(layout.channels) * (layout.bits / 8);
        m_Format.type = type;
        // For integer samples the format code equals the bytes per sample, the inverse of the
        // mapping in OpenRawDecoder.
        m_Format.format = layout.isFloat ? kFormatPCMFloat : layout.bits / 8;
        m_Format.channels = layout.channels;
        m_Format.bits = layout.bits;
        m_Format.frequency = layout.frequency;
        // An incomplete frame at the end is left out: 1003 bytes at 4 per frame are 250 frames.
        m_Format.lengthFrames = layout.dataSize / m_FrameBytes;
        // The open functions leave the source wherever their parsing stopped, so it is moved to
        // the first sample here.
        Seek(0);
    }

    size_t Read(float* out, size_t frames) override
    {
        // Cannot wrap, because Seek refuses frames past the end and Read advances by no more than
        // what is left.
        const uint64_t left = m_Format.lengthFrames - m_Frame;
        if (frames > left)
            frames = static_cast<size_t>(left);
        m_Bytes.resize(frames * m_FrameBytes);
        const size_t got = m_Source->Read(m_Bytes.data(), m_Bytes.size()) / m_FrameBytes;
        Convert(m_Bytes.data(), out, got * m_Layout.channels);
        m_Frame += got;
        return got;
    }

    bool Seek(uint64_t frame) override
    {
        // The frame just past the last one is allowed; a Read from there returns 0.
        if (frame > m_Format.lengthFrames)
            return false;
        m_Frame = frame;
        return m_Source->Seek(m_Layout.dataOffset + frame * m_FrameBytes);
    }

    size_t MemoryUsed() const override { return m_Source->MemoryUsed(); }

private:
    void Convert(const uint8_t* in, float* out, size_t samples) const
    {
        const int bytes = m_Layout.bits / 8;
        for (size_t i = 0; i < samples; ++i, in += bytes)
        {
            uint8_t b[4] = {};
            // Brings both byte orders to least significant byte first, so the cases below need
            // only one form.
            for (int k = 0; k < bytes; ++k)
                b[k] = m_Layout.bigEndian ? in[bytes - 1 - k] : in[k];
            switch (bytes)
            {
                // For 8 bits the byte order flag picks the coding: signed in a big-endian layout,
                // otherwise unsigned around 128, where 0 becomes -1.0 and 255 becomes 127 / 128.
                case 1: out[i] = m_Layout.bigEndian ? static_cast<int8_t>(b[0]) / 128.0f : (b[0] - 128) / 128.0f; break;
                case 2: out[i] = static_cast<int16_t>(b[0] | (b[1] << 8)) / 32768.0f; break;
                // The three bytes go into the top of the word so that their sign bit becomes the
                // word's sign bit: 0x400000 turns into 0x40000000, which is 0.5.
                case 3: out[i] = static_cast<int32_t>((b[0] << 8) | (b[1] << 16) | (static_cast<uint32_t>(b[2]) << 24)) / 2147483648.0f; break;
                default:
                {
                    uint32_t word = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
                    // A float sample is already in its final form, so its bits are copied and no
                    // value is converted.
                    if (m_Layout.isFloat)
                        std::memcpy(&out[i], &word, 4);
                    else
                        out[i] = static_cast<int32_t>(word) / 2147483648.0f;
                }
            }
        }
    }

    std::unique_ptr<ByteSource> m_Source;
    PcmLayout m_Layout;
    size_t m_FrameBytes = 0;
    uint64_t m_Frame = 0;
    std::vector<uint8_t> m_Bytes;
};

// Starts at the last byte, the most significant one: bytes 01 02 give 0x0201 = 513. The result
// holds at most 4 bytes.
uint32_t ReadLE(const uint8_t* p, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}

uint32_t ReadBE(const uint8_t* p, int n)
{
    uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | p[i];
    return v;
}

// Keeps the promises PcmDecoder is built on: at least one channel, a whole number of bytes per
// sample that fits Convert's 4-byte buffer, and float only with 32 bits.
bool ValidLayout(const PcmLayout& layout)
{
    const bool bitsOk = layout.bits == 8 || layout.bits == 16 || layout.bits == 24 || layout.bits == 32;
    return layout.channels > 0 && layout.channels <= 16 && bitsOk && (!layout.isFloat || layout.bits == 32)
        && layout.frequency > 0 && layout.frequency <= 768000;
}

// Walks the chunks of a container after its 12-byte header; calls visit(id, offset, size) for each
// until visit returns false. Sizes are little or big endian; odd sizes are padded.
template<class Visit>
bool WalkChunks(ByteSource& source, bool bigEndian, Visit visit)
{
    uint64_t position = 12;
    while (position + 8 <= source.Size())
    {
        uint8_t header[8];
        // Seeks to an absolute position each time, because visit may have read from the source.
        if (!source.Seek(position) || source.Read(header, 8) != 8)
            return false;
        const uint32_t size = bigEndian ? ReadBE(header + 4, 4) : ReadLE(header + 4, 4);
        const uint64_t body = position + 8;
        const uint64_t available = source.Size() - body;
        // A chunk that claims more than the source holds is reported with the bytes really there.
        // Stopping early counts as success; false means a header could not be read.
        if (!visit(header, body, size > available ? available : size))
            return true;
        // Moves on by the declared size plus padding: a body at 20 with size 5 leads to 26. The
        // sum is 64-bit, so a large 32-bit size cannot wrap it and loop backwards.
        position = body + size + (size & 1);
    }
    return true;
}

// The 80-bit extended float of an AIFF sample rate.
int ReadExtendedRate(const uint8_t* p)
{
    // Removes the bias of 16383, and 63 more because the mantissa is read as a whole 64-bit
    // number. For 44100 the stored exponent 16398 gives -48, and 0xAC44000000000000 >> 48 is
    // 0xAC44 = 44100.
    const int exponent = static_cast<int>(((p[0] & 0x7F) << 8) | p[1]) - 16383 - 63;
    uint64_t mantissa = 0;
    for (int i = 0; i < 8; ++i)
        mantissa = (mantissa << 8) | p[2 + i];
    // Rates below 1 or too large for the shift become 0, which ValidLayout then rejects. It also
    // keeps the shift count below 64.
    if (exponent < -63 || exponent > 0)
        return 0;
    return static_cast<int>(mantissa >> -exponent);
}
}

int OpenWaveDecoder(std::unique_ptr<ByteSource> source, std::unique_ptr<Decoder>& out)
{
    uint8_t header[12];
    if (source->Read(header, 12) != 12)
        return kErrFileEOF;
    if (std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0)
        return kErrFormat;
    PcmLayout layout;
    bool haveFormat = false, haveData = false, badFormat = false;
    const bool walked = WalkChunks(*source, false, [&](const uint8_t* id, uint64_t body, uint64_t size) {
        if (std::memcmp(id, "fmt ", 4) == 0)
        {
            uint8_t fmt[40] = {};
            // badFormat is set while haveFormat is still false; the check after the walk uses that
            // to tell a damaged chunk from an unsupported coding.
            if (size < 16 || source->Read(fmt, size < 40 ? static_cast<size_t>(size) : 40) < 16)
                return badFormat = true, false;
            int tag = static_cast<int>(ReadLE(fmt, 2));
            // In the extensible form the real tag is in the first two bytes of the sub-format at
            // offset 24, so at least 26 bytes are needed.
            if (tag == 0xFFFE && size >= 26)
                tag = static_cast<int>(ReadLE(fmt + 24, 2));
            layout.channels = static_cast<int>(ReadLE(fmt + 2, 2));
            layout.frequency = static_cast<int>(ReadLE(fmt + 4, 4));
            layout.bits = static_cast<int>(ReadLE(fmt + 14, 2));
            layout.isFloat = tag == 3;
            // Only integer PCM (1) and IEEE float (3) are taken.
            badFormat = tag != 1 && tag != 3;
            haveFormat = true;
        }
        else if (std::memcmp(id, "data", 4) == 0)
        {
            layout.dataOffset = body;
            layout.dataSize = size;
            haveData = true;
        }
        // The walk ends when both chunks are known, in whichever order they came.
        return !(haveFormat && haveData) && !badFormat;
    });
    if (badFormat)
        return haveFormat ? kErrFormat : kErrFileBad;
    if (!walked || !haveFormat || !haveData)
        return kErrFileEOF;
    if (!ValidLayout(layout))
        return kErrFileBad;
    out.reset(new PcmDecoder(std::move(source), layout, kSoundTypeWAV));
    return kOK;
}

int OpenAiffDecoder(std::unique_ptr<ByteSource> source, std::unique_ptr<Decoder>& out)
{
    uint8_t header[12];
    if (source->Read(header, 12) != 12)
        return kErrFileEOF;
    const bool aifc = std::memcmp(header + 8, "AIFC", 4) == 0;
    if (std::memcmp(header, "FORM", 4) != 0 || (!aifc && std::memcmp(header + 8, "AIFF", 4) != 0))
        return kErrFormat;
    PcmLayout layout;
    layout.bigEndian = true;
    bool haveCommon = false, haveData = false, unsupported = false;
    const bool walked = WalkChunks(*source, true, [&](const uint8_t* id, uint64_t body, uint64_t size) {
        if (std::memcmp(id, "COMM", 4) == 0)
        {
            uint8_t comm[22] = {};
            // Leaving here keeps haveCommon false, so a short chunk is reported as an early end of
            // file.
            if (size < 18 || source->Read(comm, size < 22 ? static_cast<size_t>(size) : 22) < 18)
                return false;
            // The frame count at offset 2 is not used; the length comes from the size of the sound
            // data.
            layout.channels = static_cast<int>(ReadBE(comm, 2));
            layout.bits = static_cast<int>(ReadBE(comm + 6, 2));
            layout.frequency = ReadExtendedRate(comm + 8);
            if (aifc)
            {
                if (size < 22)
                    return false;
                // sowt holds the samples in little-endian order, fl32 holds big-endian 32-bit
                // floats, and NONE is plain big-endian PCM.
                if (std::memcmp(comm + 18, "sowt", 4) == 0)
                    layout.bigEndian = false;
                else if (std::memcmp(comm + 18, "fl32", 4) == 0)
                    layout.isFloat = true;
                else if (std::memcmp(comm + 18, "NONE", 4) != 0)
                    unsupported = true;
            }
            haveCommon = true;
        }
        else if (std::memcmp(id, "SSND", 4) == 0 && size >= 8)
        {
            uint8_t offset[4];
            if (source->Read(offset, 4) != 4)
                return false;
            const uint32_t skip = ReadBE(offset, 4);
            // Checked before the subtraction below, which is unsigned and would wrap. A size of
            // 1008 with skip 0 leaves 1000 bytes of samples from body + 8.
            if (skip > size - 8)
                return false;
            layout.dataOffset = body + 8 + skip;
            layout.dataSize = size - 8 - skip;
            haveData = true;
        }
        return !(haveCommon && haveData) && !unsupported;
    });
    if (unsupported)
        return kErrFormat;
    if (!walked || !haveCommon || !haveData)
        return kErrFileEOF;
    if (!ValidLayout(layout))
        return kErrFileBad;
    out.reset(new PcmDecoder(std::move(source), layout, kSoundTypeAIFF));
    return kOK;
}

int OpenRawDecoder(std::unique_ptr<ByteSource> source, const CreateSoundExInfo* info, std::unique_ptr<Decoder>& out)
{
    if (info == nullptr)
        return kErrInvalidParam;
    PcmLayout layout;
    layout.channels = info->numchannels;
    layout.frequency = info->defaultfrequency;
    layout.isFloat = info->format == kFormatPCMFloat;
    // An unsupported format gives 0 bits, which ValidLayout turns down, so the caller gets an
    // invalid parameter.
    layout.bits = info->format >= kFormatPCM8 && info->format <= kFormatPCMFloat ? (info->format == kFormatPCMFloat ? 32 : info->format * 8) : 0;
    // There is no header: the data starts at offset 0, fills the whole source and is read as
    // little-endian.
    layout.dataSize = source->Size();
    if (!ValidLayout(layout))
        return kErrInvalidParam;
    out.reset(new PcmDecoder(std::move(source), layout, kSoundTypeRaw));
    return kOK;
}
}
