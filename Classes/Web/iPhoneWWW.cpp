#include "Classes/Web/iPhoneWWW.h"

#include "Classes/Web/ConnectionDelegate.h"
#include "Classes/Web/URLCredentials.h"
#include "Runtime/Streaming/TarnuWebStream.h"

iPhoneWWW::iPhoneWWW(const char* url, const void* postData, int postLength, const WWWHeaders& headers, bool cached,
                     int cacheVersion, uint32_t expectedCRC)
    : WWW(cached, cacheVersion, expectedCRC), m_Delegate(new ConnectionDelegate(this))
{
    URLCredentials credentials;
    m_Url = SplitURLCredentials(url != nullptr ? url : "", credentials);
    m_Delegate->Start(m_Url, credentials, postData, postLength, headers);
}

iPhoneWWW::~iPhoneWWW()
{
    m_Delegate->www = nullptr;
    delete m_Delegate;
}

const uint8_t* iPhoneWWW::GetData() { return m_Delegate->data; }
const uint8_t* iPhoneWWW::GetPartialData() { return m_Delegate->data; }
int iPhoneWWW::GetSize() { return static_cast<int>(m_Delegate->size); }
int iPhoneWWW::GetPartialSize() { return static_cast<int>(m_Delegate->size); }
double iPhoneWWW::GetETA() { return m_Delegate->finished ? 0.0 : m_Delegate->eta; }

void iPhoneWWW::Cancel()
{
    if (!m_Delegate->finished)
        m_Delegate->aborted = true;
}

float iPhoneWWW::GetProgress()
{
    if (m_Delegate->estimated_size == 0)
        return 0.0f;
    return static_cast<float>(m_Delegate->size) / static_cast<float>(m_Delegate->estimated_size);
}

float iPhoneWWW::GetUploadProgress() { return m_Delegate->uploadFinished ? 1.0f : m_Delegate->uploadProgress; }
const char* iPhoneWWW::GetError() { return m_Delegate->error; }
const char* iPhoneWWW::GetUrl() { return m_Url.c_str(); }
std::string iPhoneWWW::GetResponseHeaders() { return m_Delegate->header; }
bool iPhoneWWW::IsDownloadDone() { return m_Delegate->finished; }
bool iPhoneWWW::IsTransferDone() { return m_Delegate->finished; }

void iPhoneWWW::FinishStream()
{
    if (TarnuWebStream* loader = GetStreamLoader())
        loader->WaitAndUpdate();
}

uint32_t iPhoneWWW::GetExpectedSize()
{
    if (m_Delegate->estimated_size != 0)
        return m_Delegate->estimated_size;
    return static_cast<uint32_t>(GetStreamExpectedSize());
}

WWW* CreateIPhoneWWW(const char* url, const void* postData, int postLength, const WWWHeaders& headers, bool cached,
                     int cacheVersion, uint32_t expectedCRC)
{
    return new iPhoneWWW(url, postData, postLength, headers, cached, cacheVersion, expectedCRC);
}
