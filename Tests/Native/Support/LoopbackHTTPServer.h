#pragma once
// An HTTP/1.1 server on 127.0.0.1 for download tests: each connection carries one request, which
// is recorded and answered with the pieces the test's handler returns (written with a pause
// between them), then the connection closes.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct RecordedHTTPRequest
{
    std::string method;
    std::string target;
    // The header lines as sent, without the request line.
    std::vector<std::string> headerLines;
    std::string body;

    // The value of the first field of that name (compared ignoring case); empty when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
};

struct ScriptedHTTPResponse
{
    std::vector<std::string> pieces;
    int pauseMilliseconds = 0;
};

// "HTTP/1.1 <status line>", the header lines, a blank line and the body, as one piece.
std::string HTTPResponseText(const std::string& statusLine, const std::vector<std::string>& headerLines,
                             const std::string& body);

class LoopbackHTTPServer
{
public:
    typedef std::function<ScriptedHTTPResponse(const RecordedHTTPRequest&)> Handler;

    explicit LoopbackHTTPServer(Handler handler);
    ~LoopbackHTTPServer();

    // "http://127.0.0.1:<port><path>".
    std::string URL(const std::string& path) const;
    int GetPort() const { return m_Port; }
    std::vector<RecordedHTTPRequest> Requests() const;

private:
    void Serve();
    void Answer(int connection);

    Handler m_Handler;
    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stopping{false};
    std::thread m_Thread;
    std::vector<std::thread> m_Connections;
    mutable std::mutex m_Mutex;
    std::vector<RecordedHTTPRequest> m_Requests;
};
