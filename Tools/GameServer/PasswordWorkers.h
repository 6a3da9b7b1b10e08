#pragma once
// The key derivations of the password sign-ins, on threads of their own: a derivation costs a
// tenth of a second or more by design, and the serving thread must not wait for it. Jobs go in
// from the serving thread; their results come back to it through TakeDone, after the wake callback
// (called on a worker thread) has told it one is ready.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Tools/GameServer/Credentials.h"

namespace gameserver
{

struct PasswordJob
{
    uint64_t ticket = 0;
    std::string password;
    bool create = false;   // a new account's hash; else a check against the stored one
    PasswordHash stored;   // the check's
    uint32_t iterations = kPasswordIterations;  // the cost of a new hash
};

struct PasswordDone
{
    uint64_t ticket = 0;
    bool matches = false;   // the check's password gives the stored hash
    bool failed = false;    // the system's random source failed
    PasswordHash fresh;     // a new account's hash, or the checked one's at the current cost when it was lower
    bool hasFresh = false;
};

class PasswordWorkers
{
public:
    PasswordWorkers(size_t threads, std::function<void()> wake);
    PasswordWorkers(const PasswordWorkers&) = delete;
    PasswordWorkers& operator=(const PasswordWorkers&) = delete;
    // Ends the threads; jobs not started are dropped.
    ~PasswordWorkers();

    void Submit(PasswordJob job);
    // The results finished since the last call.
    std::vector<PasswordDone> TakeDone();

private:
    void Work();
    static PasswordDone Run(const PasswordJob& job);

    std::function<void()> m_Wake;
    std::mutex m_Mutex;
    std::condition_variable m_Ready;
    std::deque<PasswordJob> m_Jobs;
    std::vector<PasswordDone> m_Done;
    bool m_Stopping = false;
    std::vector<std::thread> m_Threads;
};

} // namespace gameserver
