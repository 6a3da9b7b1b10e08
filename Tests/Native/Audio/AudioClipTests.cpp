// Audio clips: kit modes, serialized form, sound creation and the stream pool.

#include <cstring>

#include "AudioEngineFixture.h"
#include "AudioFixtures.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Serialize/MemoryCacheReader.h"
#include "Runtime/Serialize/MemoryCacheWriter.h"
#include "Runtime/Serialize/ReadStreamTransfer.h"
#include "Runtime/Serialize/ResourceImage.h"
#include "Runtime/Serialize/WriteStreamTransfer.h"
#include "Tests/Native/Support/TempFolder.h"

using namespace AudioKit;

namespace
{
// The clip is not recorded anywhere: each caller adds it to the fixture's objects, which TearDown
// destroys.
AudioClip* NewClip()
{
    return static_cast<AudioClip*>(ProduceObjectOfClass(AudioClip::kClassID, 0, kMemBaseObject, CreationModeDefault));
}

// Serializes the clip into memory, so that a test can check the exact byte count and feed the same
// bytes to Read.
dynamic_array<uint8_t> Write(AudioClip& clip)
{
    dynamic_array<uint8_t> bytes;
    MemoryCacheWriter writer(bytes);
    WriteStreamTransfer transfer(0);
    transfer.SetWriter(writer);
    clip.WriteSerialized(transfer);
    EXPECT_TRUE(transfer.Finish());
    return bytes;
}

// Reads the clip from bytes; with streamedPath the file has a streamed image there.
size_t Read(dynamic_array<uint8_t>& bytes, AudioClip& clip, const std::string& streamedPath = "")
{
    MemoryCacheReader reader(bytes);
    ReadStreamTransfer transfer;
    transfer.SetReader(reader, 0, bytes.size());
    // All entries start as null, so without a path the transfer has no streamed image to offer the
    // clip.
    ResourceImage* images[kResourceImageCount] = {};
    // Owned here and destroyed on return, after the clip has been read. Whatever the clip keeps of
    // the image, such as its path, has to outlive it.
    std::unique_ptr<ResourceImage> streamed;
    if (!streamedPath.empty())
    {
        streamed.reset(new ResourceImage(streamedPath, true));
        images[kResourceImageStreamed] = streamed.get();
    }
    transfer.SetResourceImages(images);
    clip.ReadSerialized(transfer);
    // The result is compared with the size of the input, so a clip that reads too few or too many
    // fields fails the test.
    return transfer.Finish();
}
}

TEST_F(AudioEngineTest, KitModeFollowsTheDataSourceLoadTypeAndSoundType)
{
    // The mode is compared as a whole word, so an unexpected extra bit fails a row just as a
    // missing one does.
    struct Case { const char* name; bool is3D; int stream; int type; bool streamed; unsigned mode; };
    // The 2D and 3D bases differ only in the bits 0x08 and 0x10. Rows whose data is held in memory
    // all include 0x800 (0x880 and 0xA00 contain it), and the streamed file alone lacks it. Type
    // 30 must get the same word as raw PCM, so an unlisted type has a defined result.
    const Case cases[] = {
        { "2D decompressed wav", false, 0, kSoundTypeWAV, false, 0x0400804A | 0x800 },
        { "3D decompressed wav", true, 0, kSoundTypeWAV, false, 0x04008052 | 0x800 },
        { "compressed ogg streams from memory", false, 1, kSoundTypeOggVorbis, false, 0x0400804A | 0x880 },
        { "compressed mpeg stays a sample with accurate time", false, 1, kSoundTypeMPEG, false, 0x0400804A | 0xA00 | 0x4000 },
        { "compressed module", true, 1, kSoundTypeXM, false, 0x04008052 | 0xA00 | 0x4000 },
        { "compressed raw pcm", false, 1, kSoundTypeRaw, false, 0x0400804A | 0x880 },
        { "decompressed mpeg keeps accurate time", false, 0, kSoundTypeMPEG, false, 0x0400804A | 0x800 | 0x4000 },
        { "streamed file", false, 2, kSoundTypeOggVorbis, true, 0x0400804A | 0x80 },
        { "type past the tables", false, 1, 30, false, 0x0400804A | 0x880 },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AudioClip* clip = NewClip();
        objects.push_back(clip);
        clip->Set3D(c.is3D);
        clip->SetStream(c.stream);
        if (c.streamed)
            clip->SetStreamedResource("clip.resS", 0, 10, c.type);
        else
            clip->SetAudioData(nullptr, 0, c.type, 0);
        // StartManager is not called in this test: the mode has to follow from the clip's own
        // settings, without a sound being made.
        EXPECT_EQ(c.mode, clip->CalculateKitMode());
    }
}

