#pragma once
// The sample's account service: HTTPS on 127.0.0.1, one signed form per connection (POST to
// /account), answered with "code=<n>" and on success "&token=<t>" as plain text. Connections are
// served one after another, each bounded in time and size, so a stalled or hostile client costs
// the others a few seconds at most. Passwords and tokens never reach the log.

#include <atomic>
#include <chrono>
#include <cstdint>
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
    std::string tokenKey;    // the tokens' key, shared with the game server
    int64_t tokenSeconds = 600;
    int stallSeconds = 5;  // a connection that makes no progress for this long is dropped
};

class AccountService
{
public:
    bool Open(const AccountServiceOptions& options, std::string& error);
    uint16_t Port() const { return m_Listener.Port(); }

    // Serves until Stop or the time limit.
    void Run(std::chrono::milliseconds limit);
    // From any thread or a signal handler.
    void Stop() { m_Stopping = true; }

private:
    void Serve(int fd);
    // The whole reply to a complete request.
    std::string Respond(const HttpRequest& request);

    AccountServiceOptions m_Options;
    serverkit::TlsContext m_Tls;
    serverkit::LoopbackListener m_Listener;
    AccountStore m_Store;
    std::unique_ptr<AccountDesk> m_Desk;
    std::atomic<bool> m_Stopping{false};
};

} // namespace accountservice
