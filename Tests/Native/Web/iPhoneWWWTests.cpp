#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Classes/Web/ConnectionDelegate.h"
#include "Classes/Web/URLConnectionPump.h"
#include "Classes/Web/iPhoneWWW.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Tests/Native/Support/LogCapture.h"
#include "Tests/Native/Support/LoopbackHTTPServer.h"

namespace
{
ScriptedHTTPResponse Respond(const std::string& statusLine, const std::vector<std::string>& headers, const std::string& body)
{
    return ScriptedHTTPResponse{ { HTTPResponseText(statusLine, headers, body) }, 0 };
}

// A download released when the test ends.
struct Download
{
    Download(const std::string& url, const WWWHeaders& headers = WWWHeaders(), const std::string* post = nullptr)
        : www(new iPhoneWWW(url.c_str(), post ? post->data() : nullptr, post ? int(post->size()) : -1, headers, false, 0, 0))
    {
    }
    ~Download() { www->Release(); }
    bool Finish(double seconds = 10.0)
    {
        return PumpURLConnectionsUntil([this] { return www->IsDownloadDone(); }, seconds);
    }
    std::string Body() { return std::string(reinterpret_cast<const char*>(www->GetData()), www->GetSize()); }
    const ConnectionDelegate& Connection() { return www->GetConnection(); }
    iPhoneWWW* www;
};

// The player's data folder of this test process, named before anything asks for it; the test
// that reads from it makes it.
const std::string kDataFolder = [] {
    std::string folder = "/tmp/tarnu_www_data_" + std::to_string(getpid());
    setenv("TARNU_DATA_FOLDER", folder.c_str(), 1);
    return folder;
}();
// The user's data folder, which holds the persistent data folder.
const std::string kHomeDataFolder = [] {
    std::string folder = "/tmp/tarnu_www_home_" + std::to_string(getpid());
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    return folder;
}();

std::string Error(WWW& www) { return www.GetError() != nullptr ? www.GetError() : "(none)"; }

// Whether the process has the HTTP library mapped (asked without loading it).
bool HTTPLibraryMapped()
{
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (library != nullptr)
        dlclose(library);
    return library != nullptr;
}
}

// In a fresh process: pumping and counting transfers, and a refused request, leave the HTTP
// library unloaded (a start without downloads pays nothing for it); the first download loads it.
TEST(iPhoneWWW, TheHTTPLibraryLoadsAtTheFirstDownload)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PumpURLConnections();
            bool idle = GetRunningURLConnectionCount() == 0;
            Download refused("ftp://127.0.0.1/file");
            bool loadedEarly = HTTPLibraryMapped();
            LoopbackHTTPServer server([](const RecordedHTTPRequest&) { return Respond("200 OK", { "Content-Length: 2" }, "ok"); });
            Download download(server.URL("/"));
            bool fetched = download.Finish() && download.Body() == "ok";
            std::_Exit(idle && refused.www->IsDownloadDone() && !loadedEarly && fetched && HTTPLibraryMapped() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(iPhoneWWW, AGetDeliversTheBodyAndTheResponseHeaders)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest&) {
        return Respond("200 OK", { "Content-Length: 5", "X-Answer: forty two" }, "hello");
    });
    Download download(server.URL("/file.txt?x=1"), { { "X-Mine", "1" } });
    EXPECT_FALSE(download.www->IsDownloadDone());
    ASSERT_TRUE(download.Finish());
    EXPECT_EQ(Error(*download.www), "(none)");
    EXPECT_EQ(download.Body(), "hello");
    EXPECT_FLOAT_EQ(download.www->GetProgress(), 1.0f);
    EXPECT_EQ(download.www->GetETA(), 0.0);
    std::string headers = download.www->GetResponseHeaders();
    EXPECT_NE(headers.find("X-Answer: forty two\n"), std::string::npos) << headers;
    EXPECT_NE(headers.find("Content-Length: 5\n"), std::string::npos) << headers;
    EXPECT_EQ(headers.find("HTTP/"), std::string::npos) << "fields only, no status line";

    std::vector<RecordedHTTPRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/file.txt?x=1");
    EXPECT_FALSE(requests[0].HasHeader("X-Mine")) << "a GET sends none of the header map";
    EXPECT_EQ(GetRunningURLConnectionCount(), 0);
}