TEST_F(AudioEngineTest, ClipRoundTripsAndTheStreamedBranchRecordsOnlyWhereTheDataLies)
{
    AudioClip* clip = NewClip();
    objects.push_back(clip);
    const uint8_t data[] = { 1, 2, 3, 4, 5 };
    clip->SetAudioData(data, sizeof(data), kSoundTypeWAV, kFormatPCM16);
    clip->SetStream(1);
    // The expected size is 32 bytes: an empty name is just its 4-byte length, the two flags are
    // padded to 4 bytes, and the 5 data bytes after their count are padded to 8.
    dynamic_array<uint8_t> bytes = Write(*clip);
    // name (empty), format, type, 3D, hardware, align, stream, count, bytes, align
    EXPECT_EQ(4u + 4 + 4 + 4 + 4 + 4 + 5 + 3, bytes.size());
    AudioClip* copy = NewClip();
    objects.push_back(copy);
    EXPECT_EQ(bytes.size(), Read(bytes, *copy));
    EXPECT_EQ(kSoundTypeWAV, copy->GetType());
    EXPECT_EQ(kFormatPCM16, copy->GetFormat());
    EXPECT_EQ(1, copy->GetStream());
    EXPECT_EQ(std::vector<uint8_t>(data, data + 5), copy->GetAudioData());

    // m_Stream 2 with a streamed image: size and offset words, no bytes and no alignment.
    dynamic_array<uint8_t> streamed;
    // Seven words in the order of the fields: name length, format, type, the two flags, stream,
    // size and offset. 0x0101 sets both flag bytes and supplies their two padding bytes as zeros,
    // which relies on a little-endian host.
    for (uint32_t word : { 0u, 14u, 20u, 0x0101u, 2u, 4000u, 128u })
        streamed.insert(streamed.end(), reinterpret_cast<uint8_t*>(&word), reinterpret_cast<uint8_t*>(&word) + 4);
    AudioClip* fromStream = NewClip();
    objects.push_back(fromStream);
    // All 28 bytes must be consumed. A reader that took 4000 for an array count would try to read
    // bytes that are not there.
    EXPECT_EQ(streamed.size(), Read(streamed, *fromStream, "level0.resS"));
    EXPECT_EQ(4000u, fromStream->GetStreamedSize());
    EXPECT_EQ(128u, fromStream->GetStreamedOffset());
    // The path comes from the image handed to the transfer, as the serialized words hold only size
    // and offset.
    EXPECT_EQ("level0.resS", fromStream->GetStreamedPath());
    EXPECT_TRUE(fromStream->GetAudioData().empty());
}

TEST_F(AudioEngineTest, ClipWithoutDataHasNoSound)
{
    // With the manager running, the failures below come from the clip's missing data and not from
    // a missing sound system.
    StartManager();
    AudioClip* clip = NewClip();
    objects.push_back(clip);
    EXPECT_FALSE(clip->LoadSound());
    EXPECT_EQ(nullptr, clip->GetSound());
    EXPECT_EQ(0.0f, clip->GetLength());
    EXPECT_EQ(0u, clip->GetSampleCount());
    EXPECT_FALSE(clip->CreateChannel());
}

