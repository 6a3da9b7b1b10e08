#pragma once
// The state of one download's transfer and the events that drive it: the response (status,
// headers, expected length), each chunk of body data, the upload's progress, the end and a failure.
// The transfer itself is a libcurl handle run by the URLConnectionPump on the main thread; every
// event arrives there between frames, so the owner reads the fields without locks.

#include <cstdint>
#include <string>

#include "Classes/Web/URLCredentials.h"
#include "Runtime/Streaming/WWW.h"

typedef void CURL;
struct curl_slist;
struct CurlLibrary;
class iPhoneWWW;

class ConnectionDelegate
{
public:
    explicit ConnectionDelegate(iPhoneWWW* owner);
    // Cancels a running transfer.
    ~ConnectionDelegate();
    ConnectionDelegate(const ConnectionDelegate&) = delete;
    ConnectionDelegate& operator=(const ConnectionDelegate&) = delete;

    // Starts the request (a POST when postLength >= 1). A request that may not go out ends at once
    // with its error text.
    void Start(const std::string& url, const URLCredentials& credentials, const void* postData, int postLength,
               const WWWHeaders& headers);
    // Ends a running transfer with error text and done (cancel, out of memory, too large a body).
    void EndWithError(const char* message);

    // ---- Transfer events ----
    // statusCode 0 for a response that is not HTTP; contentLength -1 when unknown.
    void DidReceiveResponse(long statusCode, int64_t contentLength);
    // False when the transfer must stop (an error ended it).
    bool DidReceiveData(const uint8_t* chunk, size_t length);
    void DidFinishLoading();
    void DidFailWithError(const char* description);
    void DidSendBodyData(int64_t totalWritten, int64_t totalExpected);

    // The largest body a download takes (at most 2^31 - 1 bytes); longer ones end with an error.
    static void SetMaximumBodySize(uint32_t bytes);
    static uint32_t GetMaximumBodySize();
    // The largest buffer a stated Content-Length reserves at once; beyond it the buffer grows as
    // data comes.
    static constexpr uint32_t kMaximumPreallocation = 16 * 1024 * 1024;

    bool finished = false;
    bool uploadFinished = false;
    bool aborted = false;
    uint8_t* data = nullptr;
    char* error = nullptr;
    URLCredentials credentials;
    double eta;
    uint32_t estimated_size = 0;
    uint32_t alloc_size = 2;
    uint32_t size = 0;
    float uploadProgress = 0.0f;
    double startTime;
    std::string header;
    iPhoneWWW* www;

    // ---- For the URLConnectionPump ----
    CURL* GetHandle() const { return m_Handle; }
    bool IsRunning() const { return m_Handle != nullptr; }
    // A header line as the transfer receives it; a status line starts a new response.
    void ReceiveHeaderLine(const char* line, size_t length);
    // The transfer's body bytes; false stops the transfer.
    bool ReceiveBody(const uint8_t* chunk, size_t length);
    // The transfer ended: curlResult 0 on success, else its error text.
    void TransferEnded(int curlResult, const char* description);

private:
    void SetError(const char* message);
    bool IsRedirectBody() const;
    void ResponseArrived();
    // An HTTP status outside 200..299 ends the transfer with "<code> <phrase>"; true when it did.
    bool EndOnErrorStatus();
    bool GrowBuffer(size_t length);
    // Removes the handle from the pump and frees it.
    void CloseConnection();

    CURL* m_Handle = nullptr;
    // The HTTP library, opened by Start.
    const CurlLibrary* m_Curl = nullptr;
    curl_slist* m_RequestHeaders = nullptr;
    bool m_ResponseSeen = false;
    bool m_InCallback = false;
    long m_StatusCode = 0;
    std::string m_ResponseHeaderLines;
    char m_ErrorText[256] = {};
};
