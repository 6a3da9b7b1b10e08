#include "Classes/Web/URLConnectionPump.h"

#include <chrono>
#include <map>
#include <vector>

#include "Classes/Web/ConnectionDelegate.h"
#include "Classes/Web/CurlLibrary.h"

namespace
{
// The multi handle comes with the first transfer, whose start opened the library.
struct Pump
{
    CURLM* multi = nullptr;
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

void DeliverEndedTransfers(const CurlLibrary& curl, Pump& pump)
{
    int pending = 0;
    while (CURLMsg* message = curl.multiInfoRead(pump.multi, &pending))
    {
        if (message->msg != CURLMSG_DONE)
            continue;
        auto found = pump.connections.find(message->easy_handle);
        if (found != pump.connections.end())
            found->second->TransferEnded(message->data.result, curl.easyStrerror(message->data.result));
    }
}
}

void PumpURLConnections(int waitMilliseconds)
{
    Pump& pump = GetPump();
    EndAbortedTransfers(pump);
    if (pump.connections.empty())
        return;
    const CurlLibrary& curl = *GetCurlLibrary();
    int running = 0;
    curl.multiPerform(pump.multi, &running);
    DeliverEndedTransfers(curl, pump);
    if (waitMilliseconds > 0 && !pump.connections.empty())
    {
        curl.multiPoll(pump.multi, nullptr, 0, waitMilliseconds, nullptr);
        curl.multiPerform(pump.multi, &running);
        DeliverEndedTransfers(curl, pump);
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

bool AddURLConnection(CURL* handle, ConnectionDelegate* connection)
{
    Pump& pump = GetPump();
    const CurlLibrary& curl = *GetCurlLibrary();
    if (pump.multi == nullptr)
        pump.multi = curl.multiInit();
    if (pump.multi == nullptr || curl.multiAddHandle(pump.multi, handle) != CURLM_OK)
        return false;
    pump.connections[handle] = connection;
    return true;
}

void RemoveURLConnection(CURL* handle)
{
    Pump& pump = GetPump();
    if (pump.connections.erase(handle) != 0)
        GetCurlLibrary()->multiRemoveHandle(pump.multi, handle);
}
