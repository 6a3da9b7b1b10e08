#include "Runtime/Streaming/TarnuWebStream.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Streaming/CompressedFileStreamDiskCache.h"
#include "Runtime/Streaming/CompressedFileStreamMemory.h"
#include "Runtime/Streaming/UncompressedFileStream.h"
#include "Runtime/Streaming/UncompressedFileStreamDiskCache.h"
#include "Runtime/Streaming/WebStreamChunkPool.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/MemoryManager.h"

namespace
{
const double kIdleSleepSeconds = 0.05;

// The registry of active loaders, a doubly linked list guarded by its own mutex.
struct WebStreamRegistry
{
    RecursiveMutex mutex;
    TarnuWebStream* first = nullptr;
    TarnuWebStream* last = nullptr;
};

WebStreamRegistry& Registry()
{
    static WebStreamRegistry* registry = new WebStreamRegistry();
    return *registry;
}
WebStreamRegistry& s_RegistryAtStartup = Registry();
}

TarnuWebStream* TarnuWebStream::Create(const char* cacheUrl, int cacheVersion, uint32_t expectedCRC)
{
    void* memory = LabeledAllocAligned(sizeof(TarnuWebStream), alignof(TarnuWebStream), kMemFile, 0, __FILE__, __LINE__);
    if (memory == nullptr)
        return nullptr;
    return new (memory) TarnuWebStream(cacheUrl, cacheVersion, expectedCRC);
}

TarnuWebStream::TarnuWebStream(const char* cacheUrl, int cacheVersion, uint32_t expectedCRC)
    : m_Previous(nullptr), m_Next(nullptr), m_Registered(false), m_ChunksInFlight(0),
      m_CacheUrl(cacheUrl ? cacheUrl : ""), m_CacheVersion(cacheVersion), m_LevelsAvailable(0),
      m_ReferenceCount(0), m_ProcessedBytes(0), m_AssetBundleInstanceID(0), m_ExpectedCRC(expectedCRC),
      m_RegisterFiles(false), m_Ready(false), m_HeaderParsed(false), m_Stop(false), m_AllDataQueued(false),
      m_Finished(false), m_Error(false), m_FileStream(nullptr)
{
    m_Thread.SetName("TarnuWebStream");
    // Without its thread nothing would read the stream: it fails at once instead of never finishing.
    if (!m_Thread.Run(ThreadEntry, this))
    {
        SetErrorText("The web stream's thread could not start");
        LogErrorString(m_ErrorText);
        m_Finished.store(true);
    }
    WebStreamRegistry& registry = Registry();
    RecursiveMutex::AutoLock lock(registry.mutex);
    m_Previous = registry.last;
    if (registry.last)
        registry.last->m_Next = this;
    else
        registry.first = this;
    registry.last = this;
    m_Registered = true;
}

TarnuWebStream::~TarnuWebStream()
{
    m_Stop.store(true);
    m_Thread.WaitForExit(true);
    delete m_FileStream;
    m_FileStream = nullptr;
    for (Chunk& chunk : m_Queue)
        ReleaseChunkBuffer(m_ChunksInFlight, chunk.buffer);
    m_Queue.clear();
    Unregister();
}

void TarnuWebStream::Unregister()
{
    if (!m_Registered)
        return;
    WebStreamRegistry& registry = Registry();
    RecursiveMutex::AutoLock lock(registry.mutex);
    (m_Previous ? m_Previous->m_Next : registry.first) = m_Next;
    (m_Next ? m_Next->m_Previous : registry.last) = m_Previous;
    m_Previous = m_Next = nullptr;
    m_Registered = false;
}

void TarnuWebStream::AddRef()
{
    RecursiveMutex::AutoLock lock(Registry().mutex);
    ++m_ReferenceCount;
}

void TarnuWebStream::Release()
{
    {
        RecursiveMutex::AutoLock lock(Registry().mutex);
        if (--m_ReferenceCount > 0)
            return;
        Unregister();
    }
    // Destroyed outside the registry mutex: the joined thread may be waiting for it.
    this->~TarnuWebStream();
    LabeledFree(this, kMemFile);
}

