#pragma once
// The optional TLS listener's side of OpenSSL: a server context from a certificate and key file,
// sessions over accepted sockets, and a self-signed certificate for 127.0.0.1 made at test time.

#include <string>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

namespace serverkit
{

class TlsContext
{
public:
    TlsContext() = default;
    TlsContext(const TlsContext&) = delete;
    TlsContext& operator=(const TlsContext&) = delete;
    ~TlsContext();

    bool Load(const std::string& certificatePath, const std::string& keyPath, std::string& error);
    // A server session over the socket, not yet handshaken; null on failure.
    SSL* NewSession(int fd) const;

private:
    SSL_CTX* m_Context = nullptr;
};

// A P-256 key and a self-signed certificate for "localhost" and 127.0.0.1, valid for a day.
bool MakeSelfSignedCertificate(const std::string& certificatePath, const std::string& keyPath, std::string& error);

// The text of OpenSSL's oldest queued error (and the queue cleared).
std::string TakeTlsError();

} // namespace serverkit
