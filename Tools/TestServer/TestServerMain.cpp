// tarnu-testserver: the loopback test game server as a program (see README.md).

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Tools/TestServer/TestServer.h"
#include "Tools/ServerKit/ServeUntilSignalled.h"
#include "Tools/ServerKit/TlsContext.h"

using namespace testserver;
using namespace serverkit;

namespace
{

int Usage()
{
    fprintf(stderr,
            "usage: tarnu-testserver [--scenario default|play|<file>] [--port <n>] [--time-limit <seconds>]\n"
            "                        [--transcript <file>] [--set <name>=<value>]... [--silent <request id>]...\n"
            "                        [--tls-port <n> --tls-certificate <file> --tls-key <file>] [--check]\n"
            "       tarnu-testserver --make-certificate <certificate file> <key file>\n");
    return 2;
}

// A scenario named without a path is one of those kept beside the server's sources.
std::string ScenarioPath(const std::string& name)
{
    struct stat info;
    if (name.find('/') != std::string::npos || stat(name.c_str(), &info) == 0)
        return name;
    return std::string(TARNU_TESTSERVER_SCENARIOS) + "/" + name + ".txt";
}

} // namespace

int main(int argc, char** argv)
{
    std::string scenarioName = "default", transcript, certificate, key;
    long port = 0, tlsPort = -1;
    double timeLimit = 300;
    bool checkOnly = false;
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<int> silent;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--make-certificate" && i + 2 < argc)
        {
            std::string error;
            if (!MakeSelfSignedCertificate(argv[i + 1], argv[i + 2], error))
            {
                fprintf(stderr, "tarnu-testserver: %s\n", error.c_str());
                return 1;
            }
            return 0;
        }
        else if (a == "--scenario" && hasValue)
            scenarioName = argv[++i];
        else if (a == "--port" && hasValue)
            port = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--time-limit" && hasValue)
            timeLimit = std::strtod(argv[++i], nullptr);
        else if (a == "--transcript" && hasValue)
            transcript = argv[++i];
        else if (a == "--set" && hasValue && std::strchr(argv[i + 1], '='))
        {
            std::string pair = argv[++i];
            settings.emplace_back(pair.substr(0, pair.find('=')), pair.substr(pair.find('=') + 1));
        }
        else if (a == "--silent" && hasValue)
            silent.push_back(std::atoi(argv[++i]));
        else if (a == "--tls-port" && hasValue)
            tlsPort = std::strtol(argv[++i], nullptr, 10);
        else if (a == "--tls-certificate" && hasValue)
            certificate = argv[++i];
        else if (a == "--tls-key" && hasValue)
            key = argv[++i];
        else if (a == "--check")
            checkOnly = true;
        else
            return Usage();
    }
    if (port < 0 || port > 65535 || tlsPort > 65535 || timeLimit <= 0 || (tlsPort >= 0 && (certificate.empty() || key.empty())))
        return Usage();

    Scenario scenario;
    std::string error;
    if (!LoadScenario(ScenarioPath(scenarioName), scenario, error))
    {
        fprintf(stderr, "tarnu-testserver: %s\n", error.c_str());
        return 2;
    }
    TestServer server(std::move(scenario));
    for (const auto& setting : settings)
        server.SetSetting(setting.first, setting.second);
    for (int id : silent)
        server.SetSilent(id, true);
    if (!server.CheckScenario(error))
    {
        fprintf(stderr, "tarnu-testserver: %s\n", error.c_str());
        return 2;
    }
    if (checkOnly)
        return 0;
    if (!server.Listen(static_cast<uint16_t>(port), error) ||
        (tlsPort >= 0 && !server.ListenTls(static_cast<uint16_t>(tlsPort), certificate, key, error)) ||
        (!transcript.empty() && !server.OpenTranscript(transcript)))
    {
        fprintf(stderr, "tarnu-testserver: %s\n", error.empty() ? ("cannot write " + transcript).c_str() : error.c_str());
        return 2;
    }
    printf("port %u\n", server.Port());
    if (tlsPort >= 0)
        printf("tls-port %u\n", server.TlsPort());
    fflush(stdout);

    ServeUntilSignalled(server, timeLimit);

    std::vector<std::string> failures = server.Failures();
    for (const std::string& failure : failures)
        fprintf(stderr, "tarnu-testserver: failed: %s\n", failure.c_str());
    return failures.empty() ? 0 : 1;
}
