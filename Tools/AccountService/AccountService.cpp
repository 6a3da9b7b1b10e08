/*
 * Serves HTTPS connections, each on its own thread, and answers a request with one reply. Open
 * must succeed before Run, since it makes the desk that Respond uses. Run accepts sockets and
 * starts workers; a worker's Serve does the handshake, reads until ParseHttpRequest has a verdict,
 * lets Respond check the form and ask the desk, and writes the reply. UntilDeadline bounds the
 * handshake, the reads and the write, and watches m_Stopping, through which Stop, Run's end and
 * the destructor reach the workers.
 */
#include "Tools/AccountService/AccountService.h"

#include <algorithm>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include <openssl/ssl.h>

#include "Runtime/Utilities/Log.h"
#include "Tools/AccountService/HttpRequest.h"

namespace accountservice
{

namespace
{

constexpr int kPollMilliseconds = 200;
// Clients that arrive together wait here while the connections served are busy.
constexpr int kBacklog = 256;
constexpr size_t kReadChunk = 2048;
constexpr char kLogPrefix[] = "account service: ";

using Clock = std::chrono::steady_clock;

// Owns the socket and its TLS session, so every return from Serve releases both. The session goes
// first, because its shutdown still writes to the socket.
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

enum class Step
{
    kDone,
    kClosed,  // the peer ended the stream, or TLS failed
    kLate     // the deadline passed, or the service stops
};

// Runs a TLS operation on the non-blocking socket until it goes through, fails or the deadline
// passes: a client that sends a byte now and then gains no time by it.
template <class Operation>
Step UntilDeadline(const Connection& c, Clock::time_point deadline, const std::atomic<bool>& stopping, Operation operation,
                   int& result)
{
    // The operation is tried before the clock is read, so one that can go through at once still
    // does after a stop. TLS may need to read during a write or the reverse, hence the event comes
    // from the error. Each wait is capped so that a stop is noticed soon: with 5000 ms left poll
    // waits 200, with 120 left it waits 120.
    for (;;)
    {
        result = operation();
        if (result > 0)
            return Step::kDone;
        int error = SSL_get_error(c.ssl, result);
        short events = error == SSL_ERROR_WANT_READ ? POLLIN : error == SSL_ERROR_WANT_WRITE ? POLLOUT : 0;
        if (events == 0)
            return Step::kClosed;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || stopping)
            return Step::kLate;
        pollfd wait = {c.fd, events, 0};
        poll(&wait, 1, static_cast<int>(std::min<int64_t>(left, kPollMilliseconds)));
    }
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
    if (options.signingKey.empty() || options.desk.tokenKey.empty())
    {
        error = "the service needs a signing key and a token key";
        return false;
    }
    // The port is opened last, so no client can connect before the accounts and the certificate
    // are ready.
    if (!m_Store.Open(options.databasePath, error) || !m_Tls.Load(options.certificatePath, options.keyPath, error) ||
        !m_Listener.Listen(options.port, kBacklog, error))
        return false;
    m_Desk.reset(new AccountDesk(m_Store, options.desk));
    return true;
}

struct AccountService::Worker
{
    std::thread thread;
    std::atomic<bool> done{false};
};

// Defined after Worker, because the list's unique_ptr needs the complete type to destroy its
// elements and the header only declares it.
AccountService::AccountService() = default;

AccountService::~AccountService()
{
    m_Stopping = true;
    JoinWorkers(true);
}

void AccountService::Run(std::chrono::milliseconds limit)
{
    auto end = Clock::now() + limit;
    while (!m_Stopping && Clock::now() < end)
    {
        JoinWorkers(false);
        // At the limit nothing is accepted: new clients stay in the backlog, and the loop looks
        // every 20 ms for a worker that has ended.
        if (m_Workers.size() >= kMaxConnections)
        {
            poll(nullptr, 0, kPollMilliseconds / 10);
            continue;
        }
        pollfd wait = {m_Listener.Fd(), POLLIN, 0};
        if (poll(&wait, 1, kPollMilliseconds) <= 0)
            continue;
        int fd = m_Listener.AcceptOne();
        if (fd < 0)
            continue;
        m_Workers.push_back(std::make_unique<Worker>());
        Worker* worker = m_Workers.back().get();
        worker->thread = std::thread([this, fd, worker] {
            Serve(fd);
            // Set as the thread's last act, so that the join which follows it hardly waits.
            worker->done = true;
        });
    }
    // The connections still served end at their deadlines at the latest.
    m_Stopping = true;
    JoinWorkers(true);
}

// Touches the list without a lock, as Run and the destructor call it and the workers do not. A
// thread must be joined before its Worker is erased, since destroying a joinable std::thread ends
// the program.
void AccountService::JoinWorkers(bool all)
{
    for (auto it = m_Workers.begin(); it != m_Workers.end();)
    {
        if (!all && !(*it)->done)
        {
            ++it;
            continue;
        }
        (*it)->thread.join();
        it = m_Workers.erase(it);
    }
}

void AccountService::Serve(int fd)
{
    Connection connection{fd};
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    connection.ssl = m_Tls.NewSession(fd);
    int result = 0;
    Step handshake = connection.ssl ? UntilDeadline(connection, Clock::now() + std::chrono::seconds(m_Options.stallSeconds), m_Stopping,
                                                    [&] { return SSL_accept(connection.ssl); }, result)
                                    : Step::kClosed;
    if (handshake != Step::kDone)
    {
        LogString(std::string(kLogPrefix) + (handshake == Step::kLate ? "a TLS handshake took too long" : "a TLS handshake failed: " + serverkit::TakeTlsError()));
        return;
    }
    // A whole request within twice the stall time, or what came is answered as it stands.
    auto deadline = Clock::now() + std::chrono::seconds(2 * m_Options.stallSeconds);
    std::string received;
    HttpRequest request;
    int status = 0;
    std::string error;
    HttpParse parse = HttpParse::kIncomplete;
    // One read gives at most 2048 bytes, so all that has come is parsed again after each until the
    // verdict is no longer kIncomplete.
    while (parse == HttpParse::kIncomplete)
    {
        char chunk[kReadChunk];
        if (UntilDeadline(connection, deadline, m_Stopping, [&] { return SSL_read(connection.ssl, chunk, sizeof(chunk)); }, result) !=
            Step::kDone)
            break;
        received.append(chunk, static_cast<size_t>(result));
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
        reply = Respond(request, gameserver::PeerAddress(fd));
    // The reply, within the stall time of its own.
    auto written = Clock::now() + std::chrono::seconds(m_Options.stallSeconds);
    // A write that had to wait is repeated with the same buffer and length, as OpenSSL demands;
    // reply must therefore not change until this ends.
    UntilDeadline(connection, written, m_Stopping, [&] { return SSL_write(connection.ssl, reply.data(), static_cast<int>(reply.size())); },
                  result);
}

std::string AccountService::Respond(const HttpRequest& request, const std::string& address)
{
    // The path is checked before the method, so a GET of another page gets 404 and a GET of this
    // one 405.
    if (request.path != kFormPath)
        return Reply(404, "no such page\n");
    if (request.method != "POST")
        return Reply(405, "the account page takes forms only\n");
    AccountForm form;
    std::string error;
    if (!ReadAccountForm(request.body, m_Options.signingKey, form, error))
    {
        LogString(std::string(kLogPrefix) + "a form was refused: " + error);
        // A refused form is still an HTTP success: the client reads the code in the body, and the
        // 200 in "code=200" is kCodeRefused, not the HTTP status. The reason goes to the log
        // alone.
        return Reply(200, CodeText(kCodeRefused));
    }
    std::string why;
    DeskReply answer = m_Desk->Answer(form, address, static_cast<int64_t>(time(nullptr)), why);
    LogString(std::string(kLogPrefix) + why + " (" + std::to_string(answer.code) + ")");
    std::string body = CodeText(answer.code);
    if (!answer.token.empty())
        body += "&token=" + answer.token;
    return Reply(200, body);
}

} // namespace accountservice
