#pragma once
// The servers' one thread: polls a wake event, the plain and TLS listeners and every connection of
// its host, serves what is readable within a budget per connection and pass, writes what is due,
// and lets go of the clients that break the limits, until a stop or a deadline.

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "Tools/ServerKit/ServerConnection.h"

namespace serverkit
{

class LoopbackListener;

// What one client may take of the server; 0 for a size or a time: no limit.
struct ServeLimits
{
    size_t readBytesPerPass = 64 << 10;  // read from one connection in one pass
    int framesPerPass = 32;              // handled for one connection in one pass
    int acceptsPerPass = 64;             // taken from one listener in one pass
    // Received and not yet handled: a largest frame and one pass's read.
    size_t maxInputBytes = kFrameHeaderSize + kMaxFrameLength + (64 << 10);
    size_t maxQueuedBytes = 0;           // queued and not yet sent
    size_t memoryBudget = 0;             // every connection's buffers together
    std::chrono::milliseconds frameDeadline{0};   // the most a frame may take from its first bytes to its last
    std::chrono::milliseconds signInDeadline{0};  // the most a connection may stay without signing in
    std::chrono::milliseconds idleDeadline{0};    // the most a signed-in connection may stay without a frame
    // Bytes queued for a connection by the others' requests leave at most once in this long, so that
    // a busy connection gets fewer, larger writes (a quiet one gets them at once); a connection's own
    // answers leave as soon as it is served.
    std::chrono::milliseconds gatherOutput{0};
};

class ServeLoop
{
public:
    // What a server keeps: its connections by id and what it does with their frames.
    class Host
    {
    public:
        // Takes a newly accepted client's socket.
        virtual ServerConnection& Adopt(int fd, bool withTls) = 0;
        // The ids of the open connections, in the order they are polled.
        virtual void ListConnections(std::vector<int>& ids) const = 0;
        // nullptr once the connection is gone.
        virtual ServerConnection* FindConnection(int id) = 0;
        // Handles one frame (it may drop the connection); false: close it after what is queued.
        virtual bool Handle(int id, const Frame& frame) = 0;
        virtual void Drop(int id, const std::string& why) = 0;
        // Whether the connection has signed in, so that the sign-in deadline no longer holds.
        virtual bool SignedIn(int) const { return true; }
        // Once each pass of the loop (at least once a second), before what is due is written: the
        // server's own timers.
        virtual void Tick() {}

    protected:
        ~Host() = default;
    };

    // name: the server's name in log lines.
    ServeLoop(std::string name, const ServeLimits& limits);
    ServeLoop(const ServeLoop&) = delete;
    ServeLoop& operator=(const ServeLoop&) = delete;
    ~ServeLoop();

    // Serves until Stop or until the limit has passed (true when stopped); then closes both
    // listeners and drops every connection, so that a client reconnecting while the server stops
    // finds the port closed rather than a connection the stop resets.
    bool Run(std::chrono::milliseconds limit, LoopbackListener& plain, LoopbackListener& tls, Host& host);
    // From any thread, or a signal handler.
    void Stop();
    // From any thread: the loop makes a pass now (its host's Tick runs) instead of waiting.
    void Wake();

private:
    using Clock = ServerConnection::Clock;

    bool Stopping() const { return m_StopRequested.load(std::memory_order_relaxed); }
    bool Accepting(Clock::time_point now) const { return now >= m_AcceptPausedUntil; }
    void AcceptFrom(const LoopbackListener& listener, bool withTls, Clock::time_point now, Host& host);
    void Serve(ServerConnection& connection, bool readable, Host& host);
    void FlushAll(Clock::time_point now, Host& host);
    // Lets go of the connections past a limit, and the heaviest while the memory is over budget.
    void Enforce(Clock::time_point now, Host& host);
    // When the connection's queued bytes are written, and when it breaks a deadline.
    Clock::time_point WriteDue(const ServerConnection& connection) const;
    Clock::time_point Deadline(ServerConnection& connection, Host& host) const;
    void Let(Host& host, int id, const std::string& log, const std::string& why);

    std::string m_Name;
    ServeLimits m_Limits;
    int m_WakeFd;
    std::atomic<bool> m_StopRequested{false};
    Clock::time_point m_AcceptPausedUntil;
    bool m_AcceptPaused = false;
    std::vector<int> m_Ids;
};

} // namespace serverkit
