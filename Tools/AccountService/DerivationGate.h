#pragma once
// The account service's key derivations, at most one a core at once: each takes its core for a
// tenth of a second or more, so more at once only make every one of them slower. A connection's
// thread waits for its turn here, outside every lock, and derives on its own stack.

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

namespace accountservice
{

class DerivationGate
{
public:
    // 0: one a core.
    explicit DerivationGate(size_t atOnce = 0);

    // Runs the derivation once fewer than the gate's number are running.
    void Run(const std::function<void()>& derivation);
    // The most that ran at once so far.
    size_t MostAtOnce() const;

private:
    size_t m_AtOnce;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Free;
    size_t m_Running = 0;
    size_t m_MostRunning = 0;
};

} // namespace accountservice