void TarnuWebStream::FeedData(const uint8_t* data, int length, int finished)
{
    while (length > 0)
    {
        Chunk chunk{0, nullptr};
        {
            RecursiveMutex::AutoLock lock(m_QueueMutex);
            if (!m_Queue.empty() && m_Queue.back().size < kWebStreamChunkSize)
            {
                chunk = m_Queue.back();
                m_Queue.pop_back();
            }
        }
        if (chunk.buffer == nullptr)
        {
            chunk.buffer = AcquireChunkBuffer(m_ChunksInFlight, m_Error);
            if (chunk.buffer == nullptr)
                return;
        }
        int count = std::min(kWebStreamChunkSize - chunk.size, length);
        std::memcpy(chunk.buffer + chunk.size, data, static_cast<size_t>(count));
        chunk.size += count;
        data += count;
        length -= count;
        RecursiveMutex::AutoLock lock(m_QueueMutex);
        m_Queue.push_back(chunk);
    }
    if (finished == 1)
        m_AllDataQueued.store(true);
}

bool TarnuWebStream::IsReady() const
{
    if (m_Error.load())
        return true;
    if (m_ExpectedCRC == 0 || m_Finished.load())
        return m_Ready.load();
    return false;
}

int TarnuWebStream::ThreadEntry(void* loader)
{
    static_cast<TarnuWebStream*>(loader)->RunThread();
    return 0;
}

void TarnuWebStream::RunThread()
{
    while (!m_Stop.load())
    {
        bool allQueued = m_AllDataQueued.load();
        for (;;)
        {
            Chunk chunk{0, nullptr};
            {
                RecursiveMutex::AutoLock lock(m_QueueMutex);
                if (!m_Queue.empty() && (m_Queue.front().size == kWebStreamChunkSize || allQueued))
                {
                    chunk = m_Queue.front();
                    m_Queue.pop_front();
                }
            }
            if (chunk.buffer == nullptr)
                break;
            bool processed = ProcessChunk(chunk.buffer, chunk.size);
            ReleaseChunkBuffer(m_ChunksInFlight, chunk.buffer);
            if (!processed)
                return;
            if (m_Stop.load())
                return;
        }
        bool queueEmpty;
        {
            RecursiveMutex::AutoLock lock(m_QueueMutex);
            queueEmpty = m_Queue.empty();
        }
        if (queueEmpty && allQueued)
        {
            if (!CheckLength())
                FinishStream();
            return;
        }
        SleepSeconds(kIdleSleepSeconds);
    }
}

bool TarnuWebStream::ParseHeader(const uint8_t* buffer, int size)
{
    return ParseWebStreamHeader(buffer, buffer + size, m_Header) == kWebStreamHeaderComplete;
}

void TarnuWebStream::SetErrorText(const std::string& text)
{
    m_ErrorText = text;
    m_Error.store(true);
}

bool TarnuWebStream::ProcessChunk(uint8_t* buffer, int size)
{
    if (!m_HeaderParsed.load())
    {
        if (!ParseHeader(buffer, size))
        {
            SetErrorText("Invalid Tarnu Web File (Can't parse header).");
            m_Stop.store(true);
            return false;
        }
        buffer += m_Header.headerSize;
        size -= static_cast<int>(m_Header.headerSize);
        m_HeaderParsed.store(true);
    }
    bool created = false;
    if (m_FileStream == nullptr)
    {
        CreateFileStream();
        created = true;
    }
    m_FileStream->Feed(buffer, size);
    if (!m_FileStream->GetError().empty())
    {
        if (created && !m_CacheUrl.empty())
        {
            // A disk cache that fails on the first chunk falls back to memory silently.
            m_FileStream->Finish();
            {
                RecursiveMutex::AutoLock lock(Registry().mutex);
                delete m_FileStream;
                m_FileStream = nullptr;
                m_CacheUrl.clear();
            }
            CreateFileStream();
            m_FileStream->Feed(buffer, size);
        }
        if (!m_FileStream->GetError().empty())
        {
            SetErrorText(m_FileStream->GetError());
            m_FileStream->Finish();
            return false;
        }
    }
    m_ProcessedBytes.fetch_add(size);
    return true;
}

