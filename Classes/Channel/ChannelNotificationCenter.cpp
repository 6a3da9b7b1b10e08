/*
 * Keeps a flat list of observers and hands each posted notification to those whose name and sender
 * match. All access to the list goes through one mutex, but the handlers themselves are called
 * without it. They run in the order they were added, before Post returns.
 */
#include "Classes/Channel/ChannelNotificationCenter.h"

#include <algorithm>

const std::string* ChannelNotification::Find(const char* key) const
{
    auto found = values.find(key);
    return found != values.end() ? &found->second : nullptr;
}

void ChannelNotificationCenter::AddObserver(const void* observer, const std::string& name, const void* sender, Handler handler)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    // Duplicates are not looked for: the same handler added twice is called twice for one
    // notification.
    m_Observers.push_back(Observer{ observer, name, sender, std::move(handler) });
}

void ChannelNotificationCenter::RemoveObserver(const void* observer)
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    // Takes out all of the observer's entries, whatever their name or sender; an unknown observer
    // changes nothing.
    m_Observers.erase(std::remove_if(m_Observers.begin(), m_Observers.end(),
                                     [observer](const Observer& entry) { return entry.observer == observer; }),
                      m_Observers.end());
}

void ChannelNotificationCenter::Post(const ChannelNotification& notification)
{
    // Handlers run unlocked on a copy, so one may add or remove observers.
    std::vector<Handler> handlers;
    {
        RecursiveMutex::AutoLock lock(m_Mutex);
        for (const Observer& entry : m_Observers)
        {
            // Senders are compared by address only and never dereferenced.
            if (entry.name == notification.name && (entry.sender == nullptr || entry.sender == notification.sender))
                handlers.push_back(entry.handler);
        }
    }
    // The copy fixes who is called: a handler removed during this loop still gets this
    // notification, and one added gets only later ones.
    for (const Handler& handler : handlers)
        handler(notification);
}

size_t ChannelNotificationCenter::GetObserverCount() const
{
    RecursiveMutex::AutoLock lock(m_Mutex);
    return m_Observers.size();
}

ChannelNotificationCenter& DefaultChannelNotificationCenter()
{
    static ChannelNotificationCenter* center = new ChannelNotificationCenter();
    return *center;
}
