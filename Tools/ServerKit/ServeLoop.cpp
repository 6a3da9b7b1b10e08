#include "Tools/ServerKit/ServeLoop.h"

#include <algorithm>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "Runtime/Utilities/Log.h"
#include "Tools/ServerKit/LoopbackListener.h"

namespace serverkit
{

using Clock = ServerConnection::Clock;

ServeLoop::ServeLoop(std::string name, size_t maxQueuedBytes)
    : m_Name(std::move(name)), m_MaxQueuedBytes(maxQueuedBytes), m_WakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

ServeLoop::~ServeLoop() { close(m_WakeFd); }

void ServeLoop::Stop()
{
    m_StopRequested.store(true);
    Wake();
}

void ServeLoop::Wake()
{
    uint64_t one = 1;
    ssize_t ignored = write(m_WakeFd, &one, sizeof(one));
    (void)ignored;
}

bool ServeLoop::Run(std::chrono::milliseconds limit, const LoopbackListener& plain, const LoopbackListener& tls, Host& host)
{
    Clock::time_point deadline = Clock::now() + limit;
    std::vector<pollfd> fds;
    while (!m_StopRequested.load())
    {
        Clock::time_point now = Clock::now();
        if (now >= deadline)
            break;
        fds.clear();
        fds.push_back({m_WakeFd, POLLIN, 0});
        fds.push_back({plain.Fd(), POLLIN, 0});
        fds.push_back({tls.Fd(), POLLIN, 0});
        host.ListConnections(m_Ids);
        Clock::time_point wake = deadline;
        for (int id : m_Ids)
        {
            ServerConnection* connection = host.FindConnection(id);
            fds.push_back({connection->Fd(), connection->PollEvents(now), 0});
            wake = std::min(wake, connection->NextDue());
        }
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count();
        poll(fds.data(), fds.size(), static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(wait + 1, 1000))));
        if (fds[0].revents & POLLIN)
        {
            uint64_t wakes = 0;
            ssize_t ignored = read(m_WakeFd, &wakes, sizeof(wakes));
            (void)ignored;
        }
        if (fds[1].revents & POLLIN)
            host.Accept(plain, false);
        if (fds[2].revents & POLLIN)
            host.Accept(tls, true);
        for (size_t i = 0; i < m_Ids.size(); ++i)
            if ((fds[i + 3].revents & (POLLIN | POLLHUP | POLLERR)) && host.FindConnection(m_Ids[i]))
                host.Serve(m_Ids[i]);
        host.Tick();
        FlushAll(Clock::now(), host);
    }
    host.ListConnections(m_Ids);
    for (int id : m_Ids)
        host.Drop(id, "closed by the server");
    return m_StopRequested.load();
}

void ServeLoop::FlushAll(Clock::time_point now, Host& host)
{
    host.ListConnections(m_Ids);
    for (int id : m_Ids)
    {
        ServerConnection* connection = host.FindConnection(id);
        if (connection == nullptr)
            continue;
        std::string failure;
        if (!connection->Flush(now, failure))
            host.Drop(id, "error " + failure + "; closed");
        else if (m_MaxQueuedBytes > 0 && connection->QueuedBytes() > m_MaxQueuedBytes)
        {
            LogWarningString(m_Name + ": connection " + std::to_string(id) + " does not read what it is sent; closing it");
            host.Drop(id, "error too much unsent; closed");
        }
    }
}

} // namespace serverkit
