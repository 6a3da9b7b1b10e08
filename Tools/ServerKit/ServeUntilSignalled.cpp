/*
 * Routes stop signals to one registered server and loads owner-only key files. The target sits in
 * globals because a signal handler receives nothing but the signal number.
 */
#include "Tools/ServerKit/ServeUntilSignalled.h"

#include <csignal>
#include <fstream>
#include <sys/stat.h>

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
    // Installed after the globals are set, so the first signal finds its target.
    signal(SIGINT, OnSignal);
    signal(SIGTERM, OnSignal);
    signal(SIGPIPE, SIG_IGN);
}

bool ReadKeyFile(const std::string& path, std::string& key, std::string& error)
{
    std::ifstream file(path);
    struct stat status{};
    // Any group or other bit refuses the file: 0640 leaves 040, 0600 leaves 0.
    if (!file || stat(path.c_str(), &status) != 0)
        error = "cannot read the key file " + path;
    else if (status.st_mode & (S_IRWXG | S_IRWXO))
        error = "the key file " + path + " may be read by others than its owner (make it 0600)";
    else if (!std::getline(file, key) || key.empty())
        error = "no key in " + path;
    else
        return true;
    return false;
}
} // namespace serverkit
