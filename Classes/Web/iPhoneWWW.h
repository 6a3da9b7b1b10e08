#pragma once
// The platform's download: one HTTP or HTTPS request (GET, or POST with a body and header fields)
// whose transfer a ConnectionDelegate runs on the URLConnectionPump; the engine and scripts poll
// its data, progress, headers and error.

#include "Runtime/Streaming/WWW.h"

class ConnectionDelegate;

class iPhoneWWW : public WWW
{
public:
    // Starts the request at once; the URL's "user:password@" section is taken out first.
    iPhoneWWW(const char* url, const void* postData, int postLength, const WWWHeaders& headers, bool cached,
              int cacheVersion, uint32_t expectedCRC);

    const uint8_t* GetData() override;
    const uint8_t* GetPartialData() override;
    int GetSize() override;
    int GetPartialSize() override;
    double GetETA() override;
    void LockPartialData() override {}
    void UnlockPartialData() override {}
    // A running transfer ends, with an error, at the next pump step.
    void Cancel() override;
    float GetProgress() override;
    float GetUploadProgress() override;
    const char* GetError() override;
    const char* GetUrl() override;
    std::string GetResponseHeaders() override;
    bool IsDownloadDone() override;
    void FinishStream() override;
    int GetKind() override { return 1; }
    ~iPhoneWWW() override;
    bool IsTransferDone() override;

    // The stated body length when known, else the size the stream loader announces (0 without one).
    uint32_t GetExpectedSize();
    const ConnectionDelegate& GetConnection() const { return *m_Delegate; }

private:
    ConnectionDelegate* m_Delegate;
    std::string m_Url;
};

// The WWWFactory of this platform.
WWW* CreateIPhoneWWW(const char* url, const void* postData, int postLength, const WWWHeaders& headers, bool cached,
                     int cacheVersion, uint32_t expectedCRC);
