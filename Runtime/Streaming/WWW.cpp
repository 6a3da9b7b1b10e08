#include "Runtime/Streaming/WWW.h"

#include <algorithm>

#include "Runtime/Misc/DelayedCallManager.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Streaming/TarnuWebStream.h"
#include "Runtime/Streaming/WebStreamHeader.h"
#include "Runtime/Utilities/Log.h"

WWW::WWW(bool cached, int cacheVersion, uint32_t expectedCRC)
    : m_StreamLoader(nullptr), m_StreamDecided(false), m_BytesHandedToLoader(0), m_AudioClip(nullptr), m_Cached(cached),
      m_CacheVersion(cacheVersion), m_ExpectedCRC(expectedCRC), m_ThreadPriority(kNormalPriority), m_RefCount(1)
{
}

WWW::~WWW()
{
    if (m_StreamLoader)
        m_StreamLoader->Release();
}

void WWW::Release()
{
    if (m_RefCount.fetch_sub(1) == 1)
        delete this;
}

bool WWW::IsCachedDownload()
{
    if (m_StreamLoader)
        return !m_StreamLoader->GetCacheUrl().empty();
    return m_Cached;
}

void WWW::SetThreadPriority(int priority)
{
    m_ThreadPriority = priority;
    if (m_StreamLoader)
        m_StreamLoader->GetThread().SetPriority(priority);
}

void WWW::FeedStreamLoader(bool finished)
{
    if (!m_StreamDecided)
    {
        LockPartialData();
        WebStreamHeader header;
        const uint8_t* data = GetPartialData();
        int size = GetPartialSize();
        int result = data != nullptr ? ParseWebStreamHeader(data, data + size, header) : kWebStreamHeaderNeedsMoreData;
        UnlockPartialData();
        if (result == kWebStreamHeaderInvalid)
            m_StreamDecided = true;
        else if (result == kWebStreamHeaderComplete)
        {
            m_StreamLoader = m_Cached ? TarnuWebStream::Create(GetUrl(), m_CacheVersion, m_ExpectedCRC)
                                      : TarnuWebStream::Create(nullptr, 0, m_ExpectedCRC);
            m_StreamDecided = true;
            if (m_StreamLoader)
            {
                m_StreamLoader->GetThread().SetPriority(m_ThreadPriority);
                m_StreamLoader->AddRef();
            }
        }
    }
    if (m_StreamLoader)
    {
        LockPartialData();
        const uint8_t* data = GetPartialData();
        int size = GetPartialSize();
        m_StreamLoader->FeedData(data + m_BytesHandedToLoader, size - m_BytesHandedToLoader, finished ? 1 : 0);
        m_BytesHandedToLoader = GetPartialSize();
        UnlockPartialData();
    }
}

bool WWW::IsDone()
{
    if (m_StreamLoader)
        return m_StreamLoader->IsReady();
    return IsTransferDone();
}

int WWW::GetStreamExpectedSize()
{
    if (m_StreamLoader && m_StreamLoader->IsHeaderParsed())
        return static_cast<int>(m_StreamLoader->GetHeader().completeSize);
    return 0;
}

namespace
{
WWWFactory* gWWWFactory = nullptr;
}

void SetWWWFactory(WWWFactory* factory)
{
    gWWWFactory = factory;
}

WWW* CreateWWW(const char* url, const void* postData, int postLength, const WWWHeaders& headers, bool cached,
               int cacheVersion, uint32_t expectedCRC)
{
    ERROR_RETURN_IF(gWWWFactory == nullptr, "WWW: this player has no download support", nullptr);
    return gWWWFactory(url, postData, postLength, headers, cached, cacheVersion, expectedCRC);
}

double ComputeDownloadETA(int received, int expected, double startTime)
{
    double elapsed = std::max(PlatformRealtimeSeconds() - startTime, 0.1);
    double rate = received / elapsed;
    double remaining = std::max(double(expected) - double(received), 0.0);
    return remaining / rate;
}

namespace
{
struct WWWDelayedCall
{
    WWW* download;
    WWWDoneCallback* callback;
    Object* object;
    void* userData;
    WWWDoneCleanup* cleanup;
};

bool IsThisRecord(void* userData, void* argument) { return userData == argument; }

void ReleaseDelayedCall(void* userData)
{
    WWWDelayedCall* record = static_cast<WWWDelayedCall*>(userData);
    record->download->Release();
    if (record->cleanup)
        record->cleanup(record->userData);
    delete record;
}

void CheckDownloadDone(Object* object, void* userData)
{
    WWWDelayedCall* record = static_cast<WWWDelayedCall*>(userData);
    if (record->download && !record->download->IsDone())
        return;
    record->callback(object, record->userData);
    GetDelayedCallManager().CancelMatching(object, CheckDownloadDone, IsThisRecord, record);
}
}

void CallWhenWWWDone(WWW* download, WWWDoneCallback* callback, Object* object, void* userData, WWWDoneCleanup* cleanup)
{
    download->AddRef();
    WWWDelayedCall* record = new WWWDelayedCall{download, callback, object, userData, cleanup};
    GetDelayedCallManager().Schedule(CheckDownloadDone, object, 0.0f, record, -1.0f, ReleaseDelayedCall,
                                     kRunDynamicFrameRate | kWaitForNextFrame);
}

WWWDoneCallback* WWWDoneCheckCallback()
{
    return CheckDownloadDone;
}