TEST(iPhoneWWW, APostSendsItsLengthAndTheHeaderMapInKeyOrder)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest& request) {
        return Respond("200 OK", { "Content-Length: " + std::to_string(request.body.size()) }, request.body);
    });
    std::string body = "a=1&b=two";
    WWWHeaders headers = { { "X-B", "second" }, { "X-A", "first" }, { "Content-Length", "9999" }, { "Content-Type", "text/plain" } };
    Download download(server.URL("/form"), headers, &body);
    ASSERT_TRUE(download.Finish());
    EXPECT_EQ(download.Body(), body);
    std::vector<RecordedHTTPRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const RecordedHTTPRequest& request = requests[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, body);
    EXPECT_EQ(request.Header("Content-Length"), "9") << "the caller's Content-Length is ignored";
    EXPECT_EQ(request.Header("Content-Type"), "text/plain");
    EXPECT_FALSE(request.HasHeader("Expect"));
    std::vector<std::string> mine;
    for (const std::string& line : request.headerLines)
    {
        if (line.compare(0, 2, "X-") == 0)
            mine.push_back(line);
    }
    EXPECT_EQ(mine, (std::vector<std::string>{ "X-A: first", "X-B: second" }));
    EXPECT_FLOAT_EQ(download.www->GetUploadProgress(), 1.0f);
}

TEST(iPhoneWWW, AnErrorStatusEndsWithCodeAndPhraseAndKeepsTheBody)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest& request) {
        if (request.target == "/gone")
            return Respond("404 Nothing Here", { "Content-Length: 7" }, "missing");
        return Respond("503 Busy", { "Content-Length: 0" }, "");
    });
    Download missing(server.URL("/gone"));
    ASSERT_TRUE(missing.Finish());
    EXPECT_EQ(Error(*missing.www), "404 Not Found") << "our own phrase, not the server's";
    EXPECT_EQ(missing.Body(), "missing");
    Download busy(server.URL("/busy"));
    ASSERT_TRUE(busy.Finish());
    EXPECT_EQ(Error(*busy.www), "503 Service Unavailable");
    EXPECT_EQ(busy.www->GetSize(), 0);
}

TEST(iPhoneWWW, AFailedConnectionEndsWithTheTransferError)
{
    int port;
    {
        LoopbackHTTPServer closed([](const RecordedHTTPRequest&) { return ScriptedHTTPResponse(); });
        port = closed.GetPort();
    }
    Download download("http://127.0.0.1:" + std::to_string(port) + "/");
    ASSERT_TRUE(download.Finish());
    EXPECT_NE(Error(*download.www), "(none)");
}

TEST(iPhoneWWW, AnUnknownLengthKeepsProgressZeroAndGrowsTheBufferByHalfPlusTheChunk)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest&) {
        return ScriptedHTTPResponse{ { HTTPResponseText("200 OK", { "Connection: close" }, ""), std::string(1000, 'a'),
                                       std::string(1000, 'b'), std::string(1000, 'c') },
                                     150 };
    });
    Download download(server.URL("/stream"));
    std::vector<uint32_t> capacities;
    PumpURLConnectionsUntil([&] {
        const ConnectionDelegate& connection = download.Connection();
        EXPECT_EQ(download.www->GetProgress(), 0.0f);
        if (capacities.empty() || capacities.back() != connection.alloc_size)
            capacities.push_back(connection.alloc_size);
        return connection.finished;
    }, 10.0);
    ASSERT_TRUE(download.www->IsDownloadDone());
    EXPECT_EQ(Error(*download.www), "(none)");
    EXPECT_EQ(download.Body(), std::string(1000, 'a') + std::string(1000, 'b') + std::string(1000, 'c'));
    // 2 -> 2 x 1.5 + 1000 -> 1003 x 1.5 + 1000 -> 2504 x 1.5 + 1000.
    EXPECT_EQ(capacities, (std::vector<uint32_t>{ 2, 1003, 2504, 4756 }));
}

TEST(iPhoneWWW, AKnownLengthSizesTheBufferOnceAndProgressFollowsIt)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest&) {
        return ScriptedHTTPResponse{ { HTTPResponseText("200 OK", { "Content-Length: 10000" }, std::string(4000, 'x')),
                                       std::string(6000, 'y') },
                                     150 };
    });
    Download download(server.URL("/known"));
    ASSERT_TRUE(PumpURLConnectionsUntil([&] { return download.www->GetSize() > 0; }, 10.0));
    EXPECT_EQ(download.Connection().alloc_size, 10000u);
    EXPECT_EQ(download.Connection().estimated_size, 10000u);
    EXPECT_GT(download.www->GetProgress(), 0.0f);
    EXPECT_LT(download.www->GetProgress(), 1.0f);
    ASSERT_TRUE(download.Finish());
    EXPECT_EQ(download.Connection().alloc_size, 10000u);
    EXPECT_EQ(download.www->GetSize(), 10000);
    EXPECT_FLOAT_EQ(download.www->GetProgress(), 1.0f);
}

