// tarnu-tls-front: TLS on 127.0.0.1 in front of a plain HTTP test server on loopback (see
// Tools/README.md). It prints "port <n>" once it listens and serves until its standard input ends,
// so that it never outlives the test process that started it.

#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <string>
#include <thread>
#include <unistd.h>

#include "Tools/ServerKit/LoopbackListener.h"
#include "Tools/ServerKit/TlsContext.h"
#include "Tools/TlsFront/TlsRelay.h"

using namespace serverkit;

namespace
{

int Usage()
{
    fprintf(stderr,
            "usage: tarnu-tls-front --certificate <file> --key <file> --forward <port>\n"
            "       tarnu-tls-front --make-certificate <certificate file> <key file>\n");
    return 2;
}

bool ParsePort(const char* text, uint16_t& port)
{
    char* end = nullptr;
    long value = strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 1 || value > 65535)
        return false;
    port = static_cast<uint16_t>(value);
    return true;
}

// Whether the standard input has ended (its reader, the test process, is gone or done).
bool InputEnded()
{
    char byte;
    return read(STDIN_FILENO, &byte, 1) <= 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    if (argc == 4 && std::string(argv[1]) == "--make-certificate")
    {
        if (MakeSelfSignedCertificate(argv[2], argv[3], error))
            return 0;
        fprintf(stderr, "tarnu-tls-front: %s\n", error.c_str());
        return 1;
    }
    std::string certificate, key;
    uint16_t backendPort = 0;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        std::string option = argv[i];
        if (option == "--certificate")
            certificate = argv[i + 1];
        else if (option == "--key")
            key = argv[i + 1];
        else if (option != "--forward" || !ParsePort(argv[i + 1], backendPort))
            return Usage();
    }
    if (argc % 2 == 0 || certificate.empty() || key.empty() || backendPort == 0)
        return Usage();

    TlsContext tls;
    LoopbackListener listener;
    if (!tls.Load(certificate, key, error) || !listener.Listen(0, 64, error))
    {
        fprintf(stderr, "tarnu-tls-front: %s\n", error.c_str());
        return 1;
    }
    printf("port %u\n", listener.Port());
    fflush(stdout);
    for (;;)
    {
        pollfd waits[2] = {{listener.Fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (poll(waits, 2, -1) < 0)
            continue;
        if (waits[1].revents != 0 && InputEnded())
            return 0;
        if (waits[0].revents == 0)
            continue;
        int client = listener.AcceptOne();
        if (client >= 0)
            std::thread(tlsfront::RelayClient, std::cref(tls), client, backendPort).detach();
    }
}
