// Compressing rotation curves into their quantised form and rebuilding them.
#include <vector>

#include <gtest/gtest.h>

#include "AnimationTestSupport.h"
#include "Runtime/Utilities/Log.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Runtime/Animation/CompressedAnimationCurve.h"

namespace
{
// Packs quaternion curves into integer arrays, expands them again and checks how much survives.
// Key times become differences in hundredths counted from zero, while rotations and slopes go into
// packed arrays of their own. MakeCurve supplies input, RoundTrip does both steps, and Times and
// Deltas expose the two forms of the keys. Item count, bit size and data length of each packed
// array have to agree before it can be expanded, and the corruption test breaks that agreement one
// way at a time.
typedef KeyframeTpl<Quaternionf> QuatKey;

// Gives each key the same value and zero slopes. An empty list is allowed and yields a curve with
// a path but no keys.
QuaternionCurve MakeCurve(std::initializer_list<float> times, const Quaternionf& value = Quaternionf(0, 0, 0, 1))
{
    QuaternionCurve curve;
    curve.path = "Hips/Spine";
    for (float time : times)
        curve.curve.AddKey(QuatKey(time, value, Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0)));
    return curve;
}

// A failed expansion is recorded as a test failure but does not stop the caller. Pass
// compressedOut to look at the packed form as well.
QuaternionCurve RoundTrip(const QuaternionCurve& source, CompressedAnimationCurve* compressedOut = nullptr)
{
    CompressedAnimationCurve compressed;
    CompressRotationCurve(compressed, source);
    QuaternionCurve back;
    EXPECT_TRUE(DecompressRotationCurve(compressed, back));
    if (compressedOut != nullptr)
        *compressedOut = compressed;
    return back;
}

std::vector<float> Times(const QuaternionCurve& curve)
{
    std::vector<float> times;
    for (const QuatKey& key : curve.curve.GetKeys())
        times.push_back(key.time);
    return times;
}

std::vector<uint32_t> Deltas(const CompressedAnimationCurve& compressed)
{
    // UnpackInts writes m_NumItems values through a bare pointer, so the vector must have its full
    // size first.
    std::vector<uint32_t> deltas(compressed.m_Times.m_NumItems);
    EXPECT_TRUE(compressed.m_Times.UnpackInts(deltas.data()));
    return deltas;
}
}

TEST(CompressedAnimationCurve, TimesAreKeptToHundredthsFromZero)
{
    // For {0, 0.5, 1.234} the times round to 0, 50 and 123 hundredths, giving differences 0, 50
    // and 73, and the last key returns as 1.23. A negative start moves the whole curve to begin at
    // 0, so {-0.2, 0.3} returns as {0, 0.5}. A positive start is kept as the first difference, so
    // a lone 0.5 gives 50.
    const struct
    {
        std::vector<float> times;
        std::vector<uint32_t> deltas;
        std::vector<float> back;
    } cases[] = {
        {{0, 0.5f, 1.0f}, {0, 50, 50}, {0, 0.5f, 1.0f}},
        {{0, 0.5f, 1.234f}, {0, 50, 73}, {0, 0.5f, 1.23f}},
        {{-1, 0}, {0, 100}, {0, 1}},
        {{-0.2f, 0.3f}, {0, 50}, {0, 0.5f}},
        {{0.5f}, {50}, {0.5f}},
    };
    for (const auto& c : cases)
    {
        QuaternionCurve source;
        for (float time : c.times)
            source.curve.AddKey(QuatKey(time, Quaternionf(0, 0, 0, 1), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 0)));
        CompressedAnimationCurve compressed;
        const QuaternionCurve back = RoundTrip(source, &compressed);
        EXPECT_EQ(c.deltas, Deltas(compressed));
        const std::vector<float> times = Times(back);
        ASSERT_EQ(c.back.size(), times.size());
        for (size_t i = 0; i < times.size(); ++i)
            EXPECT_FLOAT_EQ(c.back[i], times[i]) << i;
    }
    CompressedAnimationCurve compressed;
    CompressRotationCurve(compressed, MakeCurve({0, 0.5f, 1.0f}));
    // The largest difference is 50, which fits in six bits (up to 63) but not in five (up to 31).
    EXPECT_EQ(6, compressed.m_Times.m_BitSize);
}

