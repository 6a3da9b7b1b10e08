/*
 * Runs a server's connections on one thread, pass after pass. A pass lists the host's connections,
 * finds the earliest moment something falls due, sleeps in poll until then, accepts newcomers,
 * serves what came in, ticks the host, writes due output and last enforces the limits. The host
 * owns the connections and may drop them during its calls, so they are kept as ids in m_Ids and
 * looked up again. Stop and Wake reach the sleeping loop through an eventfd.
 */
#include "Tools/ServerKit/ServeLoop.h"

#include <algorithm>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "Runtime/Utilities/Log.h"
#include "Tools/ServerKit/LoopbackListener.h"

namespace serverkit
{

namespace
{
// While descriptors are exhausted, the listeners are looked at again after this long.
constexpr std::chrono::milliseconds kAcceptRetry{200};

// Rounds to the nearest 1048576 bytes by adding half of that first: 1572864 bytes give "2 MB",
// 500000 give "0 MB".
std::string Megabytes(size_t bytes) { return std::to_string((bytes + (1 << 19)) >> 20) + " MB"; }
} // namespace

ServeLoop::ServeLoop(std::string name, const ServeLimits& limits)
    : m_Name(std::move(name)), m_Limits(limits), m_WakeFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

ServeLoop::~ServeLoop() { close(m_WakeFd); }

void ServeLoop::Stop()
{
    // The flag goes before the wake: the other way round, the loop could consume the wake, see no
    // stop and go back to sleep.
    m_StopRequested.store(true);
    Wake();
}

void ServeLoop::Wake()
{
    // Adds one to the eventfd's counter, so several wakes before the loop reads it merge into one
    // pass. The result can be ignored: a counter too full to add to is already readable.
    uint64_t one = 1;
    ssize_t ignored = write(m_WakeFd, &one, sizeof(one));
    (void)ignored;
}

bool ServeLoop::Run(std::chrono::milliseconds limit, LoopbackListener& plain, LoopbackListener& tls, Host& host)
{
    Clock::time_point deadline = Clock::now() + limit;
    std::vector<pollfd> fds;
    std::vector<bool> ready;
    while (!Stopping())
    {
        Clock::time_point now = Clock::now();
        if (now >= deadline)
            break;
        bool accepting = Accepting(now);
        fds.clear();
        // Slots 0 to 2 are fixed and connection i sits at i + 3. poll skips a negative descriptor
        // and clears its revents, so a paused listener keeps its slot and the indices hold.
        fds.push_back({m_WakeFd, POLLIN, 0});
        fds.push_back({accepting ? plain.Fd() : -1, POLLIN, 0});
        fds.push_back({accepting ? tls.Fd() : -1, POLLIN, 0});
        host.ListConnections(m_Ids);
        ready.assign(m_Ids.size(), false);
        // While accepting is paused, the end of the pause also bounds the sleep, or the listeners
        // might be looked at again late.
        Clock::time_point wake = accepting ? deadline : std::min(deadline, m_AcceptPausedUntil);
        bool anyReady = false;
        for (size_t i = 0; i < m_Ids.size(); ++i)
        {
            // Not checked for null: the host must find every id it has just listed.
            ServerConnection* connection = host.FindConnection(m_Ids[i]);
            // What was received and not yet served is served again at once, without waiting.
            ready[i] = connection->Frames().HasFrame() || connection->HasUnreadInput();
            // Writable matters once the queued bytes are due to leave.
            short events = connection->PollEvents(WriteDue(*connection) <= now ? now : Clock::time_point::min());
            // A socket whose peer has closed would make poll return at once each time, so it is
            // left out; the serving loop below picks it up through PeerClosed instead.
            fds.push_back({connection->PeerClosed() ? -1 : connection->Fd(), events, 0});
            wake = std::min({wake, WriteDue(*connection), Deadline(*connection, host)});
            anyReady = anyReady || ready[i];
        }
        // Rounded up to the millisecond, so that what is due is due when poll returns.
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count() + 1;
        // The one-second ceiling keeps Tick running on a quiet server. With 2.4 ms to go, the wait
        // is 2 + 1 = 3 ms.
        poll(fds.data(), fds.size(), anyReady ? 0 : static_cast<int>(std::max<int64_t>(0, std::min<int64_t>(wait, 1000))));
        now = Clock::now();
        // A wake (work finished off the serving thread) is consumed, or the descriptor stays readable.
        if (fds[0].revents & POLLIN)
        {
            // One read resets the counter to zero, however many wakes it holds.
            uint64_t wakes = 0;
            ssize_t ignored = read(m_WakeFd, &wakes, sizeof(wakes));
            (void)ignored;
        }
        if (fds[1].revents & POLLIN)
            AcceptFrom(plain, false, now, host);
        if (fds[2].revents & POLLIN)
            AcceptFrom(tls, true, now, host);
        // m_Ids must still be the list that was polled, as fds and ready are matched to it by
        // index. A client accepted just above is therefore first served in the next pass.
        for (size_t i = 0; i < m_Ids.size() && !Stopping(); ++i)
        {
            // A hang-up or an error counts as readable, so that the read finds out what happened.
            bool readable = fds[i + 3].revents & (POLLIN | POLLHUP | POLLERR);
            // Serving an earlier connection may have dropped this one.
            ServerConnection* connection = host.FindConnection(m_Ids[i]);
            if (connection && (readable || ready[i] || connection->PeerClosed()))
                Serve(*connection, readable, host);
        }
        host.Tick();
        // Serving and Tick take time, so the clock is read again before deadlines are judged.
        now = Clock::now();
        FlushAll(now, host);
        Enforce(now, host);
    }
    plain.Close();
    tls.Close();
    host.ListConnections(m_Ids);
    for (int id : m_Ids)
        host.Drop(id, "closed by the server");
    return Stopping();
}

// Takes clients until the backlog is empty, the pass's share is used up or descriptors run out.
// m_AcceptPausedUntil does the pausing; m_AcceptPaused just keeps the log to one warning per
// shortage, since a failed retry extends the pause silently.
void ServeLoop::AcceptFrom(const LoopbackListener& listener, bool withTls, Clock::time_point now, Host& host)
{
    for (int taken = 0; taken < m_Limits.acceptsPerPass; ++taken)
    {
        bool exhausted = false;
        int fd = listener.AcceptOne(&exhausted);
        if (fd < 0)
        {
            if (exhausted)
            {
                // Waiting clients stay in the backlog until a descriptor is free again.
                if (!m_AcceptPaused)
                    LogWarningString(m_Name + ": out of file descriptors; not accepting new connections until one is free");
                m_AcceptPaused = true;
                m_AcceptPausedUntil = now + kAcceptRetry;
            }
            return;
        }
        if (m_AcceptPaused)
        {
            LogString(m_Name + ": accepting new connections again");
            m_AcceptPaused = false;
        }
        host.Adopt(fd, withTls).LimitQueue(m_Limits.maxQueuedBytes);
    }
}

// Reads once within the budget, handles whole frames, then settles the connection's state: failed,
// closed by the peer, or open with answers to flush. The connection may be gone on return.
void ServeLoop::Serve(ServerConnection& connection, bool readable, Host& host)
{
    // Copied so that the connection can still be looked up by id after Handle may have destroyed
    // it.
    int id = connection.Id();
    FrameAssembler& frames = connection.Frames();
    ServerConnection::ReadResult result = ServerConnection::ReadResult::kOpen;
    std::string failure;
    // Compared before subtracting, because the sizes are unsigned: more pending than the limit
    // gives 0, not a huge number.
    size_t room = m_Limits.maxInputBytes > frames.Pending() ? m_Limits.maxInputBytes - frames.Pending() : 0;
    // Past its input limit a connection is not read until its frames are served (the socket holds the rest).
    if ((readable || connection.HasUnreadInput()) && !connection.PeerClosed() && room > 0)
        result = connection.Read(std::min(room, m_Limits.readBytesPerPass), failure);
    if (result == ServerConnection::ReadResult::kClosed)
        connection.SetPeerClosed();
    Frame frame;
    // With 32 frames per pass, a client that sent 40 has 8 left over; HasFrame then makes the next
    // poll return at once. A closing connection is exempt from the budget, as its frames are
    // merely discarded.
    for (int handled = 0; handled < m_Limits.framesPerPass || connection.Closing(); ++handled)
    {
        FrameAssembler::Status status = frames.Next(frame);
        if (status == FrameAssembler::Status::kNeedMore)
            break;
        // After a bad length there is no telling where the next frame starts, so the connection
        // cannot go on.
        if (status == FrameAssembler::Status::kBadLength)
        {
            std::string why = "frame length " + std::to_string(frames.BadLength()) + " is out of range";
            return Let(host, id, "connection " + std::to_string(id) + ": " + why, "error " + why + "; closed");
        }
        // A whole frame ends the unfinished timer; bytes of a following partial frame start a new
        // one below.
        connection.SetUnfinishedSince(Clock::time_point::max());
        connection.SetHeardAt(Clock::now());
        if (connection.Closing())
            continue;  // what a client being closed still sends is read past
        if (!host.Handle(id, frame))
            connection.CloseAfterQueued();
        // Handle may have dropped the connection, and then the reference must not be touched
        // again.
        if (host.FindConnection(id) != &connection)
            return;
    }
    // Reported after the loop, so that frames received before the failure are still handled.
    if (result == ServerConnection::ReadResult::kFailed)
        return host.Drop(id, "error " + failure + "; closed");
    // Whole frames beyond this pass's budget keep the connection for another pass.
    if (connection.PeerClosed() && !frames.HasFrame())
    {
        size_t pending = frames.Pending();
        return host.Drop(id, pending ? "closed in mid-frame, " + std::to_string(pending) + " bytes unread" : "closed");
    }
    // Started just once per frame: a client trickling single bytes does not push its deadline
    // back.
    if (frames.Pending() > 0 && !frames.HasFrame() && connection.UnfinishedSince() == Clock::time_point::max())
        connection.SetUnfinishedSince(Clock::now());
    // The answers leave at once rather than after everyone else's turn in the pass.
    if (!connection.Flush(Clock::now(), failure))
        host.Drop(id, "error " + failure + "; closed");
}

void ServeLoop::FlushAll(Clock::time_point now, Host& host)
{
    host.ListConnections(m_Ids);
    for (int id : m_Ids)
    {
        ServerConnection* connection = host.FindConnection(id);
        std::string failure;
        if (connection && WriteDue(*connection) <= now && !connection->Flush(now, failure))
            host.Drop(id, "error " + failure + "; closed");
    }
}

// With gatherOutput at 20 ms and bytes due at 105, a connection last written at 100 waits until
// 120, while one last written at 50 sends at 105. A closing connection does not gather.
ServeLoop::Clock::time_point ServeLoop::WriteDue(const ServerConnection& connection) const
{
    // A connection written to a moment ago gathers what follows; one written to long ago gets it at once.
    Clock::time_point due = connection.NextDue();
    return due == Clock::time_point::max() || connection.Closing() ? due : std::max(due, connection.LastWritten() + m_Limits.gatherOutput);
}

// The earliest moment at which the connection breaks a time limit, max() if none applies. Sign-in
// time runs from the opening and idle time from the last whole frame; signing in switches from the
// one to the other.
ServeLoop::Clock::time_point ServeLoop::Deadline(ServerConnection& connection, Host& host) const
{
    Clock::time_point due = Clock::time_point::max();
    if (m_Limits.frameDeadline.count() > 0 && connection.UnfinishedSince() != Clock::time_point::max())
        due = connection.UnfinishedSince() + m_Limits.frameDeadline;
    bool signedIn = host.SignedIn(connection.Id());
    if (m_Limits.signInDeadline.count() > 0 && !signedIn)
        due = std::min(due, connection.OpenedAt() + m_Limits.signInDeadline);
    if (m_Limits.idleDeadline.count() > 0 && signedIn)
        due = std::min(due, connection.HeardAt() + m_Limits.idleDeadline);
    return due;
}

// Logs, then drops: the connection must not be used after this call.
void ServeLoop::Let(Host& host, int id, const std::string& log, const std::string& why)
{
    LogWarningString(m_Name + ": " + log + "; closing it");
    host.Drop(id, why);
}

// Drops connections that overflowed or ran out of time, then weighs the memory of those that
// remain against the budget.
void ServeLoop::Enforce(Clock::time_point now, Host& host)
{
    host.ListConnections(m_Ids);
    size_t total = 0;
    for (int id : m_Ids)
    {
        ServerConnection* connection = host.FindConnection(id);
        if (!connection)
            continue;
        std::string name = "connection " + std::to_string(id);
        if (connection->Overflowed())
            Let(host, id, name + " does not read what it is sent (" + Megabytes(connection->QueuedBytes()) + " unsent)",
                "error too much unsent; closed");
        else if (Deadline(*connection, host) <= now)
        {
            // Deadline tells when, not which limit, so the frame limit is tested again here; what
            // is left is sign-in or idle, told apart by SignedIn.
            bool unfinished = m_Limits.frameDeadline.count() > 0 && connection->UnfinishedSince() != Clock::time_point::max() &&
                              connection->UnfinishedSince() + m_Limits.frameDeadline <= now;
            if (unfinished)
                Let(host, id, name + " left a frame unfinished for " + std::to_string(m_Limits.frameDeadline.count()) + " ms",
                    "error frame unfinished; closed");
            else if (!host.SignedIn(id))
                Let(host, id, name + " did not sign in within " + std::to_string(m_Limits.signInDeadline.count()) + " ms",
                    "error not signed in; closed");
            else
                Let(host, id, name + " sent nothing for " + std::to_string(m_Limits.idleDeadline.count()) + " ms", "error idle; closed");
        }
        else
            total += connection->HeldBytes();
    }
    if (m_Limits.memoryBudget == 0)
        return;
    // With a budget of 100 MB and connections holding 60, 50 and 10, dropping the first brings 120
    // down to 60 and ends the loop.
    while (total > m_Limits.memoryBudget)
    {
        // Listed anew each round, since the last one dropped a connection.
        host.ListConnections(m_Ids);
        ServerConnection* heaviest = nullptr;
        for (int id : m_Ids)
        {
            ServerConnection* connection = host.FindConnection(id);
            if (connection && (!heaviest || connection->HeldBytes() > heaviest->HeldBytes()))
                heaviest = connection;
        }
        if (!heaviest)
            return;
        // Taken before Let, which ends the connection.
        size_t held = heaviest->HeldBytes();
        Let(host, heaviest->Id(),
            "the connections hold " + Megabytes(total) + ", past the budget of " + Megabytes(m_Limits.memoryBudget) +
                "; connection " + std::to_string(heaviest->Id()) + " holds the most (" + Megabytes(held) + ")",
            "error the heaviest past the memory budget; closed");
        // Capped at total, so that the unsigned sum cannot wrap if a buffer grew since it was
        // counted.
        total -= std::min(total, held);
    }
}

} // namespace serverkit
