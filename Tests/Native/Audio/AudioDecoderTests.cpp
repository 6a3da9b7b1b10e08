// The decoders on fixtures made here: lengths and formats, and refusals of bad data.

#include <gtest/gtest.h>

#include <cstring>

#include "AudioFixtures.h"
#include "Runtime/Audio/Kit/Decoder.h"
#include "Runtime/Audio/Kit/KitResult.h"

using namespace AudioKit;

namespace
{
// Returns the result code and hands the decoder out through the reference, which has to stay null
// on failure. By default no type is suggested, so the bytes alone must identify the format.
int Open(const std::vector<uint8_t>& bytes, std::unique_ptr<Decoder>& decoder, int suggested = kSoundTypeUnknown, unsigned mode = 0)
{
    DecoderRequest request;
    request.suggestedType = suggested;
    request.mode = mode;
    return OpenDecoder(ByteSource::FromMemory(bytes.data(), bytes.size(), true), request, decoder);
}

size_t DecodeAll(Decoder& decoder)
{
    // Read counts in frames while the buffer holds interleaved floats, so it needs 4096 times the
    // channel count.
    std::vector<float> buffer(4096 * decoder.Format().channels);
    size_t total = 0;
    // A return of zero marks the end. Shorter reads before that are added up as they come.
    while (size_t got = decoder.Read(buffer.data(), 4096))
        total += got;
    return total;
}
}

TEST(AudioDecoders, FixturesDecodeToTheirLengths)
{
    struct Case { const char* name; std::vector<uint8_t> bytes; int type; int channels; int rate; size_t frames; size_t tolerance; };
    // Lengths and tolerances are in frames. WAV and Ogg must match exactly, while MPEG may be off
    // by 2304, which is two frames of 1152 samples.
    const Case cases[] = {
        { "wav", AudioFixtures::Wave(AudioFixtures::Sine(12345, 2, 22050, 300.0f), 2, 22050), kSoundTypeWAV, 2, 22050, 12345, 0 },
        { "ogg", AudioFixtures::OggVorbis(20000, 2, 44100), kSoundTypeOggVorbis, 2, 44100, 20000, 0 },
        // The encoder pads the last MPEG frame; the scan reports the decoded frames.
        { "mp3", AudioFixtures::Mpeg(44100, 1, 44100), kSoundTypeMPEG, 1, 44100, 44100, 2304 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Decoder> decoder;
        ASSERT_EQ(kOK, Open(c.bytes, decoder, kSoundTypeUnknown, kModeMpegSearch));
        EXPECT_EQ(c.type, decoder->Format().type);
        EXPECT_EQ(c.channels, decoder->Format().channels);
        EXPECT_EQ(c.rate, decoder->Format().frequency);
        EXPECT_NEAR(double(c.frames), double(decoder->Format().lengthFrames), double(c.tolerance));
        // Checks the reported length against what really decodes, so a wrong length can't pass
        // merely by lying close to the fixture's nominal one.
        EXPECT_NEAR(double(decoder->Format().lengthFrames), double(DecodeAll(*decoder)), double(c.tolerance));
    }
}

TEST(AudioDecoders, ProTrackerModuleRendersStereoAtItsDuration)
{
    std::unique_ptr<Decoder> decoder;
    ASSERT_EQ(kOK, Open(AudioFixtures::ProTrackerModule(), decoder));
    EXPECT_EQ(kSoundTypeMOD, decoder->Format().type);
    EXPECT_EQ(2, decoder->Format().channels);
    // 64 rows at speed 6, 125 BPM: 64 * 6 * 0.02 s.
    EXPECT_NEAR(7.68 * 44100, double(decoder->Format().lengthFrames), 44100 * 0.05);
    // The expected duration is 7.68 * 44100 = 338688 frames, and both checks allow 0.05 s, or 2205
    // frames.
    EXPECT_NEAR(double(decoder->Format().lengthFrames), double(DecodeAll(*decoder)), 44100 * 0.05);
}

TEST(AudioDecoders, BadDataIsRefusedWithItsCode)
{
    const std::vector<uint8_t> wave = AudioFixtures::Wave(AudioFixtures::Sine(100, 1, 8000, 100.0f), 1, 8000);
    std::vector<uint8_t> noFormat = wave;
    // Byte 12 follows the RIFF header and starts the format chunk's name. Its size field is
    // untouched, so the chunk can still be skipped as an unknown one.
    std::memcpy(noFormat.data() + 12, "junk", 4);
    std::vector<uint8_t> adpcm = wave;
    // Byte 20 is the low byte of the format tag; 2 is ADPCM.
    adpcm[20] = 2;
    std::vector<uint8_t> badBits = wave;
    // Byte 34 is the low byte of the bits per sample.
    badBits[34] = 12;
    struct Case { const char* name; std::vector<uint8_t> bytes; int suggested; int code; };
    // Ten bytes end inside the 12-byte RIFF header. 36 bytes hold that header and the whole format
    // chunk (12 + 8 + 16), so the data chunk is what runs out.
    const Case cases[] = {
        { "header cut", std::vector<uint8_t>(wave.begin(), wave.begin() + 10), kSoundTypeWAV, kErrFileEOF },
        { "no data chunk", std::vector<uint8_t>(wave.begin(), wave.begin() + 36), kSoundTypeWAV, kErrFileEOF },
        { "no format chunk", noFormat, kSoundTypeWAV, kErrFileEOF },
        { "compressed wav", adpcm, kSoundTypeWAV, kErrFormat },
        { "12-bit samples", badBits, kSoundTypeWAV, kErrFileBad },
        { "not ogg", wave, kSoundTypeOggVorbis, kErrFormat },
        { "hardware decoder", wave, kSoundTypeAudioQueue, kErrFormat },
        { "xma", wave, kSoundTypeXMA, kErrFormat },
        { "noise", std::vector<uint8_t>(300, 0x5A), kSoundTypeUnknown, kErrFormat },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Decoder> decoder;
        EXPECT_EQ(c.code, Open(c.bytes, decoder, c.suggested));
        // A refusal must not leave a half-opened decoder behind.
        EXPECT_EQ(nullptr, decoder);
    }
}

TEST(AudioDecoders, TruncatedDataChunkDecodesWhatIsThere)
{
    const std::vector<uint8_t> wave = AudioFixtures::Wave(AudioFixtures::Sine(1000, 1, 8000, 100.0f), 1, 8000);
    // Keeps the 44 header bytes and 600 of the 2000 data bytes. At two bytes a frame that is 300
    // frames, although the chunk header still announces 1000.
    const std::vector<uint8_t> cut(wave.begin(), wave.begin() + 44 + 600);
    std::unique_ptr<Decoder> decoder;
    ASSERT_EQ(kOK, Open(cut, decoder));
    EXPECT_EQ(300u, decoder->Format().lengthFrames);
    EXPECT_EQ(300u, DecodeAll(*decoder));
}
