// Clips read from a download while and after it arrives: the download is an in-memory stand-in
// whose bytes grow as the test hands them over, read by the kit through the file callbacks.

#include <mutex>

#include "AudioEngineFixture.h"
#include "AudioFixtures.h"
#include "Runtime/Audio/DownloadFileCallbacks.h"
#include "Runtime/BaseClasses/InstanceIDs.h"
#include "Runtime/Streaming/WWW.h"
#include "Tests/Native/Support/LogCapture.h"

using namespace AudioKit;

namespace
{
// Holds the whole content from the start and moves only the arrived count, so the data pointer
// stays the same as the download grows. Readers must go by the size, because the pointer also
// reaches bytes that have not arrived yet.
class GrowingDownload : public WWW
{
public:
    GrowingDownload(const char* url, std::vector<uint8_t> all) : WWW(false, 0, 0), m_Url(url), m_All(std::move(all)) {}

    // The first bytes of the whole have arrived.
    void Arrive(size_t bytes)
    {
        // The same mutex as LockPartialData, so the count can't grow while a reader holds the
        // partial data locked.
        std::lock_guard<std::recursive_mutex> lock(m_Mutex);
        // Clamped to the whole, so a test may ask for more than there is.
        m_Arrived = std::min(bytes, m_All.size());
    }
    void Complete() { Arrive(m_All.size()); }

    const uint8_t* GetData() override { return m_All.data(); }
    const uint8_t* GetPartialData() override { return m_All.data(); }
    int GetSize() override { return static_cast<int>(m_Arrived); }
    int GetPartialSize() override { return static_cast<int>(m_Arrived); }
    double GetETA() override { return 0.0; }
    // The lock outlives the call and must be matched by UnlockPartialData on the same thread. The
    // mutex is recursive, so a thread already holding it can lock again.
    void LockPartialData() override { m_Mutex.lock(); }
    void UnlockPartialData() override { m_Mutex.unlock(); }
    void Cancel() override {}
    // The arrived share of the whole, from which a reader can work out the full size. An empty
    // download reports zero instead of dividing by zero.
    float GetProgress() override { return m_All.empty() ? 0.0f : static_cast<float>(m_Arrived) / m_All.size(); }
    float GetUploadProgress() override { return 1.0f; }
    const char* GetError() override { return nullptr; }
    const char* GetUrl() override { return m_Url.c_str(); }
    bool IsDownloadDone() override { return m_Arrived == m_All.size(); }
    void FinishStream() override {}
    int GetKind() override { return 0; }
    bool IsTransferDone() override { return IsDownloadDone(); }

private:
    std::string m_Url;
    std::vector<uint8_t> m_All;
    size_t m_Arrived = 0;
    std::recursive_mutex m_Mutex;
};

class AudioDownloadTest : public AudioEngineTest
{
protected:
    void SetUp() override
    {
        AudioEngineTest::SetUp();
        StartManager();
    }
    void TearDown() override
    {
        // The base destroys the clips and the manager first, since they may still refer to the
        // downloads. Only then does the test let go of the downloads.
        AudioEngineTest::TearDown();
        for (GrowingDownload* download : downloads)
            download->Release();
    }

    // The download starts with nothing arrived; a test that needs bytes calls Arrive or Complete.
    GrowingDownload* Download(const char* url, std::vector<uint8_t> bytes)
    {
        downloads.push_back(new GrowingDownload(url, std::move(bytes)));
        return downloads.back();
    }
    // Makes a 2D clip, so that its loudness does not depend on a listener's position, and records
    // it for TearDown.
    AudioClip* NewClip()
    {
        AudioClip* clip = static_cast<AudioClip*>(ProduceObjectOfClass(AudioClip::kClassID, 0, kMemBaseObject, CreationModeDefault));
        clip->Set3D(false);
        objects.push_back(clip);
        return clip;
    }

    std::vector<GrowingDownload*> downloads;
};
}

