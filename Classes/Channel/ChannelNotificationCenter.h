#pragma once
// The notification centre through which the channel's account service posts its results: a name,
// the posting object and a dictionary of texts. Observers choose a name and, optionally, the one
// sender they accept. Handlers run on the posting thread. Any thread.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Runtime/Utilities/Mutex.h"

struct ChannelNotification
{
    std::string name;
    const void* sender = nullptr;
    std::map<std::string, std::string> values;

    // The value of the key, or null when the key is absent.
    const std::string* Find(const char* key) const;
};

class ChannelNotificationCenter
{
public:
    typedef std::function<void(const ChannelNotification&)> Handler;

    // A null sender accepts every sender.
    void AddObserver(const void* observer, const std::string& name, const void* sender, Handler handler);
    void RemoveObserver(const void* observer);
    void Post(const ChannelNotification& notification);
    size_t GetObserverCount() const;

private:
    struct Observer
    {
        const void* observer;
        std::string name;
        const void* sender;
        Handler handler;
    };

    mutable RecursiveMutex m_Mutex;
    std::vector<Observer> m_Observers;
};

ChannelNotificationCenter& DefaultChannelNotificationCenter();
