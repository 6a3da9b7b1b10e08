#pragma once
// The sample's account service: HTTPS on 127.0.0.1, one signed form per connection (POST to
// /account), answered with "code=<n>" and on success "&token=<t>" as plain text. Connections are
// served at once, each on a thread of its own (up to kMaxConnections at a time), each bounded in
// size and by deadlines for its TLS handshake and its request, so a stalled or trickling client
// delays no one else; the forms are answered at once too, their key derivations one a core at once
// (AccountDesk). Passwords and tokens never reach the log.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "Tools/AccountService/AccountDesk.h"
#include "Tools/AccountService/AccountStore.h"
#include "Tools/AccountService/HttpRequest.h"
#include "Tools/ServerKit/LoopbackListener.h"
#include "Tools/ServerKit/TlsContext.h"

namespace accountservice
{

constexpr char kFormPath[] = "/account";

struct AccountServiceOptions
{
    uint16_t port = 0;  // 0: any free port
    std::string databasePath;
    std::string certificatePath;
    std::string keyPath;
    std::string signingKey;  // the forms' signing key, shared with the client
    // The tokens' key (shared with the game server), their lifetime, the passwords' cost, the
    // derivations at once and the addresses' allowances.
    DeskSettings desk;
    // The TLS handshake's deadline; the request's is twice that from the handshake's end.
    int stallSeconds = 5;
};

// Connections served at once; more wait in the listener's backlog.
constexpr size_t kMaxConnections = 64;

class AccountService
{
public:
    AccountService();
    ~AccountService();

    bool Open(const AccountServiceOptions& options, std::string& error);
    uint16_t Port() const { return m_Listener.Port(); }
    // The most key derivations that ran at once so far.
    size_t MostDerivationsAtOnce() const { return m_Desk ? m_Desk->MostDerivationsAtOnce() : 0; }

    // Serves until Stop or the time limit.
    void Run(std::chrono::milliseconds limit);
    // From any thread or a signal handler.
    void Stop() { m_Stopping = true; }

private:
    struct Worker;
    // On the connection's own thread.
    void Serve(int fd);
    // The whole reply to a complete request.
    std::string Respond(const HttpRequest& request, const std::string& address);
    // Joins the workers that have finished (all of them, waiting, when all is set).
    void JoinWorkers(bool all);

    AccountServiceOptions m_Options;
    serverkit::TlsContext m_Tls;
    serverkit::LoopbackListener m_Listener;
    AccountStore m_Store;
    std::unique_ptr<AccountDesk> m_Desk;
    std::list<std::unique_ptr<Worker>> m_Workers;
    std::atomic<bool> m_Stopping{false};
};

} // namespace accountservice
