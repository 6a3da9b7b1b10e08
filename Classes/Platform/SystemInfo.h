#pragma once
// What the engine asks about the machine, answered from uname, the locale variables, the routing
// table and the command line; most answers are computed once and cached for the process.
// The processor count (Runtime/Utilities/ProcessorCount.h), physical memory
// (Runtime/Utilities/PhysicalMemory.h), folders (Runtime/Utilities/ApplicationFolders.h) and the
// real-time clock (Runtime/Misc/RealtimeClock.h) live with the engine foundation that uses them.

#include <string>

// "<system name> <system version>".
std::string GetOSDescription();
// The kernel's name and release (uname), cached.
const char* GetSystemName();
const char* GetSystemVersion();
// The system version is at least minimum and below maximum, compared numerically.
bool IsOSVersionInRange(const char* minimum, const char* maximum);
// The machine's architecture (uname), or "UNKNOWN".
std::string GetCPUTypeName();
// The model name: the "-device-model <name>" option when given (it selects the device tables'
// answers), else the architecture; cached.
const char* GetMachineName();
// The generation number of the model name, cached.
int GetDeviceGeneration();
// A model of the device tables gets its table DPI; any other machine 96.
float GetDeviceDPI();

// The language number of the first preferred language (LANGUAGE's first entry, else LC_ALL,
// LC_MESSAGES, LANG; "C" and "POSIX" name none), cached.
int GetSystemLanguage();
// The preferred language of those variables; empty when none is set.
std::string PreferredLanguageFromEnvironment();

// 0 not reachable, 1 through a carrier's data network, 2 through a local-area network: by the
// interface of the default route (/proc/net/route, else /proc/net/ipv6_route).
int GetInternetReachability();
// The interface of the default route in the text of /proc/net/route or /proc/net/ipv6_route;
// empty when there is none.
std::string DefaultRouteInterface(const std::string& routeTable, bool ipv6);
// 0 for no interface, 1 for mobile broadband and point-to-point links (wwan*, ppp*), else 2.
int ReachabilityOfInterface(const std::string& interfaceName);

// Sets the extended attribute that keeps a file out of backups; false when the file system refuses.
bool ExcludeFromBackup(const char* path);

// The idle timer blanks the screen when no input comes; the screen manager's sleep timeout.
bool IsIdleTimerEnabled();
void SetIdleTimerEnabled(bool enabled);

// The platform code scripts see as Application.platform: 8, the handheld player, unless a test
// chose another to run the other platforms' paths.
int GetReportedPlatform();
void SetReportedPlatform(int code);
