// Feeds bytes to the audio decoder front: the first byte picks the suggested sound type (or none,
// so the signature decides), the rest is the file. Whatever opens is decoded and sought.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Runtime/Audio/Kit/Decoder.h"

using namespace AudioKit;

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
    if (OpenDecoder(ByteSource::FromMemory(data + 1, size - 1, true), request, decoder) != 0)
        return 0;
    std::vector<float> frames(1024 * static_cast<size_t>(decoder->Format().channels));
    size_t total = 0;
    while (total < 200000)
    {
        const size_t got = decoder->Read(frames.data(), 1024);
        if (got == 0)
            break;
        total += got;
    }
    decoder->Seek(decoder->Format().lengthFrames / 2);
    decoder->Read(frames.data(), 1024);
    return 0;
}