void TarnuWebStream::CreateFileStream()
{
    RecursiveMutex::AutoLock lock(Registry().mutex);
    FileStream* stream;
    if (m_Header.compressed)
    {
        if (m_CacheUrl.empty())
            stream = new CompressedFileStreamMemory();
        else
            stream = new CompressedFileStreamDiskCache(m_CacheUrl, m_CacheVersion);
    }
    else
    {
        UncompressedFileStream* plain;
        if (m_CacheUrl.empty())
            plain = new UncompressedFileStream();
        else
            plain = new UncompressedFileStreamDiskCache(m_CacheUrl, m_CacheVersion);
        plain->SetCompleteSize(static_cast<int32_t>(m_Header.completeSize - m_Header.headerSize));
        stream = plain;
    }
    stream->SetExpectedCRC(m_ExpectedCRC);
    m_FileStream = stream;
}

bool TarnuWebStream::CheckLength()
{
    if (m_Error.load())
        return false;
    if (m_FileStream != nullptr && m_FileStream->GetProcessedSize() == m_FileStream->GetCompleteSize())
        return false;
    SetErrorText(m_FileStream != nullptr ? "Bad file length." : "Invalid Tarnu Web File (Can't parse header).");
    m_Finished.store(true);
    if (m_FileStream != nullptr)
    {
        // The stream carries the error too, so that a disk cache never publishes a short download.
        m_FileStream->SetError(m_ErrorText);
        m_FileStream->Finish();
    }
    return true;
}

void TarnuWebStream::FinishStream()
{
    m_FileStream->Finish();
    if (!m_FileStream->GetError().empty())
        SetErrorText(m_FileStream->GetError());
    m_Finished.store(true);
}

void TarnuWebStream::UpdateAll()
{
    WebStreamRegistry& registry = Registry();
    RecursiveMutex::AutoLock lock(registry.mutex);
    for (TarnuWebStream* loader = registry.first; loader != nullptr;)
    {
        TarnuWebStream* next = loader->m_Next;
        loader->Update();
        loader = next;
    }
}

void TarnuWebStream::Update()
{
    if (m_Error.load() || m_FileStream == nullptr)
        return;
    int levelCount = static_cast<int>(m_Header.levels.size());
    int levels = m_LevelsAvailable;
    int kind = m_FileStream->GetKind();
    bool inMemory = kind == kCompressedFileStreamMemory || kind == kUncompressedFileStream;
    if (levelCount == 0)
    {
        // A stream without levels is ready once it has ended.
        if (!m_Finished.load())
            return;
    }
    else
    {
        if (levels == levelCount)
            return;
        int processed = m_FileStream->GetProcessedSize();
        while (levels < levelCount && static_cast<int64_t>(m_Header.levels[levels].end) <= processed)
            ++levels;
        if (levels == m_LevelsAvailable)
            return;
    }
    if (inMemory)
    {
        bool parsed = kind == kCompressedFileStreamMemory
            ? static_cast<CompressedFileStreamMemory*>(m_FileStream)->ParseDirectoryIfReady(true)
            : static_cast<UncompressedFileStream*>(m_FileStream)->ParseDirectoryIfReady(true);
        if (!parsed)
            return;
        PersistentManager* manager = PersistentManagerInstance();
        if (m_RegisterFiles && manager != nullptr)
        {
            RecursiveMutex::AutoLock entriesLock(m_FileStream->GetMutex());
            manager->Lock();
            for (const FileStreamEntry& entry : m_FileStream->GetEntries())
                if (!manager->IsStreamLoaded(entry.name))
                    manager->LoadExternalStream(entry.name, entry.blocks, entry.startOffset, entry.endOffset);
            manager->Unlock();
        }
    }
    else if (!m_Finished.load())
        return;
    m_LevelsAvailable = levels;
    if (m_LevelsAvailable >= static_cast<int>(m_Header.levelsToDownload))
        m_Ready.store(true);
    if (m_LevelsAvailable == levelCount)
        Unregister();
}

void TarnuWebStream::WaitAndUpdate()
{
    m_Thread.WaitForExit(true);
    Update();
}
