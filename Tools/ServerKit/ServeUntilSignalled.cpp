#include "Tools/ServerKit/ServeUntilSignalled.h"

#include <csignal>
#include <fstream>

namespace serverkit
{
namespace
{
void (*g_Stop)(void*) = nullptr;
void* g_Server = nullptr;

void OnSignal(int)
{
    if (g_Stop)
        g_Stop(g_Server);
}
} // namespace

void SetSignalledStop(void (*stop)(void*), void* server)
{
    g_Stop = stop;
    g_Server = server;
    signal(SIGINT, OnSignal);
    signal(SIGTERM, OnSignal);
    signal(SIGPIPE, SIG_IGN);
}

bool ReadFirstLine(const std::string& path, std::string& line)
{
    std::ifstream file(path);
    return file && std::getline(file, line) && !line.empty();
}
} // namespace serverkit
