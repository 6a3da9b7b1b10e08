// tarnu-accountservice: the sample's account service as a program (see Tools/README.md).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

#include "Tools/AccountService/AccountService.h"
#include "Tools/ServerKit/DecimalNumbers.h"
#include "Tools/ServerKit/ServeUntilSignalled.h"
#include "Tools/ServerKit/TlsContext.h"

using namespace accountservice;

namespace
{

const char kUsage[] =
    "usage: tarnu-accountservice --db <file> --certificate <file> --key <file> --signing-key-file <file>\n"
    "                            --token-key-file <file> [--port <n>] [--token-seconds <n>] [--time-limit <seconds>]\n"
    "       tarnu-accountservice --make-certificate <certificate file> <key file>\n"
    "  --port 0 (the default) takes a free port; the first line printed is \"listening on 127.0.0.1:<port>\".\n"
    "  The signing key (shared with the client) and the token key (shared with the game server) are\n"
    "  read from their files, the first line each, so that neither shows in a process list; a file that\n"
    "  others than its owner may read is refused.\n";

int Usage()
{
    fputs(kUsage, stderr);
    return 2;
}

} // namespace

// Exits with 0 after serving or making a certificate, 1 when the certificate or the service cannot
// be set up, and 2 for bad options or key files.
int main(int argc, char** argv)
{
    // The accounts, the certificate's key and the log are the owner's alone.
    umask(077);
    std::string error;
    // Needs just its two file names, so it is handled before the options and opens no accounts
    // file.
    if (argc == 4 && std::string(argv[1]) == "--make-certificate")
    {
        if (serverkit::MakeSelfSignedCertificate(argv[2], argv[3], error))
            return 0;
        fprintf(stderr, "tarnu-accountservice: %s\n", error.c_str());
        return 1;
    }
    AccountServiceOptions options;
    std::string signingKeyFile, tokenKeyFile;
    // In seconds: eight hours, unless --time-limit gives another value, up to seven days.
    double timeLimit = 28800;
    long long number = 0;
    // Options are read in pairs of name and value; a name given twice keeps its last value.
    for (int i = 1; i + 1 < argc; i += 2)
    {
        std::string a = argv[i];
        const char* value = argv[i + 1];
        if (a == "--db")
            options.databasePath = value;
        else if (a == "--certificate")
            options.certificatePath = value;
        else if (a == "--key")
            options.keyPath = value;
        else if (a == "--signing-key-file")
            signingKeyFile = value;
        else if (a == "--token-key-file")
            tokenKeyFile = value;
        else if (a == "--port" && serverkit::ParseNumber(value, 0, 65535, number))
            options.port = static_cast<uint16_t>(number);
        else if (a == "--token-seconds" && serverkit::ParseNumber(value, 1, 86400, number))
            options.desk.tokenSeconds = number;
        else if (a == "--time-limit" && serverkit::ParseNumber(value, 1, 86400 * 7, number))
            timeLimit = static_cast<double>(number);
        else
        {
            // A number out of its range also ends here, because each condition joins the name and
            // the parse: "--port 70000" matches no branch and is reported by its name.
            fprintf(stderr, "tarnu-accountservice: unknown or bad option %s\n", a.c_str());
            return Usage();
        }
    }
    // The program's name and whole pairs make an odd argc. With "--db a --key" it is 4: the loop
    // takes the first pair and stops, and the lone "--key" is caught here.
    if (argc % 2 == 0 || options.databasePath.empty() || options.certificatePath.empty() || options.keyPath.empty())
        return Usage();
    if (!serverkit::ReadKeyFile(signingKeyFile, options.signingKey, error) || !serverkit::ReadKeyFile(tokenKeyFile, options.desk.tokenKey, error))
    {
        fprintf(stderr, "tarnu-accountservice: %s\n", error.c_str());
        return 2;
    }

    AccountService service;
    if (!service.Open(options, error))
    {
        fprintf(stderr, "tarnu-accountservice: %s\n", error.c_str());
        return 1;
    }
    printf("listening on 127.0.0.1:%u\n", service.Port());
    // On a pipe stdout is buffered in full, so without the flush a program waiting for the port
    // might not see the line while the service runs.
    fflush(stdout);
    serverkit::ServeUntilSignalled(service, timeLimit);
    return 0;
}
