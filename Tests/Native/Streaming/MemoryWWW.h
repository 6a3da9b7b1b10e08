/*
 * Stands in for a platform download: the test pushes bytes in, and the base class reads them back
 * through the overridden getters and passes them to its stream loader. Nothing arrives and no
 * state changes unless the test asks for it.
 */
#pragma once
// A download whose bytes the test hands over piece by piece, as the platform class would.

#include "Runtime/Streaming/TarnuWebStream.h"
#include "Runtime/Streaming/WWW.h"
#include "Tests/Native/Streaming/WebStreamBuilder.h"

class MemoryWWW : public WWW
{
public:
    explicit MemoryWWW(bool cached = false) : WWW(cached, 0, 0) {}
    ~MemoryWWW() override { ++destroyed; }

    // The caller passes the same full buffer each time, and count says how many further bytes
    // arrive. After 12 received bytes, a count of 5 appends bytes 12 to 16; received size plus
    // count must not exceed the buffer. The done flag is set before feeding, so the base class
    // already sees the final state during that call.
    void Receive(const Bytes& bytes, size_t count, bool last)
    {
        received.insert(received.end(), bytes.begin() + received.size(), bytes.begin() + received.size() + count);
        transferDone = last;
        FeedStreamLoader(last);
    }

    const uint8_t* GetData() override { return received.data(); }
    const uint8_t* GetPartialData() override { return received.data(); }
    int GetSize() override { return int(received.size()); }
    int GetPartialSize() override { return int(received.size()); }
    double GetETA() override { return 0; }
    void LockPartialData() override {}
    void UnlockPartialData() override {}
    void Cancel() override {}
    float GetProgress() override { return 0; }
    float GetUploadProgress() override { return 0; }
    const char* GetError() override { return nullptr; }
    const char* GetUrl() override { return "http://host/bundle.tarnu3d"; }
    bool IsDownloadDone() override { return transferDone; }
    void FinishStream() override
    {
        if (GetStreamLoader())
            GetStreamLoader()->WaitAndUpdate();
    }
    int GetKind() override { return 1; }
    bool IsTransferDone() override { return transferDone; }

    Bytes received;
    bool transferDone = false;
    // Runs on across all tests of the process, so a test compares it with a value saved
    // beforehand.
    static inline int destroyed = 0;
};
