#include "Classes/Web/URLConnectionPump.h"

#include <curl/curl.h>

#include <chrono>
#include <map>
#include <vector>

#include "Classes/Web/ConnectionDelegate.h"

namespace
{
struct Pump
{
    Pump()
    {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    CURLM* multi;
    std::map<CURL*, ConnectionDelegate*> connections;
};

Pump& GetPump()
{
    static Pump pump;
    return pump;
}

// A cancel request ends the transfer at the next step, unless the transfer already ended.
void EndAbortedTransfers(Pump& pump)
{
    std::vector<ConnectionDelegate*> aborted;
    for (auto& entry : pump.connections)
    {
        if (entry.second->aborted && !entry.second->finished)
            aborted.push_back(entry.second);
    }
    for (ConnectionDelegate* connection : aborted)
        connection->EndWithError("WWW: request aborted");
}

void DeliverEndedTransfers(Pump& pump)
{
    int pending = 0;
    while (CURLMsg* message = curl_multi_info_read(pump.multi, &pending))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        auto found = pump.connections.find(message->easy_handle);
        if (found != pump.connections.end())
            found->second->TransferEnded(message->data.result, curl_easy_strerror(message->data.result));
    }
}
}

void PumpURLConnections(int waitMilliseconds)
{
    Pump& pump = GetPump();
    EndAbortedTransfers(pump);
    if (pump.connections.empty())
        return;
    int running = 0;
    curl_multi_perform(pump.multi, &running);
    DeliverEndedTransfers(pump);
    if (waitMilliseconds > 0 && !pump.connections.empty())
    {
        curl_multi_poll(pump.multi, nullptr, 0, waitMilliseconds, nullptr);
        curl_multi_perform(pump.multi, &running);
        DeliverEndedTransfers(pump);
    }
}

bool PumpURLConnectionsUntil(const std::function<bool()>& done, double seconds)
{
    // The machine's clock: tests may step the engine's.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end)
        PumpURLConnections(10);
    return done();
}

int GetRunningURLConnectionCount()
{
    return static_cast<int>(GetPump().connections.size());
}

void AddURLConnection(CURL* handle, ConnectionDelegate* connection)
{
    Pump& pump = GetPump();
    pump.connections[handle] = connection;
    curl_multi_add_handle(pump.multi, handle);
}

void RemoveURLConnection(CURL* handle)
{
    Pump& pump = GetPump();
    if (pump.connections.erase(handle) != 0)
        curl_multi_remove_handle(pump.multi, handle);
}
