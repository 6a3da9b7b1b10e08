/*
 * Serves scripted HTTP answers to a client in the same process. One thread polls the listening
 * socket and starts a further thread for each accepted connection, which reads a request, records
 * it, asks the handler for the answer and sends it. Recorded requests are shared between these
 * threads and the test under m_Mutex. The destructor waits for all the threads, so the handler and
 * whatever it refers to must live until then.
 */
#include "Tests/Native/Support/LoopbackHTTPServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <strings.h>

namespace
{
// The colon must follow the name directly, so "Content" does not match "Content-Length: 5". The
// size test comes first and keeps the index in range.
const std::string* FindHeaderLine(const std::vector<std::string>& lines, const std::string& name)
{
    for (const std::string& line : lines)
    {
        if (line.size() > name.size() && line[name.size()] == ':' && strncasecmp(line.c_str(), name.c_str(), name.size()) == 0)
            return &line;
    }
    return nullptr;
}
}

std::string RecordedHTTPRequest::Header(const std::string& name) const
{
    const std::string* line = FindHeaderLine(headerLines, name);
    if (line == nullptr)
        return std::string();
    // Skips the name, the colon and leading spaces: for "Range: bytes=0-" the search starts at 6
    // and the value at 7. A field with nothing but spaces gives an empty string, as an absent one
    // does; HasHeader tells them apart.
    size_t value = line->find_first_not_of(' ', name.size() + 1);
    return value == std::string::npos ? std::string() : line->substr(value);
}

bool RecordedHTTPRequest::HasHeader(const std::string& name) const
{
    return FindHeaderLine(headerLines, name) != nullptr;
}

std::string HTTPResponseText(const std::string& statusLine, const std::vector<std::string>& headerLines,
                             const std::string& body)
{
    std::string text = "HTTP/1.1 " + statusLine + "\r\n";
    for (const std::string& line : headerLines)
        text += line + "\r\n";
    return text + "\r\n" + body;
}

LoopbackHTTPServer::LoopbackHTTPServer(Handler handler) : m_Handler(std::move(handler))
{
    m_Listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0, so the system picks a free one, and getsockname below reads it back
    // for URL.
    bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(m_Listener, 16);
    socklen_t length = sizeof(address);
    getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_Port = ntohs(address.sin_port);
    // Started last, since Serve uses the listener at once.
    m_Thread = std::thread([this] { Serve(); });
}

LoopbackHTTPServer::~LoopbackHTTPServer()
{
    // The order matters: once the accepting thread has ended, m_Connections no longer grows and
    // can be walked without a lock, and the listener is closed when no thread polls it.
    m_Stopping = true;
    m_Thread.join();
    for (std::thread& connection : m_Connections)
        connection.join();
    close(m_Listener);
}

std::string LoopbackHTTPServer::URL(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_Port) + path;
}

std::vector<RecordedHTTPRequest> LoopbackHTTPServer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Requests;
}

void LoopbackHTTPServer::Serve()
{
    while (!m_Stopping)
    {
        pollfd listening = { m_Listener, POLLIN, 0 };
        // The 20 ms timeout bounds how long the loop takes to notice m_Stopping.
        if (poll(&listening, 1, 20) <= 0)
            continue;
        int connection = accept(m_Listener, nullptr, nullptr);
        if (connection >= 0)
            m_Connections.emplace_back([this, connection] { Answer(connection); });
    }
}

namespace
{
// Reads until the text holds the end of the header block and the body that Content-Length
// announces; false when the peer closes first or nothing comes for two seconds.
bool ReadRequest(int connection, std::string& text, size_t& headerEnd)
{
    char buffer[4096];
    headerEnd = std::string::npos;
    size_t bodyLength = 0;
    // The total is known only once the header block has ended: a block of 100 bytes announcing a
    // body of 20 needs 120 bytes of text.
    while (headerEnd == std::string::npos || text.size() < headerEnd + bodyLength)
    {
        pollfd readable = { connection, POLLIN, 0 };
        if (poll(&readable, 1, 2000) <= 0)
            return false;
        ssize_t received = recv(connection, buffer, sizeof(buffer), 0);
        if (received <= 0)
            return false;
        text.append(buffer, size_t(received));
        // The whole text is searched, not just the new bytes, so a blank line split between two
        // reads is still found.
        if (headerEnd == std::string::npos && (headerEnd = text.find("\r\n\r\n")) != std::string::npos)
        {
            headerEnd += 4;
            size_t at = text.find("\r\nContent-Length:");
            // 17 is the length of the searched text, line break and colon included; strtoul skips
            // the space after it.
            if (at != std::string::npos && at < headerEnd)
                bodyLength = std::strtoul(text.c_str() + at + 17, nullptr, 10);
        }
    }
    return true;
}
}

void LoopbackHTTPServer::Answer(int connection)
{
    std::string text;
    size_t headerEnd = 0;
    if (ReadRequest(connection, text, headerEnd))
    {
        RecordedHTTPRequest request;
        size_t lineEnd = text.find("\r\n");
        std::string requestLine = text.substr(0, lineEnd);
        request.method = requestLine.substr(0, requestLine.find(' '));
        // For "GET /a HTTP/1.1" the method has 3 characters and the last space is at 6, so the
        // target starts at 4 and has 6 - 3 - 1 = 2 characters.
        request.target = requestLine.substr(request.method.size() + 1, requestLine.rfind(' ') - request.method.size() - 1);
        // headerEnd lies past the blank line, so headerEnd - 2 is where that line starts and the
        // header lines stop.
        for (size_t at = lineEnd + 2; at < headerEnd - 2;)
        {
            size_t end = text.find("\r\n", at);
            request.headerLines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        request.body = text.substr(headerEnd);
        {
            // Recorded before the answer goes out, so a client that has its response finds the
            // request in Requests(). The lock ends before the handler runs, which may be slow or
            // call Requests() itself.
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Requests.push_back(request);
        }
        // Runs on the connection's own thread, so handlers of parallel requests can overlap.
        ScriptedHTTPResponse response = m_Handler(request);
        for (size_t i = 0; i < response.pieces.size(); ++i)
        {
            if (i > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(response.pauseMilliseconds));
            // MSG_NOSIGNAL keeps a client that has already hung up from ending the process with
            // SIGPIPE.
            send(connection, response.pieces[i].data(), response.pieces[i].size(), MSG_NOSIGNAL);
        }
    }
    shutdown(connection, SHUT_WR);
    close(connection);
}
