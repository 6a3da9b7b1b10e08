// Feeds bytes to the audio decoder front: the first byte picks the suggested sound type (or none,
// so the signature decides), the rest is the file. Whatever opens is decoded and sought. The same
// file is then read as a download through the file callbacks, arriving a little more at each read
// (truncated at first, growing to the whole).
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Runtime/Audio/Kit/Decoder.h"
#include "Runtime/Audio/Kit/KitResult.h"

using namespace AudioKit;

namespace
{
// A download whose bytes arrive in steps: each read lets another step in.
struct GrowingBytes
{
    const uint8_t* data;
    size_t size;
    size_t arrived;
    size_t step;
    size_t position;
};

int OpenGrowing(const char* name, int, unsigned* size, void** handle, void** userData)
{
    GrowingBytes* bytes = reinterpret_cast<GrowingBytes*>(const_cast<char*>(name));
    *size = static_cast<unsigned>(bytes->size);
    *handle = bytes;
    *userData = bytes;
    return 0;
}

int CloseGrowing(void*, void*) { return 0; }

int ReadGrowing(void*, void* buffer, unsigned wanted, unsigned* read, void* userData)
{
    GrowingBytes* bytes = static_cast<GrowingBytes*>(userData);
    if (bytes->position > bytes->arrived)
        return kErrFileNotReady;
    const size_t n = std::min<size_t>(wanted, bytes->arrived - bytes->position);
    std::memcpy(buffer, bytes->data + bytes->position, n);
    bytes->position += n;
    *read = static_cast<unsigned>(n);
    bytes->arrived = std::min(bytes->size, bytes->arrived + bytes->step);
    return n < wanted ? kErrFileEndOfData : 0;
}

int SeekGrowing(void*, unsigned position, void* userData)
{
    GrowingBytes* bytes = static_cast<GrowingBytes*>(userData);
    if (position > bytes->size)
        return kErrFileCouldNotSeek;
    bytes->position = position;
    return 0;
}

void Drain(Decoder& decoder)
{
    std::vector<float> frames(1024 * static_cast<size_t>(decoder.Format().channels));
    size_t total = 0;
    while (total < 200000)
    {
        const size_t got = decoder.Read(frames.data(), 1024);
        if (got == 0)
            break;
        total += got;
    }
    decoder.Seek(decoder.Format().lengthFrames / 2);
    decoder.Read(frames.data(), 1024);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const int kTypes[] = { kSoundTypeUnknown, kSoundTypeWAV, kSoundTypeAIFF, kSoundTypeOggVorbis, kSoundTypeMPEG,
                                  kSoundTypeMOD, kSoundTypeIT, kSoundTypeS3M, kSoundTypeXM, kSoundTypeRaw };
    DecoderRequest request;
    request.suggestedType = kTypes[data[0] % (sizeof(kTypes) / sizeof(kTypes[0]))];
    request.mode = kModeMpegSearch;
    CreateSoundExInfo info = {};
    info.numchannels = 1 + (data[0] >> 6);
    info.defaultfrequency = 22050;
    info.format = kFormatPCM16;
    request.info = &info;
    std::unique_ptr<Decoder> decoder;
    if (OpenDecoder(ByteSource::FromMemory(data + 1, size - 1, true), request, decoder) == 0)
        Drain(*decoder);

    GrowingBytes growing = { data + 1, size - 1, (size - 1) / 4, 1 + (size - 1) / 16, 0 };
    info.useropen = OpenGrowing;
    info.userclose = CloseGrowing;
    info.userread = ReadGrowing;
    info.userseek = SeekGrowing;
    int result = 0;
    std::unique_ptr<ByteSource> source = ByteSource::FromCallbacks(reinterpret_cast<const char*>(&growing), info, result);
    if (source != nullptr && OpenDecoder(std::move(source), request, decoder) == 0)
        Drain(*decoder);
    return 0;
}