TEST(CompressedAnimationCurve, ValuesKeepTheirSignAndSlopesTheirLayout)
{
    // A quaternion and its negation are the same rotation, so a lost sign would not show in the
    // pose; the test therefore compares w itself.
    QuaternionCurve source = MakeCurve({0, 1}, Quaternionf(0, 0, 0, -1));
    CompressedAnimationCurve compressed;
    QuaternionCurve back = RoundTrip(source, &compressed);
    EXPECT_NEAR(-1.0f, back.curve.GetKey(1).value.w, 1e-5f);
    // Two keys with four components each make 8 items; the in-slopes are stored once and serve as
    // out-slopes too.
    EXPECT_EQ(8u, compressed.m_Slopes.m_NumItems) << "equal in- and out-slopes: 4 n items";
    EXPECT_EQ("Hips/Spine", back.path);

    QuaternionCurve symmetric;
    symmetric.curve.AddKey(QuatKey(0, Quaternionf(0, 0, 0, 1), Quaternionf(0.5f, 0.5f, 0.5f, 0.5f), Quaternionf(0.5f, 0.5f, 0.5f, 0.5f)));
    symmetric.curve.AddKey(QuatKey(1, Quaternionf(0, 0, 0, 1), Quaternionf(0.5f, 0.5f, 0.5f, 0.5f), Quaternionf(0.5f, 0.5f, 0.5f, 0.5f)));
    back = RoundTrip(symmetric);
    // With every slope at 0.5 the range to quantise is zero, so there is no rounding and the
    // comparison can be exact.
    EXPECT_EQ(Quaternionf(0.5f, 0.5f, 0.5f, 0.5f), back.curve.GetKey(1).outSlope) << "all-equal slopes decode exactly";

    QuaternionCurve asymmetric;
    asymmetric.curve.AddKey(QuatKey(0, Quaternionf(0, 0, 0, 1), Quaternionf(-1, 0, 0, 0), Quaternionf(1, 0, 0, 0)));
    asymmetric.curve.AddKey(QuatKey(1, Quaternionf(0, 0, 0, 1), Quaternionf(0, 0, 0, 0), Quaternionf(0, 0, 0, 2)));
    asymmetric.curve.SetPreWrapMode(2);
    back = RoundTrip(asymmetric, &compressed);
    EXPECT_EQ(16u, compressed.m_Slopes.m_NumItems) << "different slopes: 8 n items";
    // The slopes run from -1 to 2, a range of 3, and six bits divide it into 63 steps. The
    // tolerance is one step, about 0.048.
    EXPECT_NEAR(-1.0f, back.curve.GetKey(0).inSlope.x, 3.0f / 63);
    EXPECT_NEAR(1.0f, back.curve.GetKey(0).outSlope.x, 3.0f / 63);
    EXPECT_NEAR(2.0f, back.curve.GetKey(1).outSlope.w, 3.0f / 63);
    EXPECT_EQ(2, back.curve.GetPreWrapMode());
}

TEST(CompressedAnimationCurve, NegativeTimesAreReportedOncePerClip)
{
    // Two curves start below zero but one message is expected for the whole clip. The empty curve
    // has no first key to look at and must pass through quietly.
    const std::vector<QuaternionCurve> curves = {MakeCurve({}), MakeCurve({-0.2f, 1}), MakeCurve({-0.5f, 1})};
    std::vector<CompressedAnimationCurve> compressed;
    LogCapture log;
    CompressRotationCurves(curves, compressed, "Walk", 17);
    ASSERT_EQ(1u, log.Count());
    EXPECT_EQ(1, log.Count("Animation Clip Walk contains negative time keys. This may cause your animation to look wrong, as negative "
                           "time keys are not supported in compressed animation clips!"));
    EXPECT_EQ(0, log.Entries()[0].mode & kLogModeError) << "a plain log entry";
    std::vector<QuaternionCurve> back;
    DecompressRotationCurves(compressed, back);
    ASSERT_EQ(3u, back.size());
    EXPECT_EQ(0, back[0].curve.GetKeyCount());
    // The keys -0.2 and 1 are moved up by 0.2 together, so the second one ends at 1.2.
    EXPECT_FLOAT_EQ(1.2f, back[1].curve.GetKey(1).time);
}

