#pragma once
// A TLS client of a game link server's TLS listener for tests: the handshake with 127.0.0.1
// trusting only the given certificate file.

#include <cstdint>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;
typedef struct ssl_st SSL;

struct TlsClient
{
    TlsClient();
    ~TlsClient();
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;

    // Trusting only `trusted` (empty: nothing); false when the connection or the handshake fails.
    bool Connect(uint16_t port, const std::string& trusted);

    SSL_CTX* context = nullptr;
    SSL* session = nullptr;
    int fd = -1;
};
