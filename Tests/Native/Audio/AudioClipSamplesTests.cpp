// Reading and writing a clip's samples as floats, per sample format, read back through the kit's
// lock of the sound: the stored integers, the clamping at full scale, the offset rules and the
// refusals.

#include <cstring>

#include "AudioEngineFixture.h"
#include "AudioFixtures.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Tests/Native/Support/LogCapture.h"

using namespace AudioKit;

namespace
{
// The kit's stored value of sample index i, as a signed integer of the sound's bits.
int64_t StoredInteger(AudioClip& clip, unsigned index)
{
    // Indexes count samples, not frames, so the byte offset is simply the index times the sample
    // size. Sample 3 of a 16-bit clip starts at byte 6.
    const int bytes = clip.BitsPerSample() / 8;
    void *part1 = nullptr, *part2 = nullptr;
    unsigned length1 = 0, length2 = 0;
    EXPECT_EQ(kOK, clip.GetSound()->lock(index * bytes, bytes, &part1, &part2, &length1, &length2));
    uint32_t word = 0;
    // The little-endian bytes go into the top of the word, so that the sample's sign bit lands in
    // bit 31 and the final right shift extends it. For 16 bits, the bytes 00 C0 are shifted by 16
    // and 24 to give 0xC0000000, and shifting right by 16 leaves -16384.
    for (int k = 0; k < bytes; ++k)
        word |= static_cast<uint32_t>(static_cast<uint8_t*>(part1)[k]) << (8 * (4 - bytes + k));
    clip.GetSound()->unlock(part1, part2, length1, length2);
    return static_cast<int32_t>(word) >> (32 - 8 * bytes);
}

struct FormatCase
{
    int bits;
    // WAVE format tag: 1 is integer PCM, 3 is IEEE float.
    int formatTag;
    float written;
    int64_t stored;   // the kit's integer after SetData
    float readBack;   // GetData of what was stored
};

class AudioClipSamplesTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        // The base must run first: it installs the loopback driver that the manager started next
        // will look for.
        AudioEngineTest::SetUp();
        StartManager();
    }

    // A mono clip of frames silent samples of the bits.
    AudioClip* SilentClip(int bits, int formatTag = 1, unsigned frames = 16)
    {
        // 8-bit WAVE samples are unsigned with their middle at 0x80, so zero bytes would be full
        // negative scale there, not silence.
        std::vector<uint8_t> data(frames * bits / 8, bits == 8 ? 0x80 : 0x00);
        return MakeClip(AudioFixtures::WaveOfBits(data, 1, 8000, bits, formatTag), kSoundTypeWAV);
    }
};
}

TEST_F(AudioClipSamplesTest, SamplesAreStoredInTheFormatOfTheClipAndReadBack)
{
    // Integer formats scale by 2^(bits-1) and clamp at the top. At 8 bits, 1.0 becomes 128, is
    // held at 127 and reads back as 127/128, while -1.0 fits exactly as -128. At 32 bits,
    // 2147483647 reads back as 1.0 because a float cannot tell it from 2^31.
    const FormatCase cases[] = {
        { 8, 1, 1.0f, 127, 127.0f / 128.0f },
        { 8, 1, -1.0f, -128, -1.0f },
        { 8, 1, 2.5f, 127, 127.0f / 128.0f },
        { 16, 1, 1.0f, 32767, 32767.0f / 32768.0f },
        { 16, 1, -0.5f, -16384, -0.5f },
        { 16, 1, 0.99999f, 32767, 32767.0f / 32768.0f },
        { 32, 1, 1.0f, 2147483647, 1.0f },
        { 32, 1, -0.25f, -536870912, -0.25f },
    };
    for (const FormatCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, " << c.written);
        AudioClip* clip = SilentClip(c.bits, c.formatTag);
        ASSERT_EQ(c.bits, clip->BitsPerSample());
        const float in[2] = { c.written, c.written };
        // Writing two samples at offset 3 must touch samples 3 and 4 only. Sample 5 is checked for
        // silence to catch a write that runs too far.
        clip->SetData(in, 2, 3);
        EXPECT_EQ(c.stored, StoredInteger(*clip, 3));
        EXPECT_EQ(c.stored, StoredInteger(*clip, 4));
        EXPECT_EQ(0, StoredInteger(*clip, 5));
        // The read starts one sample before the written pair, so out[0] must change from 9 to the
        // silent sample 2, which shows that the read offset is honoured.
        float out[3] = { 9.0f, 9.0f, 9.0f };
        clip->GetData(out, 3, 2);
        EXPECT_EQ(0.0f, out[0]);
        EXPECT_FLOAT_EQ(c.readBack, out[1]);
        EXPECT_FLOAT_EQ(c.readBack, out[2]);
    }
}

