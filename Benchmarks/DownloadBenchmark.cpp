// A body of 8 MB from an HTTP server on loopback: through the platform's download (libcurl, the
// pump, the delegate's growing buffer; with and without a stated length), and with a plain socket
// that reads the same response into a vector, for comparison.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Classes/Web/URLConnectionPump.h"
#include "Classes/Web/iPhoneWWW.h"
#include "Tests/Native/Support/LoopbackHTTPServer.h"

namespace
{
const size_t kBodySize = 8 * 1024 * 1024;

LoopbackHTTPServer& Server()
{
    static std::string body(kBodySize, 'b');
    static LoopbackHTTPServer server([](const RecordedHTTPRequest& request) {
        std::vector<std::string> headers = { "Connection: close" };
        if (request.target == "/stated")
            headers.push_back("Content-Length: " + std::to_string(body.size()));
        return ScriptedHTTPResponse{ { HTTPResponseText("200 OK", headers, body) }, 0 };
    });
    return server;
}

void Download(benchmark::State& state, const char* path)
{
    std::string url = Server().URL(path);
    for (auto _ : state)
    {
        iPhoneWWW* download = new iPhoneWWW(url.c_str(), nullptr, -1, WWWHeaders(), false, 0, 0);
        PumpURLConnectionsUntil([download] { return download->IsDownloadDone(); }, 30.0);
        if (download->GetSize() != int(kBodySize))
            state.SkipWithError("incomplete download");
        download->Release();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBodySize));
}

void BM_DownloadStatedLength(benchmark::State& state) { Download(state, "/stated"); }
void BM_DownloadUnstatedLength(benchmark::State& state) { Download(state, "/unstated"); }

void BM_PlainSocketRead(benchmark::State& state)
{
    int port = Server().GetPort();
    for (auto _ : state)
    {
        int connection = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        const char request[] = "GET /unstated HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        send(connection, request, sizeof(request) - 1, 0);
        std::vector<char> received;
        char buffer[16384];
        ssize_t count;
        while ((count = recv(connection, buffer, sizeof(buffer), 0)) > 0)
            received.insert(received.end(), buffer, buffer + count);
        close(connection);
        benchmark::DoNotOptimize(received.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kBodySize));
}
}

BENCHMARK(BM_DownloadStatedLength)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DownloadUnstatedLength)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSocketRead)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
