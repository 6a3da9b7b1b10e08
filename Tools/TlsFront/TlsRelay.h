#pragma once
// One client of the TLS front: the handshake on the accepted socket, a plain connection to the
// backend on loopback, and the bytes relayed both ways until either side ends. The backend's end
// closes the TLS session cleanly; a client that leaves ends its backend connection only.

#include <cstdint>

namespace serverkit
{
class TlsContext;
}

namespace tlsfront
{

// Takes the accepted socket (closed at the end). Failures are written to the standard error.
void RelayClient(const serverkit::TlsContext& tls, int clientFd, uint16_t backendPort);

} // namespace tlsfront
