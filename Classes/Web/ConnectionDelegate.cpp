#include "Classes/Web/ConnectionDelegate.h"

#include "Classes/Web/CurlLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "Classes/Web/HTTPStatusPhrases.h"
#include "Classes/Web/URLConnectionPump.h"
#include "Classes/Web/iPhoneWWW.h"
#include "Runtime/Misc/RealtimeClock.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/StringUtilities.h"

namespace
{
uint32_t gMaximumBodySize = 1u << 30;

// Marks the delegate as inside a transfer callback, where the transfer may not be closed.
struct CallbackScope
{
    explicit CallbackScope(bool& flag) : flag(flag) { flag = true; }
    ~CallbackScope() { flag = false; }
    bool& flag;
};

std::string SchemeOf(const std::string& url)
{
    size_t end = url.find("://");
    return end == std::string::npos ? std::string() : ToLowerCopy(url.substr(0, end));
}

// Whether the resolved path is the folder or lies inside it.
bool IsInsideFolder(const char* resolved, const std::string& folder)
{
    if (folder.empty())
        return false;
    char* base = realpath(folder.c_str(), nullptr);
    bool inside = base != nullptr && (std::strcmp(resolved, base) == 0 || HasPrefix(resolved, (std::string(base) + "/").c_str()));
    std::free(base);
    return inside;
}

// A file URL is the player's own: a path inside its data folder or its persistent data folder
// (where downloaded resources are kept).
bool IsPlayerFileURL(const std::string& url)
{
    std::string path = url.substr(url.find("://") + 3);
    char* resolved = realpath(path.c_str(), nullptr);
    bool inside = resolved != nullptr && (IsInsideFolder(resolved, GetDataPath()) || IsInsideFolder(resolved, GetPersistentDataPath()));
    std::free(resolved);
    return inside;
}

// The protocols the transfer may use, its redirects included, or null when the URL may not be
// loaded. An https request stays on https: a redirect to plain http is refused.
const char* ProtocolsForURL(const std::string& url)
{
    std::string scheme = SchemeOf(url);
    if (scheme == "https")
        return "https";
    if (scheme == "http")
        return "http,https";
    if (scheme == "file" && IsPlayerFileURL(url))
        return "file";
    return nullptr;
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

size_t OnHeader(char* line, size_t size, size_t count, void* user)
{
    static_cast<ConnectionDelegate*>(user)->ReceiveHeaderLine(line, size * count);
    return size * count;
}

size_t OnBody(char* chunk, size_t size, size_t count, void* user)
{
    bool go = static_cast<ConnectionDelegate*>(user)->ReceiveBody(reinterpret_cast<uint8_t*>(chunk), size * count);
    return go ? size * count : CURL_WRITEFUNC_ERROR;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t uploadTotal, curl_off_t uploaded)
{
    if (uploadTotal > 0)
        static_cast<ConnectionDelegate*>(user)->DidSendBodyData(uploaded, uploadTotal);
    return 0;
}
}

ConnectionDelegate::ConnectionDelegate(iPhoneWWW* owner)
    : data(static_cast<uint8_t*>(std::calloc(2, 1))), eta(std::numeric_limits<double>::infinity()),
      startTime(PlatformRealtimeSeconds()), www(owner)
{
}

ConnectionDelegate::~ConnectionDelegate()
{
    CloseConnection();
    std::free(data);
    std::free(error);
}

void ConnectionDelegate::SetMaximumBodySize(uint32_t bytes)
{
    gMaximumBodySize = std::min<uint32_t>(bytes, std::numeric_limits<int32_t>::max());
}

uint32_t ConnectionDelegate::GetMaximumBodySize()
{
    return gMaximumBodySize;
}

void ConnectionDelegate::Start(const std::string& url, const URLCredentials& urlCredentials, const void* postData,
                               int postLength, const WWWHeaders& headers)
{
    credentials = urlCredentials;
    const char* protocols = ProtocolsForURL(url);
    if (protocols == nullptr)
        return EndWithError("WWW: only http and https URLs can be downloaded");
    m_Curl = GetCurlLibrary();
    if (m_Curl == nullptr)
        return EndWithError("WWW: the HTTP library is not available");
    const CurlLibrary& curl = *m_Curl;
    bool post = postData != nullptr && postLength >= 1;
    if (post)
    {
        // Our own header first: no interim "100 Continue" round before the body.
        m_RequestHeaders = curl.slistAppend(m_RequestHeaders, "Expect:");
        for (const auto& field : headers)
        {
            if (HasLineBreak(field.first) || HasLineBreak(field.second))
                return EndWithError("WWW: a request header with a line break was refused");
            // The transfer states the body's real length.
            if (ToLowerCopy(field.first) == "content-length")
                continue;
            m_RequestHeaders = curl.slistAppend(m_RequestHeaders, (field.first + ": " + field.second).c_str());
        }
    }

    m_Handle = curl.easyInit();
    if (m_Handle == nullptr)
        return EndWithError("WWW: out of memory");
    curl.easySetopt(m_Handle, CURLOPT_URL, url.c_str());
    curl.easySetopt(m_Handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl.easySetopt(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl.easySetopt(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easySetopt(m_Handle, CURLOPT_MAXREDIRS, 20L);
    curl.easySetopt(m_Handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easySetopt(m_Handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // TARNU_HTTP_CA_FILE names the file of trusted certificates in place of the system's bundle
    // (the loopback tests trust their own server's certificate this way); verification stays on.
    if (const char* trusted = std::getenv("TARNU_HTTP_CA_FILE"))
        if (trusted[0] != 0)
            curl.easySetopt(m_Handle, CURLOPT_CAINFO, trusted);
    curl.easySetopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    curl.easySetopt(m_Handle, CURLOPT_BUFFERSIZE, 256L * 1024L);
    curl.easySetopt(m_Handle, CURLOPT_ERRORBUFFER, m_ErrorText);
    curl.easySetopt(m_Handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl.easySetopt(m_Handle, CURLOPT_HEADERDATA, this);
    curl.easySetopt(m_Handle, CURLOPT_WRITEFUNCTION, OnBody);
    curl.easySetopt(m_Handle, CURLOPT_WRITEDATA, this);
    curl.easySetopt(m_Handle, CURLOPT_NOPROGRESS, 0L);
    curl.easySetopt(m_Handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl.easySetopt(m_Handle, CURLOPT_XFERINFODATA, this);
    // The URL's credentials answer a challenge of the URL's own host, and only over HTTPS (the
    // transfer does not hand them to another host a redirect reaches).
    if (SchemeOf(url) == "https" && (credentials.user[0] != 0 || credentials.passwd[0] != 0))
    {
        curl.easySetopt(m_Handle, CURLOPT_USERNAME, credentials.user);
        curl.easySetopt(m_Handle, CURLOPT_PASSWORD, credentials.passwd);
        curl.easySetopt(m_Handle, CURLOPT_HTTPAUTH, CURLAUTH_ANY);
    }
    if (post)
    {
        curl.easySetopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postLength));
        curl.easySetopt(m_Handle, CURLOPT_COPYPOSTFIELDS, postData);
        curl.easySetopt(m_Handle, CURLOPT_HTTPHEADER, m_RequestHeaders);
    }
    if (!AddURLConnection(m_Handle, this))
        EndWithError("WWW: the transfer could not start");
}

void ConnectionDelegate::EndWithError(const char* message)
{
    if (finished)
        return;
    SetError(message);
    finished = true;
    if (!m_InCallback)
        CloseConnection();
}

void ConnectionDelegate::DidReceiveResponse(long statusCode, int64_t contentLength)
{
    m_StatusCode = statusCode;
    if (statusCode != 0)
        header = m_ResponseHeaderLines;
    if (contentLength > int64_t(gMaximumBodySize))
        return EndWithError("WWW: the response body is larger than the maximum download size");
    if (contentLength > 0)
        estimated_size = static_cast<uint32_t>(contentLength);
    uploadFinished = true;
}

bool ConnectionDelegate::EndOnErrorStatus()
{
    if (m_StatusCode == 0 || (m_StatusCode >= 200 && m_StatusCode <= 299))
        return false;
    char text[64];
    std::snprintf(text, sizeof(text), "%ld %s", m_StatusCode, HTTPStatusPhrase(static_cast<int>(m_StatusCode)));
    EndWithError(text);
    return true;
}

bool ConnectionDelegate::DidReceiveData(const uint8_t* chunk, size_t length)
{
    if (length == 0)
        return true;
    if (www == nullptr)
    {
        EndWithError("WWW: request aborted");
        return false;
    }
    uint64_t needed = uint64_t(size) + length;
    if (needed > gMaximumBodySize)
    {
        EndWithError("WWW: the response body is larger than the maximum download size");
        return false;
    }
    if (needed > alloc_size && !GrowBuffer(length))
        return false;
    std::memcpy(data + size, chunk, length);
    size += static_cast<uint32_t>(length);
    eta = ComputeDownloadETA(static_cast<int>(size), static_cast<int>(estimated_size), startTime);
    www->FeedStreamLoader(false);
    if (aborted)
    {
        EndWithError("WWW: request aborted");
        return false;
    }
    return true;
}

bool ConnectionDelegate::GrowBuffer(size_t length)
{
    uint64_t expected = www->GetExpectedSize();
    uint64_t geometric = static_cast<uint64_t>(alloc_size * 1.5 + double(length));
    uint64_t capacity;
    if (alloc_size + length <= expected)
        capacity = expected <= kMaximumPreallocation ? expected : std::max<uint64_t>(kMaximumPreallocation, geometric);
    else
        capacity = geometric;
    // The maximum still holds the chunk: the caller refused larger bodies.
    capacity = std::min<uint64_t>(capacity, gMaximumBodySize);
    void* grown = std::realloc(data, capacity);
    if (grown == nullptr)
    {
        LogErrorString("WWW: out of memory");
        EndWithError("WWW: out of memory");
        return false;
    }
    data = static_cast<uint8_t*>(grown);
    alloc_size = static_cast<uint32_t>(capacity);
    return true;
}

void ConnectionDelegate::DidFinishLoading()
{
    finished = true;
    if (www != nullptr)
        www->FeedStreamLoader(true);
}

void ConnectionDelegate::DidFailWithError(const char* description)
{
    SetError(description);
    finished = true;
}

void ConnectionDelegate::DidSendBodyData(int64_t totalWritten, int64_t totalExpected)
{
    uploadProgress = static_cast<float>(double(totalWritten) / double(totalExpected));
}

void ConnectionDelegate::ReceiveHeaderLine(const char* line, size_t length)
{
    std::string text(line, length);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    // Each response of the transfer (interim, redirect, challenge, final) starts with its status line.
    if (HasPrefix(text, "HTTP/"))
        m_ResponseHeaderLines.clear();
    else if (!text.empty())
        m_ResponseHeaderLines += text + "\n";
    else
    {
        // A response (not an interim one) has arrived, so the upload is complete.
        long code = 0;
        m_Curl->easyGetinfo(m_Handle, CURLINFO_RESPONSE_CODE, &code);
        if (code >= 200)
            uploadFinished = true;
    }
}

bool ConnectionDelegate::IsRedirectBody() const
{
    long code = 0;
    char* location = nullptr;
    m_Curl->easyGetinfo(m_Handle, CURLINFO_RESPONSE_CODE, &code);
    m_Curl->easyGetinfo(m_Handle, CURLINFO_REDIRECT_URL, &location);
    return code / 100 == 3 && location != nullptr;
}

void ConnectionDelegate::ResponseArrived()
{
    m_ResponseSeen = true;
    long code = 0;
    curl_off_t length = -1;
    m_Curl->easyGetinfo(m_Handle, CURLINFO_RESPONSE_CODE, &code);
    m_Curl->easyGetinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    DidReceiveResponse(code, length);
}

bool ConnectionDelegate::ReceiveBody(const uint8_t* chunk, size_t length)
{
    CallbackScope scope(m_InCallback);
    // The transfer follows the redirect; its body is not the response's.
    if (IsRedirectBody())
        return true;
    if (!m_ResponseSeen)
        ResponseArrived();
    if (finished || !DidReceiveData(chunk, length))
        return false;
    // An error status ends the transfer with what came along with the response.
    return !EndOnErrorStatus();
}

void ConnectionDelegate::TransferEnded(int curlResult, const char* description)
{
    if (!finished && curlResult == CURLE_OK && !m_ResponseSeen)
        ResponseArrived();
    bool endedHere = finished || EndOnErrorStatus();
    std::string failure = m_ErrorText[0] != 0 ? m_ErrorText : description;
    // The URL's own scheme was allowed at the start: only a redirect can name one that is not.
    if (curlResult == CURLE_UNSUPPORTED_PROTOCOL)
        failure = "WWW: a redirect to another scheme was refused";
    CloseConnection();
    if (endedHere)
        return;
    if (curlResult == CURLE_OK)
        DidFinishLoading();
    else
        DidFailWithError(failure.c_str());
}

void ConnectionDelegate::SetError(const char* message)
{
    std::free(error);
    error = strdup(message);
}

void ConnectionDelegate::CloseConnection()
{
    // Without the library no handle or header list was made.
    if (m_Curl == nullptr)
        return;
    if (m_Handle != nullptr)
    {
        RemoveURLConnection(m_Handle);
        m_Curl->easyCleanup(m_Handle);
        m_Handle = nullptr;
    }
    m_Curl->slistFreeAll(m_RequestHeaders);
    m_RequestHeaders = nullptr;
}
