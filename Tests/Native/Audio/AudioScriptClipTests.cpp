// Script clips on the loopback device: the kit reads their samples and positions through the
// clip's script hooks, here a counting ramp standing in for the managed reader.

#include <vector>

#include "AudioEngineFixture.h"

using namespace AudioKit;

namespace
{
// The reader's state: the next frame it writes, moved by position calls.
struct RampReader
{
    // Reset with the whole struct between passes, so a new clip's ramp starts at frame 0 again.
    unsigned next = 0;
    std::vector<unsigned> positions;
    // One entry per read call, kept even when the read fails, because the count is stored before
    // the failure branch.
    std::vector<unsigned> counts;
    int reads = 0;
    bool fails = false;
};
RampReader* gReader = nullptr;

// The + 1 keeps frame 0 from being zero, which HeardRamp would skip as leading silence. Dividing
// by 65536 keeps each frame of a 44100-frame clip exact in a float and below 1: frame 30000 gives
// 30001 / 65536.
float RampSample(unsigned frame) { return static_cast<float>(frame + 1) / 65536.0f; }

// The lambdas capture nothing, so they reach the fixture's reader through gReader, which has to be
// set before a read or position call arrives.
const AudioClipScriptHooks kRampHooks = {
    nullptr,
    [](AudioClip&, float* samples, unsigned count) {
        ++gReader->reads;
        gReader->counts.push_back(count);
        if (gReader->fails)
        {
            samples[0] = 9.0f; // a broken reader may leave anything behind
            return false;
        }
        // The ramp advances once per float, not once per frame of all channels. Only for a mono
        // clip is the ramp index also the frame number.
        for (unsigned i = 0; i < count; ++i)
            samples[i] = RampSample(gReader->next++);
        return true;
    },
    [](AudioClip&, unsigned position) {
        gReader->positions.push_back(position);
        gReader->next = position;
    },
};

class AudioScriptClipTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        // The reader and the hooks are in place before the manager starts and before a clip is
        // made, since a clip decoded on creation reads at once.
        gReader = &reader;
        AudioClip::SetScriptHooks(&kRampHooks);
        StartManager();
    }
    void TearDown() override
    {
        // The base teardown runs while the hooks and gReader are still set, so a hook call during
        // it would still find its reader.
        AudioEngineTest::TearDown();
        AudioClip::SetScriptHooks(nullptr);
        gReader = nullptr;
    }

    AudioClip* MakeScriptClip(bool stream, int channels = 1)
    {
        AudioClip* clip = static_cast<AudioClip*>(ProduceObjectOfClass(AudioClip::kClassID, 0, kMemBaseObject, CreationModeDefault));
        objects.push_back(clip);
        clip->InitScriptClip("ramp", 44100, channels, 44100, false, stream);
        return clip;
    }

    // The left channel of one rendered block, from the first sound on.
    std::vector<float> HeardRamp()
    {
        const std::vector<float> mix = UpdateAndRender();
        std::vector<float> left;
        // Even indices are the left output. Zeros are dropped only until the first sound; a later
        // zero is kept, so a gap in playback breaks the ramp comparison.
        for (size_t i = 0; i < mix.size(); i += 2)
            if (!left.empty() || mix[i] != 0.0f)
                left.push_back(mix[i]);
        return left;
    }

    RampReader reader;
};

void ExpectRampFrom(unsigned frame, const std::vector<float>& heard)
{
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    ASSERT_FALSE(heard.empty());
    for (size_t i = 0; i < heard.size(); ++i)
        ASSERT_FLOAT_EQ(RampSample(frame + static_cast<unsigned>(i)), heard[i]) << "at " << i;
}
}

TEST_F(AudioScriptClipTest, ReaderSamplesAreHeardInTheMix)
{
    for (bool stream : { false, true })
    {
        SCOPED_TRACE(stream ? "stream" : "decoded on creation");
        reader = RampReader();
        AudioClip* clip = MakeScriptClip(stream);
        // A clip decoded on creation asked for all its samples already; a stream asks as it plays.
        EXPECT_EQ(!stream, reader.reads > 0);
        EXPECT_EQ(44100u, clip->GetSampleCount());
        AudioSource* source = MakeSource(clip);
        source->Play(0.0);
        ExpectRampFrom(0, HeardRamp());
        EXPECT_GT(reader.reads, 0);
        source->Stop(true);
    }
}

TEST_F(AudioScriptClipTest, StreamIsToldThePositionOnASet)
{
    AudioSource* source = MakeSource(MakeScriptClip(true));
    source->Play(0.0);
    ExpectRampFrom(0, HeardRamp());
    // Positions reported while the stream was starting are dropped, so the comparison below sees
    // just the set to 30000.
    reader.positions.clear();
    ASSERT_EQ(kOK, source->GetChannel().setPosition(30000, kTimeUnitPCM));
    const std::vector<float> heard = UpdateAndRender();
    EXPECT_EQ(std::vector<unsigned>{ 30000 }, reader.positions);
    // The raw mix is read from index 0, without skipping silence: the new position must be heard
    // from the very first frame of the block.
    EXPECT_FLOAT_EQ(RampSample(30000), heard[0]);
}

TEST_F(AudioScriptClipTest, ReaderIsAskedForWholePiecesAndAFailedReadIsSilence)
{
    for (int channels : { 1, 2, 3 })
    {
        SCOPED_TRACE(channels);
        reader = RampReader();
        reader.fails = channels == 3;
        AudioClip* clip = MakeScriptClip(false, channels);
        ASSERT_FALSE(reader.counts.empty());
        for (unsigned count : reader.counts)
            EXPECT_EQ(AudioClip::ReadPieceFloats(channels), count);
        // A piece holds whole frames within 4096 floats: three channels fit 1365 times, giving
        // 4095, while one and two channels divide 4096 evenly.
        EXPECT_EQ(channels == 3 ? 4095u : 4096u, AudioClip::ReadPieceFloats(channels));
        std::vector<float> samples(static_cast<size_t>(channels) * 4);
        clip->GetData(samples.data(), 4, 0);
        // The failing reader left 9.0 in the first float, so a zero here shows that its buffer was
        // not taken over.
        EXPECT_EQ(reader.fails ? 0.0f : RampSample(0), samples[0]);
    }
}