TEST(iPhoneWWW, StatedAndReceivedLengthsAreBoundedByTheMaximum)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest& request) {
        if (request.target == "/huge")
            return Respond("200 OK", { "Content-Length: 900000000" }, std::string(100, 'h'));
        if (request.target == "/over")
            return Respond("200 OK", { "Content-Length: 5000" }, std::string(5000, 'o'));
        return Respond("200 OK", { "Connection: close" }, std::string(5000, 'u'));
    });
    {
        Download huge(server.URL("/huge"));
        ASSERT_TRUE(huge.Finish());
        EXPECT_EQ(huge.Connection().alloc_size, ConnectionDelegate::kMaximumPreallocation) << "the stated length is capped";
        EXPECT_EQ(huge.www->GetSize(), 100);
        EXPECT_NE(Error(*huge.www), "(none)") << "the connection closed early";
    }
    uint32_t maximum = ConnectionDelegate::GetMaximumBodySize();
    ConnectionDelegate::SetMaximumBodySize(1000);
    for (const char* path : { "/over", "/unstated" })
    {
        Download refused(server.URL(path));
        ASSERT_TRUE(refused.Finish()) << path;
        EXPECT_EQ(Error(*refused.www), "WWW: the response body is larger than the maximum download size") << path;
        EXPECT_LE(refused.www->GetSize(), 1000) << path;
    }
    ConnectionDelegate::SetMaximumBodySize(maximum);
}

TEST(iPhoneWWW, URLCredentialsAreTakenOutAndNeverAnswerAPlainHTTPChallenge)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest&) {
        return Respond("401 Unauthorized", { "WWW-Authenticate: Basic realm=\"test\"", "Content-Length: 6" }, "denied");
    });
    std::string url = "http://player:secret@127.0.0.1:" + std::to_string(server.GetPort()) + "/private";
    Download download(url);
    EXPECT_EQ(std::string(download.www->GetUrl()), server.URL("/private"));
    EXPECT_STREQ(download.Connection().credentials.user, "player");
    EXPECT_STREQ(download.Connection().credentials.passwd, "secret");
    ASSERT_TRUE(download.Finish());
    EXPECT_EQ(Error(*download.www), "401 Unauthorized");
    std::vector<RecordedHTTPRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u) << "the challenge gets no answer";
    EXPECT_FALSE(requests[0].HasHeader("Authorization"));
    EXPECT_EQ(requests[0].target, "/private");
}

TEST(iPhoneWWW, CancelEndsARunningTransferWithDoneAndLeavesAFinishedOneAlone)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest& request) {
        if (request.target == "/quick")
            return Respond("200 OK", { "Content-Length: 2" }, "ok");
        return ScriptedHTTPResponse{ { HTTPResponseText("200 OK", { "Content-Length: 20" }, "first"), "rest of it......" }, 1000 };
    });
    Download slow(server.URL("/slow"));
    ASSERT_TRUE(PumpURLConnectionsUntil([&] { return slow.www->GetSize() > 0; }, 10.0));
    slow.www->Cancel();
    PumpURLConnections();
    EXPECT_TRUE(slow.www->IsDownloadDone());
    EXPECT_EQ(Error(*slow.www), "WWW: request aborted");
    EXPECT_EQ(slow.Body(), "first");
    EXPECT_EQ(GetRunningURLConnectionCount(), 0);

    Download quick(server.URL("/quick"));
    ASSERT_TRUE(quick.Finish());
    quick.www->Cancel();
    PumpURLConnections();
    EXPECT_FALSE(quick.Connection().aborted);
    EXPECT_EQ(Error(*quick.www), "(none)");
}

