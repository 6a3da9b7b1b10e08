// Tracker modules (it, mod, s3m, xm) through libopenmpt, rendered as stereo float at 44100 Hz.

#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "Runtime/Audio/Kit/Decoder.h"
#include "Runtime/Audio/Kit/KitResult.h"

namespace AudioKit
{
namespace
{
// Reads a whole module into memory, opens it with libopenmpt and serves it as a stream of fixed
// length. Open fills in the format and must succeed before Read or Seek is used. Read and Seek
// share a frame counter, which is what makes the stream stop at the duration measured on opening.
constexpr int kModuleRate = 44100;

// The names must match exactly. Other types that libopenmpt can play come out as unknown, which
// Open refuses.
int ModuleTypeCode(const char* type)
{
    if (std::strcmp(type, "it") == 0) return kSoundTypeIT;
    if (std::strcmp(type, "mod") == 0) return kSoundTypeMOD;
    if (std::strcmp(type, "s3m") == 0) return kSoundTypeS3M;
    if (std::strcmp(type, "xm") == 0) return kSoundTypeXM;
    return kSoundTypeUnknown;
}

class ModuleDecoder : public Decoder
{
public:
    ~ModuleDecoder() override
    {
        if (m_Module != nullptr)
            openmpt_module_destroy(m_Module);
    }

    int Open(ByteSource& source, int suggestedType)
    {
        // The bytes are copied out, so the source is not needed once Open returns.
        if (!source.ReadAll(m_Bytes))
            return kErrFileEOF;
        int error = 0;
        m_Module = openmpt_module_create_from_memory2(m_Bytes.data(), m_Bytes.size(), openmpt_log_func_silent, nullptr,
                                                      openmpt_error_func_ignore, nullptr, &error, nullptr, nullptr);
        if (m_Module == nullptr)
            return kErrFormat;
        const char* typeText = openmpt_module_get_metadata(m_Module, "type");
        const int type = typeText != nullptr ? ModuleTypeCode(typeText) : kSoundTypeUnknown;
        // The library allocated this string for the caller, so it is released here, after its last
        // use.
        openmpt_free_string(typeText);
        // A suggested type must agree with the detected one. The module already created is
        // destroyed by the destructor on this path.
        if (type == kSoundTypeUnknown || (suggestedType != kSoundTypeUnknown && suggestedType != type))
            return kErrFormat;
        m_Format.type = type;
        m_Format.format = kFormatPCM16;
        m_Format.bits = 16;
        m_Format.channels = 2;
        m_Format.frequency = kModuleRate;
        // The fraction of a frame is cut off: 2.5 seconds become 110250 frames.
        m_Format.lengthFrames = static_cast<uint64_t>(openmpt_module_get_duration_seconds(m_Module) * kModuleRate);
        return kOK;
    }

    // Ends at the song's duration (the player would go on with a fade-out of held notes).
    size_t Read(float* out, size_t frames) override
    {
        // Seek accepts positions past the end, and the min keeps the unsigned subtraction from
        // wrapping: length 1000 and frame 1200 leave 0.
        const uint64_t left = m_Format.lengthFrames - std::min(m_Frame, m_Format.lengthFrames);
        if (frames > left)
            frames = static_cast<size_t>(left);
        const size_t got = frames > 0 ? openmpt_module_read_interleaved_float_stereo(m_Module, kModuleRate, frames, out) : 0;
        // Counts the frames really delivered, which can be fewer than requested.
        m_Frame += got;
        return got;
    }

    bool Seek(uint64_t frame) override
    {
        openmpt_module_set_position_seconds(m_Module, static_cast<double>(frame) / kModuleRate);
        m_Frame = frame;
        return true;
    }

    size_t MemoryUsed() const override { return m_Bytes.size(); }

private:
    std::vector<uint8_t> m_Bytes;
    openmpt_module* m_Module = nullptr;
    uint64_t m_Frame = 0;
};
}

int OpenModuleDecoder(std::unique_ptr<ByteSource> source, int suggestedType, std::unique_ptr<Decoder>& out)
{
    std::unique_ptr<ModuleDecoder> decoder(new ModuleDecoder());
    const int result = decoder->Open(*source, suggestedType);
    // On failure out keeps its old value and the half-opened decoder is destroyed here.
    if (result == kOK)
        out = std::move(decoder);
    return result;
}
}
