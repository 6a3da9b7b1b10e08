#pragma once
// The loader of one download that is a web stream. The receiving thread queues the bytes in
// 128 KB chunks (FeedData); the loader's own thread parses the header from the first chunk,
// creates the file stream that decodes and stores the payload and feeds it chunk by chunk; once
// per frame the main thread (UpdateAll) finds how many levels the decoded data covers, makes the
// complete directory entries known and sets the ready flag.
//
// Locks, in nesting order: the registry mutex (registry, reference counts, creation and
// replacement of the file stream), the stream's entry-list mutex, the persistent manager's lock.
// The queue mutex is never held while another lock is taken or a chunk is processed.

#include <atomic>
#include <cstdint>
#include <list>
#include <string>

#include "Runtime/Streaming/WebStreamHeader.h"
#include "Runtime/Utilities/Mutex.h"
#include "Runtime/Utilities/Thread.h"

class FileStream;

class TarnuWebStream
{
public:
    // Allocates (label "File") and constructs a loader: its background thread starts and it is
    // registered. The caller adds the first reference. A null or empty URL keeps it in memory.
    static TarnuWebStream* Create(const char* cacheUrl, int cacheVersion, uint32_t expectedCRC);
    TarnuWebStream(const TarnuWebStream&) = delete;
    TarnuWebStream& operator=(const TarnuWebStream&) = delete;

    void AddRef();
    // Destroys the loader with the last reference.
    void Release();

    // Queues bytes; finished = 1 on the last call. Drops what it cannot queue once the loader failed.
    void FeedData(const uint8_t* data, int length, int finished);
    // True on error; else the ready flag, which with an expected CRC waits for the stream's end.
    bool IsReady() const;

    // The per-frame step of every registered loader (player loop, main thread).
    static void UpdateAll();
    void Update();
    // Joins the background thread, then runs the per-frame step.
    void WaitAndUpdate();

    const WebStreamHeader& GetHeader() const { return m_Header; }
    bool IsHeaderParsed() const { return m_HeaderParsed.load(); }
    FileStream* GetFileStream() const { return m_FileStream; }
    const std::string& GetCacheUrl() const { return m_CacheUrl; }
    int32_t GetAssetBundleInstanceID() const { return m_AssetBundleInstanceID; }
    void SetAssetBundleInstanceID(int32_t instanceID) { m_AssetBundleInstanceID = instanceID; }
    bool HasError() const { return m_Error.load(); }
    const std::string& GetError() const { return m_ErrorText; }
    bool IsFinished() const { return m_Finished.load(); }
    int GetLevelsAvailable() const { return m_LevelsAvailable; }
    int GetProcessedBytes() const { return m_ProcessedBytes.load(); }
    bool IsRegistered() const { return m_Registered; }
    // Registers memory-kept entries with the persistent manager as they complete (off for downloads).
    void SetRegisterFiles(bool registerFiles) { m_RegisterFiles = registerFiles; }
    Thread& GetThread() { return m_Thread; }

private:
    TarnuWebStream(const char* cacheUrl, int cacheVersion, uint32_t expectedCRC);
    ~TarnuWebStream();

    struct Chunk
    {
        int size;
        uint8_t* buffer;
    };

    static int ThreadEntry(void* loader);
    void RunThread();
    // False when the loader failed and its thread must end.
    bool ProcessChunk(uint8_t* buffer, int size);
    bool ParseHeader(const uint8_t* buffer, int size);
    void CreateFileStream();
    // True when a length problem was reported.
    bool CheckLength();
    void FinishStream();
    void SetErrorText(const std::string& text);
    void Unregister();

    TarnuWebStream* m_Previous;
    TarnuWebStream* m_Next;
    bool m_Registered;
    std::atomic<int32_t> m_ChunksInFlight;
    std::string m_CacheUrl;
    int m_CacheVersion;
    int m_LevelsAvailable;
    int m_ReferenceCount;
    std::atomic<int32_t> m_ProcessedBytes;
    int32_t m_AssetBundleInstanceID;
    uint32_t m_ExpectedCRC;
    bool m_RegisterFiles;
    std::atomic<bool> m_Ready;
    std::atomic<bool> m_HeaderParsed;
    std::atomic<bool> m_Stop;
    std::atomic<bool> m_AllDataQueued;
    std::atomic<bool> m_Finished;
    std::atomic<bool> m_Error;
    std::string m_ErrorText;
    WebStreamHeader m_Header;
    Thread m_Thread;
    FileStream* m_FileStream;
    std::list<Chunk> m_Queue;
    RecursiveMutex m_QueueMutex;
};