TEST(iPhoneWWW, UploadProgressIsCompleteOnceTheResponseHeadersArrive)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest&) {
        return ScriptedHTTPResponse{ { HTTPResponseText("200 OK", { "Content-Length: 4" }, ""), "done" }, 500 };
    });
    std::string body(200000, 'p');
    Download download(server.URL("/upload"), WWWHeaders(), &body);
    EXPECT_EQ(download.www->GetUploadProgress(), 0.0f);
    ASSERT_TRUE(PumpURLConnectionsUntil([&] { return download.www->GetUploadProgress() == 1.0f; }, 10.0));
    EXPECT_EQ(download.www->GetSize(), 0) << "before any of the body";
    ASSERT_TRUE(download.Finish());
    EXPECT_EQ(download.Body(), "done");
}

TEST(iPhoneWWW, RefusedRequestsEndAtOnceWithoutReachingTheNetwork)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest&) { return Respond("200 OK", { "Content-Length: 0" }, ""); });
    std::string body = "x=1";
    struct Case
    {
        std::string url;
        WWWHeaders headers;
        const char* error;
    };
    const Case cases[] = {
        { server.URL("/"), { { "X-Evil", "1\r\nX-Injected: yes" } }, "WWW: a request header with a line break was refused" },
        { server.URL("/"), { { "X-Evil\nX-Injected", "yes" } }, "WWW: a request header with a line break was refused" },
        { "ftp://127.0.0.1/file", {}, "WWW: only http and https URLs can be downloaded" },
        { "file:///etc/passwd", {}, "WWW: only http and https URLs can be downloaded" },
        { "no scheme at all", {}, "WWW: only http and https URLs can be downloaded" },
    };
    for (const Case& refused : cases)
    {
        Download download(refused.url, refused.headers, &body);
        EXPECT_TRUE(download.www->IsDownloadDone()) << refused.url;
        EXPECT_EQ(Error(*download.www), refused.error) << refused.url;
    }
    PumpURLConnections(50);
    EXPECT_TRUE(server.Requests().empty());
}

TEST(iPhoneWWW, ARedirectIsFollowedWithinHTTP)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest& request) {
        if (request.target == "/old")
            return Respond("302 Found", { "Location: /new", "Content-Length: 5" }, "moved");
        return Respond("200 OK", { "Content-Length: 3", "X-Final: yes" }, "new");
    });
    Download download(server.URL("/old"));
    ASSERT_TRUE(download.Finish());
    EXPECT_EQ(Error(*download.www), "(none)");
    EXPECT_EQ(download.Body(), "new");
    std::string headers = download.www->GetResponseHeaders();
    EXPECT_NE(headers.find("X-Final: yes"), std::string::npos);
    EXPECT_EQ(headers.find("Location"), std::string::npos) << "the final response's fields only";
}

TEST(iPhoneWWW, OnlyFilesOfThePlayersFoldersLoadFromFileURLs)
{
    const std::string persistent = GetPersistentDataPath();
    ASSERT_EQ(persistent.compare(0, kHomeDataFolder.size(), kHomeDataFolder), 0);
    std::ofstream(persistent + "/stored.tarnu3d") << "stored bytes";
    Download stored("file://" + persistent + "/stored.tarnu3d");
    ASSERT_TRUE(stored.Finish());
    EXPECT_EQ(Error(*stored.www), "(none)");
    EXPECT_EQ(stored.Body(), "stored bytes");
    std::ofstream(kHomeDataFolder + "/tarnu/elsewhere") << "not the player's";
    Download beside("file://" + kHomeDataFolder + "/tarnu/elsewhere");
    EXPECT_EQ(Error(*beside.www), "WWW: only http and https URLs can be downloaded");
    std::filesystem::remove_all(kHomeDataFolder);

    ASSERT_EQ(mkdir(kDataFolder.c_str(), 0700), 0);
    std::ofstream(kDataFolder + "/bundle.tarnu3d") << "local bytes";
    Download local("file://" + kDataFolder + "/bundle.tarnu3d");
    ASSERT_TRUE(local.Finish());
    EXPECT_EQ(Error(*local.www), "(none)");
    EXPECT_EQ(local.Body(), "local bytes");
    EXPECT_EQ(local.www->GetResponseHeaders(), "") << "not an HTTP response";
    Download escaping("file://" + kDataFolder + "/../../etc/passwd");
    EXPECT_TRUE(escaping.www->IsDownloadDone());
    EXPECT_EQ(Error(*escaping.www), "WWW: only http and https URLs can be downloaded");
    std::remove((kDataFolder + "/bundle.tarnu3d").c_str());
    std::remove(kDataFolder.c_str());
}
