/*
 * Opens a loopback connection and runs a TLS handshake over it, with the server's certificate
 * checked against the given file and the address.
 */
#include "Tests/Native/LinkClient/TlsClient.h"

#include <unistd.h>

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "Tests/Native/LinkClient/LoopbackClient.h"

TlsClient::TlsClient() : context(SSL_CTX_new(TLS_client_method())) {}

TlsClient::~TlsClient()
{
    if (session)
        SSL_free(session);
    SSL_CTX_free(context);
    if (fd >= 0)
        close(fd);
}

bool TlsClient::Connect(uint16_t port, const std::string& trusted)
{
    // With peer verification on, a certificate that fails the check makes SSL_connect fail, and so
    // Connect.
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    if (!trusted.empty() && SSL_CTX_load_verify_locations(context, trusted.c_str(), nullptr) != 1)
        return false;
    fd = ConnectToLoopback(port);
    if (fd < 0)
        return false;
    session = SSL_new(context);
    SSL_set_fd(session, fd);
    // The certificate must also name this IP address.
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), "127.0.0.1");
    return SSL_connect(session) == 1;
}
