/*
 * Limits how many derivations run at once: Run waits for a free place, runs the function outside
 * the lock, then frees the place and wakes one waiting thread.
 */
#include "Tools/AccountService/DerivationGate.h"

#include <algorithm>
#include <thread>

namespace accountservice
{

// hardware_concurrency may return 0 when the number of cores is unknown; without the minimum of
// one place, Run would then wait forever.
DerivationGate::DerivationGate(size_t atOnce)
    : m_AtOnce(atOnce ? atOnce : std::max(1u, std::thread::hardware_concurrency()))
{
}

void DerivationGate::Run(const std::function<void()>& derivation)
{
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Free.wait(lock, [this] { return m_Running < m_AtOnce; });
        m_MostRunning = std::max(m_MostRunning, ++m_Running);
    }
    derivation();
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        --m_Running;
    }
    m_Free.notify_one();
}

size_t DerivationGate::MostAtOnce() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_MostRunning;
}

} // namespace accountservice