TEST_F(AudioDownloadTest, TheTypeComesFromTheUrlUnlessGiven)
{
    struct Case
    {
        const char* url;
        int type;
        bool accepted;
        const char* message;
    };
    // A type that is given wins over the extension, so the .ogg URL is accepted as WAV. The
    // extension is matched without regard to case and ends before the query: "theme.WAV?version=3"
    // is a WAV. The dot in "v1.2" belongs to a folder and must not be taken for the extension.
    const Case cases[] = {
        { "http://127.0.0.1/music/theme.ogg", 0, false, "Streaming of 'ogg' on this platform is not supported" },
        { "http://127.0.0.1/music/theme.ogg", kSoundTypeWAV, true, nullptr },
        { "http://127.0.0.1/music/theme", 0, false, "Unable to determine the audio type from the URL (http://127.0.0.1/music/theme) . Please specify the type." },
        { "http://127.0.0.1/v1.2/theme.flac", 0, false, "Unable to determine the audio type from the URL (http://127.0.0.1/v1.2/theme.flac) . Please specify the type." },
        { "http://127.0.0.1/theme.WAV?version=3", 0, true, nullptr },
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.url);
        LogCapture log;
        // No bytes arrive in this test, so acceptance rests on the type alone and not on the
        // content.
        GrowingDownload* download = Download(c.url, SineWave(100));
        AudioClip* clip = NewClip();
        EXPECT_EQ(c.accepted, clip->InitFromDownload(download, false, c.type));
        // Clip and download point at each other once accepted. A refusal must leave both sides
        // unset.
        EXPECT_EQ(c.accepted ? clip : nullptr, download->GetAudioClip());
        EXPECT_EQ(c.accepted ? download : nullptr, clip->GetDownload());
        if (c.message != nullptr)
            EXPECT_TRUE(log.Contains(c.message));
    }
    EXPECT_EQ(kSoundTypeMPEG, AudioClip::TypeFromExtension("mp2"));
    EXPECT_EQ(kSoundTypeXM, AudioClip::TypeFromExtension("xm"));
    EXPECT_EQ(kSoundTypeS3M, AudioClip::TypeFromExtension("s3m"));
}

TEST_F(AudioDownloadTest, FileCallbacksReadWhatArrivedAndTellTheSizeFromTheProgress)
{
    GrowingDownload* download = Download("http://127.0.0.1/a.wav", std::vector<uint8_t>(1000, 7));
    // The callbacks receive the download's address in place of a file name. The cast to WWW comes
    // first, so that the pointer is one to the base class and not to the derived test type.
    const char* name = reinterpret_cast<const char*>(static_cast<WWW*>(download));
    unsigned size = 0;
    void *handle = nullptr, *cursor = nullptr;
    // Nothing has arrived yet, which is a reason to try again later, while a null name is a plain
    // error.
    EXPECT_EQ(kErrFileNotReady, DownloadFileOpen(name, 0, &size, &handle, &cursor));
    EXPECT_EQ(kErrInvalidParam, DownloadFileOpen(nullptr, 0, &size, &handle, &cursor));
    // 250 bytes at a progress of 0.25 give the size 250 / 0.25 = 1000.
    download->Arrive(250);
    ASSERT_EQ(kOK, DownloadFileOpen(name, 0, &size, &handle, &cursor));
    EXPECT_EQ(1000u, size);
    uint8_t buffer[400];
    unsigned read = 0;
    EXPECT_EQ(kOK, DownloadFileRead(handle, buffer, 200, &read, cursor));
    EXPECT_EQ(200u, read);
    // Only 50 of the 250 arrived bytes are left. The read delivers them and reports the end of the
    // data along with the short count.
    EXPECT_EQ(kErrFileEndOfData, DownloadFileRead(handle, buffer, 200, &read, cursor));
    EXPECT_EQ(50u, read);
    // Seeking is bounded by the full size and not by what has arrived, so 900 is accepted. The
    // read there then finds no data yet, and 1001 lies past the size.
    EXPECT_EQ(kOK, DownloadFileSeek(handle, 900, cursor));
    EXPECT_EQ(kErrFileNotReady, DownloadFileRead(handle, buffer, 10, &read, cursor));
    EXPECT_EQ(kErrFileCouldNotSeek, DownloadFileSeek(handle, 1001, cursor));
    EXPECT_EQ(kOK, DownloadFileClose(handle, cursor));

    // Before any progress is known the size is the largest 32-bit one; a download stream cannot seek.
    GrowingDownload* unknown = Download("http://127.0.0.1/b.wav", SineWave(44100));
    unknown->Arrive(4096);
    AudioClip* clip = NewClip();
    // The second argument makes the clip a download stream, and that is what turns the seek below
    // into a refusal. The same kind of seek was accepted above, where no clip was attached.
    ASSERT_TRUE(clip->InitFromDownload(unknown, true, 0));
    name = reinterpret_cast<const char*>(static_cast<WWW*>(unknown));
    ASSERT_EQ(kOK, DownloadFileOpen(name, 0, &size, &handle, &cursor));
    // 4096 bytes have arrived and the progress is above zero, so a size can be estimated and the
    // largest value is not used.
    EXPECT_LT(size, 4294967295u);
    EXPECT_EQ(kErrFileCouldNotSeek, DownloadFileSeek(handle, 10, cursor));
    DownloadFileClose(handle, cursor);
}

