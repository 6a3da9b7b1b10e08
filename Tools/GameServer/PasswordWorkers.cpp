#include "Tools/GameServer/PasswordWorkers.h"

#include <algorithm>

namespace gameserver
{

PasswordWorkers::PasswordWorkers(size_t threads, std::function<void()> wake) : m_Wake(std::move(wake))
{
    for (size_t i = 0; i < std::max<size_t>(1, threads); ++i)
        m_Threads.emplace_back([this] { Work(); });
}

PasswordWorkers::~PasswordWorkers()
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Stopping = true;
        m_Jobs.clear();
    }
    m_Ready.notify_all();
    for (std::thread& thread : m_Threads)
        thread.join();
}

void PasswordWorkers::Submit(PasswordJob job)
{
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Jobs.push_back(std::move(job));
    }
    m_Ready.notify_one();
}

std::vector<PasswordDone> PasswordWorkers::TakeDone()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<PasswordDone> done;
    done.swap(m_Done);
    return done;
}

void PasswordWorkers::Work()
{
    for (;;)
    {
        PasswordJob job;
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            m_Ready.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
            if (m_Stopping)
                return;
            job = std::move(m_Jobs.front());
            m_Jobs.pop_front();
        }
        PasswordDone done = Run(job);
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Done.push_back(std::move(done));
        }
        if (m_Wake)
            m_Wake();
    }
}

PasswordDone PasswordWorkers::Run(const PasswordJob& job)
{
    PasswordDone done;
    done.ticket = job.ticket;
    if (!job.create)
    {
        done.matches = PasswordMatches(job.password, job.stored);
        // A hash of a cheaper time is made again at today's cost once its password is known.
        if (!done.matches || job.stored.iterations >= job.iterations)
            return done;
    }
    done.hasFresh = HashNewPassword(job.password, job.iterations, done.fresh);
    done.failed = !done.hasFresh;
    return done;
}

} // namespace gameserver
