#pragma once
// The running transfers of every download: one libcurl multi handle, stepped on the main thread
// between frames. Each step starts what is ready, hands received headers and data to the
// transfers' ConnectionDelegates and ends the finished and cancelled transfers.

#include <functional>

typedef void CURL;
class ConnectionDelegate;

// Main thread. Runs the transfers for at most waitMilliseconds while none has anything to do
// (0: no waiting), then delivers their events.
void PumpURLConnections(int waitMilliseconds = 0);
// Pumps until done() holds or the seconds have passed; the result of done() then (tests and
// start-up work that must wait for a download).
bool PumpURLConnectionsUntil(const std::function<bool()>& done, double seconds);
// The number of transfers running.
int GetRunningURLConnectionCount();

// For ConnectionDelegate, once the HTTP library is open: the handle joins (false when the pump
// cannot take it) or leaves the pump.
bool AddURLConnection(CURL* handle, ConnectionDelegate* connection);
void RemoveURLConnection(CURL* handle);
