#pragma once
// What every server program does around its serve loop: SIGINT and SIGTERM stop the server cleanly,
// SIGPIPE is ignored (a peer that hangs up must not end the process), and the loop runs until it is
// stopped or its time limit passes. Also the one-line key files the programs read their secrets from.

#include <chrono>
#include <string>

namespace serverkit
{
// Installs the handlers; SIGINT and SIGTERM call stop(server), or do nothing while stop is null.
void SetSignalledStop(void (*stop)(void*), void* server);

// Serves until SIGINT, SIGTERM, the server's own stop or the time limit; the server has Stop() and
// Run(std::chrono::milliseconds).
template<class Server> void ServeUntilSignalled(Server& server, double timeLimitSeconds)
{
    SetSignalledStop([](void* target) { static_cast<Server*>(target)->Stop(); }, &server);
    server.Run(std::chrono::milliseconds(static_cast<long long>(timeLimitSeconds * 1000)));
    SetSignalledStop(nullptr, nullptr);
}

// The key on the file's first line; false with the reason when the file cannot be read, holds no
// key, or others than its owner may read or write it (a key shared with the world is none).
bool ReadKeyFile(const std::string& path, std::string& key, std::string& error);
} // namespace serverkit
