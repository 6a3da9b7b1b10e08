#pragma once
// The servers' one thread: polls a wake event, the plain and TLS listeners and every connection of
// its host, serves what is readable, writes what is due, until a stop or a deadline.

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "Tools/ServerKit/ServerConnection.h"

namespace serverkit
{

class LoopbackListener;

class ServeLoop
{
public:
    // What a server keeps: its connections by id and what it does with their frames.
    class Host
    {
    public:
        virtual void Accept(const LoopbackListener& from, bool withTls) = 0;
        // The ids of the open connections, in the order they are polled.
        virtual void ListConnections(std::vector<int>& ids) const = 0;
        // nullptr once the connection is gone.
        virtual ServerConnection* FindConnection(int id) = 0;
        // Reads and handles what the connection has sent (it may drop it).
        virtual void Serve(int id) = 0;
        virtual void Drop(int id, const std::string& why) = 0;
        // Once each pass of the loop (at least once a second), before what is due is written: the
        // server's own timers.
        virtual void Tick() {}

    protected:
        ~Host() = default;
    };

    // name: the server's name in log lines; maxQueuedBytes: a client that leaves more unsent than
    // this is let go (0: no limit).
    ServeLoop(std::string name, size_t maxQueuedBytes);
    ServeLoop(const ServeLoop&) = delete;
    ServeLoop& operator=(const ServeLoop&) = delete;
    ~ServeLoop();

    // Serves until Stop or until the limit has passed (true when stopped); then drops every
    // connection.
    bool Run(std::chrono::milliseconds limit, const LoopbackListener& plain, const LoopbackListener& tls, Host& host);
    // From any thread, or a signal handler.
    void Stop();
    // From any thread: the loop makes a pass now (its host's Tick runs) instead of waiting.
    void Wake();

private:
    void FlushAll(ServerConnection::Clock::time_point now, Host& host);

    std::string m_Name;
    size_t m_MaxQueuedBytes;
    int m_WakeFd;
    std::atomic<bool> m_StopRequested{false};
    std::vector<int> m_Ids;
};

} // namespace serverkit