TEST_F(AudioClipSamplesTest, FloatClipsCopyTheSamples)
{
    AudioClip* clip = SilentClip(32, 3);
    // -1.5 lies outside full scale on purpose: a float clip must keep it, where an integer clip
    // would clamp it.
    const float in[3] = { 0.125f, -1.5f, 0.75f };
    clip->SetData(in, 3, 0);
    float out[3] = {};
    clip->GetData(out, 3, 0);
    EXPECT_EQ(0, std::memcmp(in, out, sizeof(in)));
}

TEST_F(AudioClipSamplesTest, TwentyFourBitClipsConvertOnReadAndRefuseWrites)
{
    // Samples 0x400000 (0.5) and 0xC00000 (-0.5), little-endian.
    const std::vector<uint8_t> data = { 0x00, 0x00, 0x40, 0x00, 0x00, 0xC0 };
    AudioClip* clip = MakeClip(AudioFixtures::WaveOfBits(data, 1, 8000, 24, 1), kSoundTypeWAV);
    float out[2] = {};
    clip->GetData(out, 2, 0);
    EXPECT_FLOAT_EQ(0.5f, out[0]);
    EXPECT_FLOAT_EQ(-0.5f, out[1]);
    LogCapture log;
    const float in[2] = { 0.25f, 0.25f };
    clip->SetData(in, 2, 0);
    EXPECT_EQ(1u, log.CountContaining("Cannot set data on an audioclip of this sample format"));
    // The refused write must leave the old sample in place; 0.25 would have been stored as
    // 0x200000.
    EXPECT_EQ(0x400000, StoredInteger(*clip, 0));
}

TEST_F(AudioClipSamplesTest, CountsPastTheEndAreCutAfterTheOffsetAndOffsetsPastTheEndRefused)
{
    AudioClip* clip = SilentClip(16, 1, 16);
    // 26 samples offered to a clip of 16 leave 10 to discard.
    std::vector<float> in(26, 0.5f);
    {
        LogCapture log;
        clip->SetData(in.data(), 26, 0);
        EXPECT_TRUE(log.Contains(std::string("Data too long to fit the audioclip: . 10 sample(s) discarded")));
    }
    EXPECT_EQ(16384, StoredInteger(*clip, 15));
    {
        LogCapture log;
        const float quarter[4] = { 0.25f, 0.25f, 0.25f, 0.25f };
        clip->SetData(quarter, 4, 14); // two fit after the offset
        EXPECT_TRUE(log.Contains(std::string("Data too long to fit the audioclip: . 2 sample(s) discarded")));
        // Sample 15 held 16384 from the first write, so 0.25 * 32768 = 8192 shows that the part
        // that fits was still written.
        EXPECT_EQ(8192, StoredInteger(*clip, 15));
        std::vector<float> out(8, 9.0f);
        // Four samples remain from offset 12. The last of them, sample 15, lands in out[3], and
        // out[4] must keep its 9 because nothing is written past the copied count.
        clip->GetData(out.data(), 8, 12);
        EXPECT_TRUE(log.Contains(std::string("Data longer than the AudioClip: . 4 sample(s) copied")));
        EXPECT_FLOAT_EQ(0.25f, out[3]);
        EXPECT_EQ(9.0f, out[4]);
        // Cleared so that the count below covers just these two calls. Offset 16 equals the clip's
        // length and is already refused, since no sample starts there.
        log.Clear();
        clip->SetData(quarter, 1, 16);
        clip->GetData(out.data(), 1, 20);
        EXPECT_EQ(2u, log.CountContaining("Offset is past the end of the audioclip"));
    }
}

TEST_F(AudioClipSamplesTest, StreamedClipsRefuseSampleAccess)
{
    AudioClip* clip = static_cast<AudioClip*>(ProduceObjectOfClass(AudioClip::kClassID, 0, kMemBaseObject, CreationModeDefault));
    objects.push_back(clip);
    clip->InitScriptClip("streamed", 100, 1, 8000, false, true);
    // The refusals below depend on this, so the test stops here if the clip did not become a
    // stream.
    ASSERT_TRUE(clip->IsStreamSound());
    LogCapture log;
    float samples[4] = {};
    clip->SetData(samples, 4, 0);
    clip->GetData(samples, 4, 0);
    EXPECT_TRUE(log.Contains("Cannot set data on streamed sample"));
    EXPECT_TRUE(log.Contains("Cannot get data from streamed sample"));
}
