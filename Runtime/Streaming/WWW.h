#pragma once
// The download object: one HTTP request with its response, shared by the managed download class,
// coroutines waiting for it, a streamed audio clip and an asset bundle built from it. The
// platform class performs the transfer and implements the pure operations; this base holds the
// reference count, the probe that recognises a web stream in the bytes received so far and feeds
// its loader, the loader thread's priority and the completion test.

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

class AudioClip;
class Object;
class TarnuWebStream;

class WWW
{
public:
    WWW(bool cached, int cacheVersion, uint32_t expectedCRC);

    virtual const uint8_t* GetData() = 0;
    virtual const uint8_t* GetPartialData() = 0;
    virtual int GetSize() = 0;
    virtual int GetPartialSize() = 0;
    virtual double GetETA() = 0;
    virtual void LockPartialData() = 0;
    virtual void UnlockPartialData() = 0;
    virtual void Cancel() = 0;
    virtual float GetProgress() = 0;
    virtual float GetUploadProgress() = 0;
    // Null when there is no error.
    virtual const char* GetError() = 0;
    virtual const char* GetUrl() = 0;
    virtual std::string GetResponseHeaders() { return m_ResponseHeaders; }
    virtual bool IsDownloadDone() = 0;
    // Joins the loader's thread and runs its per-frame step when a loader exists.
    virtual void FinishStream() = 0;
    // 1 when the bytes may be handed to scripts.
    virtual int HasCrossDomainAccess() { return 1; }
    // 2 for a download whose data may only be read as an asset bundle.
    virtual int GetKind() = 0;
    virtual TarnuWebStream* GetStreamLoader() { return m_StreamLoader; }
    // With a loader: its cache URL is not empty (false after a fall-back to memory).
    virtual bool IsCachedDownload();
    // Stored; applied to the loader's thread when a loader exists (or once it is created).
    virtual void SetThreadPriority(int priority);
    virtual ~WWW();
    virtual bool IsTransferDone() = 0;

    void AddRef() { m_RefCount.fetch_add(1); }
    // Destroys the download with the last reference, on the thread that drops it.
    void Release();

    // Called by the platform class after each arrival of data (finished 0) and once when the
    // transfer completed (finished 1), on the thread that delivers the transfer's events.
    void FeedStreamLoader(bool finished);
    // With a loader its readiness, else the transfer's end.
    bool IsDone();
    // The web stream header's complete size once parsed, else 0.
    int GetStreamExpectedSize();

    AudioClip* GetAudioClip() const { return m_AudioClip; }
    void SetAudioClip(AudioClip* clip) { m_AudioClip = clip; }
    int GetThreadPriority() const { return m_ThreadPriority; }

protected:
    std::string m_ResponseHeaders;

private:
    TarnuWebStream* m_StreamLoader;
    bool m_StreamDecided;
    int32_t m_BytesHandedToLoader;
    AudioClip* m_AudioClip;
    bool m_Cached;
    int m_CacheVersion;
    uint32_t m_ExpectedCRC;
    int m_ThreadPriority;
    std::atomic<int32_t> m_RefCount;   // the AtomicRefCounter: changed only by atomic adds
};

// Seconds left at the average rate so far; elapsed time counts as at least 0.1 seconds.
double ComputeDownloadETA(int received, int expected, double startTime);

// Request header fields by name, in byte-wise name order.
typedef std::map<std::string, std::string> WWWHeaders;

// The platform's download: starts the request at once. postLength -1 (or a null postData) makes a
// GET; otherwise a POST of postLength bytes. Null when the request is refused (logged).
typedef WWW* WWWFactory(const char* url, const void* postData, int postLength, const WWWHeaders& headers,
                        bool cached, int cacheVersion, uint32_t expectedCRC);
// The platform shell installs its download class; null removes it.
void SetWWWFactory(WWWFactory* factory);
// A new download with one reference, or null (logged) when the factory refuses or none is installed.
WWW* CreateWWW(const char* url, const void* postData, int postLength, const WWWHeaders& headers, bool cached,
               int cacheVersion, uint32_t expectedCRC);

typedef void WWWDoneCallback(Object* object, void* userData);
typedef void WWWDoneCleanup(void* userData);
// Runs callback(object, userData) once, in the first frame check after the download is done; the
// download stays referenced until the check is removed, then cleanup(userData) runs.
void CallWhenWWWDone(WWW* download, WWWDoneCallback* callback, Object* object, void* userData, WWWDoneCleanup* cleanup);
// The delayed-call callback of those checks, by which an owner's waits are cancelled.
WWWDoneCallback* WWWDoneCheckCallback();
