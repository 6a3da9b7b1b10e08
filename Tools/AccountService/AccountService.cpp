#include "Tools/AccountService/AccountService.h"

#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include "Runtime/Utilities/Log.h"
#include "Tools/AccountService/HttpRequest.h"

namespace accountservice
{

namespace
{

constexpr int kPollMilliseconds = 200;
constexpr size_t kReadChunk = 2048;
constexpr char kLogPrefix[] = "account service: ";

struct Connection
{
    int fd;
    SSL* ssl = nullptr;
    ~Connection()
    {
        if (ssl)
        {
            SSL_shutdown(ssl);
            SSL_free(ssl);
        }
        close(fd);
    }
};

void SetBlockingWithTimeout(int fd, int seconds)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    timeval stall = {seconds, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &stall, sizeof(stall));
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &stall, sizeof(stall));
}

const char* StatusText(int status)
{
    switch (status)
    {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    default: return "HTTP Version Not Supported";
    }
}

std::string Reply(int status, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + " " + StatusText(status) +
           "\r\nContent-Type: text/plain\r\nCache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

std::string CodeText(int code) { return "code=" + std::to_string(code); }

} // namespace

bool AccountService::Open(const AccountServiceOptions& options, std::string& error)
{
    m_Options = options;
    if (options.signingKey.empty() || options.tokenKey.empty())
    {
        error = "the service needs a signing key and a token key";
        return false;
    }
    if (!m_Store.Open(options.databasePath, error) || !m_Tls.Load(options.certificatePath, options.keyPath, error) ||
        !m_Listener.Listen(options.port, 16, error))
        return false;
    m_Desk.reset(new AccountDesk(m_Store, options.tokenKey, options.tokenSeconds));
    return true;
}

void AccountService::Run(std::chrono::milliseconds limit)
{
    auto end = std::chrono::steady_clock::now() + limit;
    while (!m_Stopping && std::chrono::steady_clock::now() < end)
    {
        pollfd wait = {m_Listener.Fd(), POLLIN, 0};
        if (poll(&wait, 1, kPollMilliseconds) <= 0)
            continue;
        int fd = m_Listener.AcceptOne();
        if (fd >= 0)
            Serve(fd);
    }
}

void AccountService::Serve(int fd)
{
    Connection connection{fd};
    SetBlockingWithTimeout(fd, m_Options.stallSeconds);
    connection.ssl = m_Tls.NewSession(fd);
    if (!connection.ssl || SSL_accept(connection.ssl) != 1)
    {
        LogString(std::string(kLogPrefix) + "a TLS handshake failed: " + serverkit::TakeTlsError());
        return;
    }
    // A whole request within twice the stall time, or what came is answered as it stands.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2 * m_Options.stallSeconds);
    std::string received;
    HttpRequest request;
    int status = 0;
    std::string error;
    HttpParse parse = HttpParse::kIncomplete;
    while (parse == HttpParse::kIncomplete && std::chrono::steady_clock::now() < deadline)
    {
        char chunk[kReadChunk];
        int n = SSL_read(connection.ssl, chunk, sizeof(chunk));
        if (n <= 0)
            break;
        received.append(chunk, static_cast<size_t>(n));
        parse = ParseHttpRequest(received, request, status, error);
    }
    if (received.empty())
        return;
    std::string reply;
    if (parse == HttpParse::kIncomplete)
    {
        LogString(std::string(kLogPrefix) + "a request ended before its end");
        reply = Reply(400, "the request ended early\n");
    }
    else if (parse == HttpParse::kBad)
    {
        LogString(std::string(kLogPrefix) + "a request was refused: " + error);
        reply = Reply(status, error + "\n");
    }
    else
        reply = Respond(request);
    SSL_write(connection.ssl, reply.data(), static_cast<int>(reply.size()));
}

std::string AccountService::Respond(const HttpRequest& request)
{
    if (request.path != kFormPath)
        return Reply(404, "no such page\n");
    if (request.method != "POST")
        return Reply(405, "the account page takes forms only\n");
    AccountForm form;
    std::string error;
    if (!ReadAccountForm(request.body, m_Options.signingKey, form, error))
    {
        LogString(std::string(kLogPrefix) + "a form was refused: " + error);
        return Reply(200, CodeText(kCodeRefused));
    }
    std::string why;
    DeskReply answer = m_Desk->Answer(form, static_cast<int64_t>(time(nullptr)), why);
    LogString(std::string(kLogPrefix) + why + " (" + std::to_string(answer.code) + ")");
    std::string body = CodeText(answer.code);
    if (!answer.token.empty())
        body += "&token=" + answer.token;
    return Reply(200, body);
}

} // namespace accountservice