TEST_F(AudioEngineTest, LoadedClipReadsItsFormatAndFreesDataTheKitCopied)
{
    StartManager();
    // 22050 stereo frames at 22050 Hz last one second. The sample count below is per channel, so
    // it is 22050 and not 44100.
    AudioClip* clip = MakeClip(AudioFixtures::Wave(AudioFixtures::Sine(22050, 2, 22050, 300.0f), 2, 22050), kSoundTypeWAV);
    ASSERT_NE(nullptr, clip->GetSound());
    EXPECT_EQ(2, clip->ChannelCount());
    EXPECT_EQ(22050, clip->Frequency());
    EXPECT_EQ(16, clip->BitsPerSample());
    EXPECT_FLOAT_EQ(1.0f, clip->GetLength());
    EXPECT_EQ(22050u, clip->GetSampleCount());
    // The clip gives up its own bytes once the sound is loaded, so they can't serve to build the
    // sound a second time.
    EXPECT_TRUE(clip->GetAudioData().empty());
    EXPECT_FALSE(clip->Is3D());
    // After a kit restart such a clip is read again from its file; one made in code has none.
    manager->ReinitializeKit();
    EXPECT_EQ(nullptr, clip->GetSound());
}

TEST_F(AudioEngineTest, InMemoryStreamPoolGrowsForOverlappingPlaysAndReusesFinishedOnes)
{
    StartManager();
    // Stream mode 1 with Ogg Vorbis makes an in-memory stream. The pool holds one sound after
    // loading, and a second overlapping play needs another.
    AudioClip* clip = MakeClip(AudioFixtures::OggVorbis(1500, 1, 44100), kSoundTypeOggVorbis, 1);
    ASSERT_TRUE(clip->IsStreamSound());
    EXPECT_EQ(1u, clip->GetStreamPoolSize());
    Channel first = clip->CreateChannel();
    ASSERT_TRUE(first);
    Channel second = clip->CreateChannel();
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_EQ(2u, clip->GetStreamPoolSize());
    // Only the first channel is unpaused. The second stays paused, so mixing does not finish it
    // and its pool entry remains in use.
    first.setPaused(false);
    manager->GetSystem()->mixBlocks(3); // the first plays to its end
    bool playing = false;
    // A channel that has played out is reported through an invalid handle, not through a false
    // playing flag.
    EXPECT_EQ(kErrInvalidHandle, first.isPlaying(&playing));
    Channel third = clip->CreateChannel();
    ASSERT_TRUE(third);
    // The third play takes over the entry of the finished first one, so the pool stays at two.
    EXPECT_EQ(2u, clip->GetStreamPoolSize());
    // The second channel's handle must still be valid, which shows that the third play did not
    // take its sound.
    EXPECT_EQ(kOK, second.isPlaying(&playing));
}

TEST_F(AudioEngineTest, StreamedMpegRefusedAsHardwareDecodedIsMadeAsPlainMpeg)
{
    StartManager();
    TempFolder folder;
    const std::vector<uint8_t> mpeg = AudioFixtures::Mpeg(11025, 1, 44100);
    // The 100 leading zero bytes put the clip at a non-zero offset, so a loader that ignored the
    // offset would start on padding.
    std::vector<uint8_t> file(100, 0);
    file.insert(file.end(), mpeg.begin(), mpeg.end());
    const std::string path = folder.Path() + "/clip.resS";
    FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, out);
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
    AudioClip* clip = NewClip();
    objects.push_back(clip);
    clip->SetStream(2);
    clip->SetStreamedResource(path, 100, static_cast<uint32_t>(mpeg.size()), kSoundTypeMPEG);
    ASSERT_TRUE(clip->LoadSound());
    int type = 0;
    // The type is asked of the sound itself, since the clip would just repeat the type it was
    // given.
    clip->GetSound()->getFormat(&type, nullptr, nullptr, nullptr);
    EXPECT_EQ(kSoundTypeMPEG, type);
    EXPECT_TRUE(clip->IsStreamSound());
    // Without an encoder tag the decoder counts whole MPEG frames, padding included.
    EXPECT_NEAR(11025.0, double(clip->GetSampleCount()), 2304.0);
}
