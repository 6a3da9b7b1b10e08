// Arbitrary bytes as a web server's answer to a download: a real transfer on loopback reads them
// (status lines, header lines, the body as it comes, redirects) and the download is then read as
// the scripts read it: done, error, body and response headers. The loopback server is also every
// transfer's proxy, so a redirect that an answer names reaches no other host. An odd-sized input is
// answered to a POST. Seeded with answers of each kind (Seeds/HTTPResponse).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/Web/ConnectionDelegate.h"
#include "Classes/Web/URLConnectionPump.h"
#include "Classes/Web/iPhoneWWW.h"
#include "Tests/Fuzz/Support/FuzzEngine.h"
#include "Tests/Native/Support/LoopbackHTTPServer.h"

namespace
{
// Small enough that a stated or a received body can pass it.
constexpr uint32_t kMaximumBody = 4096;

void ProxyEveryTransferTo(int port)
{
    const std::string proxy = "http://127.0.0.1:" + std::to_string(port);
    for (const char* name : { "http_proxy", "https_proxy", "all_proxy" })
        setenv(name, proxy.c_str(), 1);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    SilenceEngineLog();
    for (const char* name : { "no_proxy", "NO_PROXY", "HTTPS_PROXY", "ALL_PROXY" })
        unsetenv(name);
    ConnectionDelegate::SetMaximumBodySize(kMaximumBody);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string answer(reinterpret_cast<const char*>(data), size);
    LoopbackHTTPServer server([&answer](const RecordedHTTPRequest&) { return ScriptedHTTPResponse{ { answer }, 0 }; });
    ProxyEveryTransferTo(server.GetPort());
    const std::string post = "field=value";
    const bool posting = size % 2 == 1;
    iPhoneWWW* www = new iPhoneWWW("http://answer.invalid/download", posting ? post.data() : nullptr, posting ? int(post.size()) : -1,
                                   WWWHeaders(), false, 0, 0);
    if (PumpURLConnectionsUntil([www] { return www->IsDownloadDone(); }, 5.0))
    {
        www->GetError();
        www->GetResponseHeaders();
        // What came along with an error is bounded as a whole body is.
        if (www->GetData() == nullptr || uint32_t(www->GetSize()) > kMaximumBody)
            std::abort();
    }
    www->Release();
    return 0;
}