TEST_F(AudioDownloadTest, ProgressZeroOpensWithTheLargestSize)
{
    // Reports no progress even though bytes have arrived, like a transfer whose total length is
    // not known.
    class Unknown : public GrowingDownload
    {
    public:
        using GrowingDownload::GrowingDownload;
        float GetProgress() override { return 0.0f; }
    };
    Unknown* download = new Unknown("http://127.0.0.1/c.wav", std::vector<uint8_t>(100, 1));
    // Recorded by hand, as Download makes only the base type; TearDown releases it with the
    // others.
    downloads.push_back(download);
    download->Arrive(10);
    unsigned size = 0;
    void *handle = nullptr, *cursor = nullptr;
    ASSERT_EQ(kOK, DownloadFileOpen(reinterpret_cast<const char*>(static_cast<WWW*>(download)), 0, &size, &handle, &cursor));
    EXPECT_EQ(4294967295u, size);
    // Position 50 is past the 10 bytes that arrived but within the assumed size, so the seek
    // succeeds.
    EXPECT_EQ(kOK, DownloadFileSeek(handle, 50, cursor));
    DownloadFileClose(handle, cursor);
}

TEST_F(AudioDownloadTest, ClipPlaysOnceTheDownloadIsComplete)
{
    for (auto [url, bytes] : { std::pair{ "http://127.0.0.1/tone.wav", SineWave() }, { "http://127.0.0.1/tone.mp3", AudioFixtures::Mpeg(44100, 1, 44100) } })
    {
        SCOPED_TRACE(url);
        GrowingDownload* download = Download(url, bytes);
        download->Arrive(bytes.size() / 2);
        AudioClip* clip = NewClip();
        // Not a stream: the clip needs the complete file, so half of it leaves the clip not ready
        // and Play without a channel.
        ASSERT_TRUE(clip->InitFromDownload(download, false, 0));
        EXPECT_FALSE(clip->IsReadyToPlay());
        AudioSource* source = MakeSource(clip);
        source->Play(0.0);
        EXPECT_FALSE(source->GetChannel());
        download->Complete();
        EXPECT_TRUE(clip->IsReadyToPlay());
        // Play is called again because the first call produced no channel.
        source->Play(0.0);
        // The first three blocks are rendered and dropped, so the level is measured after the
        // start of the sound.
        UpdateAndRender(3);
        EXPECT_GT(Rms(UpdateAndRender(2)), 0.1);
    }
}

TEST_F(AudioDownloadTest, DownloadStreamPlaysWhileItArrives)
{
    for (auto [url, bytes] : { std::pair{ "http://127.0.0.1/tone.wav", SineWave() }, { "http://127.0.0.1/tone.mp3", AudioFixtures::Mpeg(44100, 1, 44100) } })
    {
        SCOPED_TRACE(url);
        GrowingDownload* download = Download(url, bytes);
        download->Arrive(bytes.size() / 2);
        AudioClip* clip = NewClip();
        // The same half of the file as in the test above, but as a stream it is enough to be ready
        // and to get a channel at once.
        ASSERT_TRUE(clip->InitFromDownload(download, true, 0));
        EXPECT_TRUE(clip->IsReadyToPlay()) << manager->GetLastErrorText();
        EXPECT_TRUE(clip->IsDownloadStream());
        AudioSource* source = MakeSource(clip);
        source->Play(0.0);
        ASSERT_TRUE(source->GetChannel());
        UpdateAndRender(3);
        // An RMS above 0.1 tells the tone from silence; the exact level is not being tested.
        EXPECT_GT(Rms(UpdateAndRender(2)), 0.1);
        download->Complete();
        source->Play(0.0); // a fresh sound over all of it
        UpdateAndRender(3);
        EXPECT_GT(Rms(UpdateAndRender(2)), 0.1);
    }
}