TEST(CompressedAnimationCurve, CorruptPackedDataGivesAnEmptyCurveAndOneError)
{
    CompressedAnimationCurve good;
    CompressRotationCurve(good, MakeCurve({0, 0.5f, 1.0f}));
    // The good curve has three keys, so it needs three rotations and twelve slope items; claims of
    // 2 and 8 are too few. Bit sizes of 200 and 40 exceed the 32 bits of an unpacked integer.
    const struct
    {
        const char* what;
        void (*corrupt)(CompressedAnimationCurve&);
    } cases[] = {
        {"time bits above 32", [](CompressedAnimationCurve& c) { c.m_Times.m_BitSize = 200; }},
        {"time data short", [](CompressedAnimationCurve& c) { c.m_Times.m_Data.resize_uninitialized(1); }},
        {"more keys than rotations", [](CompressedAnimationCurve& c) { c.m_Values.m_NumItems = 2; }},
        {"rotation data short", [](CompressedAnimationCurve& c) { c.m_Values.m_Data.resize_uninitialized(8); }},
        {"slope bits above 32", [](CompressedAnimationCurve& c) { c.m_Slopes.m_BitSize = 40; }},
        {"fewer slopes than keys", [](CompressedAnimationCurve& c) { c.m_Slopes.m_NumItems = 8; }},
        {"a key count with no data behind it", [](CompressedAnimationCurve& c) {
             // At zero bits per item any count needs zero bytes, so comparing the data length
             // alone would accept this one. It has to be refused by other means.
             c.m_Times.m_NumItems = 0x7FFFFFFF;
             c.m_Times.m_BitSize = 0;
         }},
    };
    for (const auto& c : cases)
    {
        CompressedAnimationCurve corrupt = good;
        c.corrupt(corrupt);
        // The target starts with two keys, so finding it empty afterwards proves that a failed
        // expansion clears old content.
        QuaternionCurve back = MakeCurve({5, 6});
        LogCapture log;
        EXPECT_FALSE(DecompressRotationCurve(corrupt, back)) << c.what;
        EXPECT_EQ(0, back.curve.GetKeyCount()) << c.what;
        EXPECT_EQ(1u, log.Count()) << c.what;
    }
}

TEST(CompressedAnimationCurve, SerializedFormMatchesHandBuiltBytes)
{
    CompressedAnimationCurve compressed;
    CompressRotationCurve(compressed, MakeCurve({0.5f}));
    StreamBuilder expected;
    expected.Put<int32_t>(10).Put('H').Put('i').Put('p').Put('s').Put('/').Put('S').Put('p').Put('i').Put('n').Put('e').Align();
    // One time item: 0.5 becomes 50, which takes six bits and so a single byte. The bit size
    // follows the data.
    expected.Put<uint32_t>(1).Put<int32_t>(1).Put<uint8_t>(50).Align().Put<uint8_t>(6).Align();
    expected.Put<uint32_t>(1).Put<int32_t>(4).Put<uint8_t>(0xFB).Put<uint8_t>(0xF7).Put<uint8_t>(0xDF).Put<uint8_t>(0x7F).Align().Align();
    // Four slope items of six bits are 24 bits, hence three bytes. They are zero because MakeCurve
    // gives zero slopes.
    expected.Put<uint32_t>(4).Put(0.0f).Put(0.0f).Put<int32_t>(3).Put<uint8_t>(0).Put<uint8_t>(0).Put<uint8_t>(0).Align().Put<uint8_t>(6).Align();
    expected.Put<int32_t>(kClamp).Put<int32_t>(kClamp);
    dynamic_array<uint8_t> bytes = WriteToBytes(compressed);
    // Comparing raw bytes pins the stored format; a round trip alone would miss a change made to
    // both writer and reader.
    EXPECT_EQ(expected.Bytes(), ToVector(bytes));

    CompressedAnimationCurve read;
    ReadFromBytes(bytes, read);
    QuaternionCurve back;
    ASSERT_TRUE(DecompressRotationCurve(read, back));
    EXPECT_FLOAT_EQ(0.5f, back.curve.GetKey(0).time);
    EXPECT_NEAR(1.0f, back.curve.GetKey(0).value.w, 1e-5f);
}
