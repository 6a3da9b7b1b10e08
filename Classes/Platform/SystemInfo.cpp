/*
 * Reports facts about the machine by reading the kernel's names, the environment and the routing
 * table, and passing them to the device tables. The uname result, model name, generation and
 * language are fixed at first use, so later changes to the option or the environment have no
 * effect. Reachability is read afresh on each call. The idle timer flag and the reported platform
 * are plain process-wide values that the setters change.
 */
#include "Classes/Platform/SystemInfo.h"

#include <sys/utsname.h>
#include <sys/xattr.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "Classes/Platform/DeviceTables.h"
#include "Runtime/Utilities/CommandLine.h"

namespace
{
const utsname& SystemNames()
{
    // Filled once, at the first call. If uname fails, all the names are empty strings, which
    // GetCPUTypeName turns into "UNKNOWN".
    static const utsname s_Names = [] {
        utsname names = {};
        if (uname(&names) != 0)
            std::memset(&names, 0, sizeof(names));
        return names;
    }();
    return s_Names;
}

bool g_IdleTimerEnabled = true;
const int kPlatformIPhonePlayer = 8;
int g_ReportedPlatform = kPlatformIPhonePlayer;

// A file that cannot be opened reads as empty text, which the route search treats as having no
// default route.
std::string ReadWholeFile(const char* path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool StartsWith(const std::string& text, const char* prefix) { return text.compare(0, std::strlen(prefix), prefix) == 0; }
}

std::string GetOSDescription()
{
    return std::string(GetSystemName()) + " " + GetSystemVersion();
}

const char* GetSystemName() { return SystemNames().sysname; }
const char* GetSystemVersion() { return SystemNames().release; }

// A null maximum compares as version 0, so no version is in range.
bool IsOSVersionInRange(const char* minimum, const char* maximum)
{
    return CompareVersionTexts(GetSystemVersion(), minimum) >= 0 && CompareVersionTexts(GetSystemVersion(), maximum) < 0;
}

std::string GetCPUTypeName()
{
    const char* machine = SystemNames().machine;
    return machine[0] != '\0' ? std::string(machine) : std::string("UNKNOWN");
}

const char* GetMachineName()
{
    // Static, so the returned pointer stays valid for the life of the process.
    static const std::string s_Model = [] {
        const char* option = GetCommandLineOption("device-model");
        return std::string(option != nullptr ? option : SystemNames().machine);
    }();
    return s_Model.c_str();
}

int GetDeviceGeneration()
{
    static const int s_Generation = DeviceGenerationForModel(GetMachineName());
    return s_Generation;
}

// Only generation 0 falls back to 96. An unlisted "iPhone" name has generation 10001 and so gets
// 160.
float GetDeviceDPI()
{
    // A desktop screen has no scale factor: the model tables apply with scale 1.
    return GetDeviceGeneration() != 0 ? DeviceDPIForModel(GetMachineName(), GetDeviceGeneration(), 1.0f) : 96.0f;
}

std::string PreferredLanguageFromEnvironment()
{
    const char* const kVariables[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    for (const char* variable : kVariables)
    {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == '\0')
            continue;
        // Keeps the part before the first colon: "de:en" gives "de". Region and encoding stay, as
        // in "pt_PT.UTF-8", since the language lookup reads only two letters.
        std::string language(value, std::strcspn(value, ":"));
        // A variable without a usable first entry passes the search to the next variable, not to
        // its own second entry.
        if (language.empty() || language == "C" || StartsWith(language, "C.") || language == "POSIX")
            continue;
        return language;
    }
    return std::string();
}

// With no language set, the lookup gets an empty string and gives 40.
int GetSystemLanguage()
{
    static const int s_Language = LanguageNumberForCode(PreferredLanguageFromEnvironment().c_str());
    return s_Language;
}

std::string DefaultRouteInterface(const std::string& routeTable, bool ipv6)
{
    std::istringstream lines(routeTable);
    std::string line;
    while (std::getline(lines, line))
    {
        std::istringstream fields(line);
        if (ipv6)
        {
            // destination, prefix length, source, source length, next hop, metric, uses, refs, flags, device
            std::string destination, prefix, field, device;
            fields >> destination >> prefix;
            // Skips the seven fields between prefix length and device. A line that is too short
            // leaves the device empty and is passed over below.
            for (int i = 0; i < 7 && fields >> field; ++i) {}
            fields >> device;
            // An all-zero destination with prefix length 0 is the default route; one through the
            // loopback device leads nowhere and is ignored.
            if (destination == std::string(32, '0') && prefix == "00" && !device.empty() && device != "lo")
                return device;
        }
        else
        {
            // interface, destination, gateway, ... (the first line is the header)
            std::string device, destination;
            fields >> device >> destination;
            // The header needs no special case, because its second word is not eight zeros.
            if (destination == "00000000")
                return device;
        }
    }
    return std::string();
}

// Goes by the name's beginning alone: "wwp0s20" gives 1, while "eth0", "wlan0" and any unfamiliar
// name give 2.
int ReachabilityOfInterface(const std::string& interfaceName)
{
    if (interfaceName.empty())
        return 0;
    if (StartsWith(interfaceName, "wwan") || StartsWith(interfaceName, "wwp") || StartsWith(interfaceName, "ppp"))
        return 1;
    return 2;
}

int GetInternetReachability()
{
    std::string device = DefaultRouteInterface(ReadWholeFile("/proc/net/route"), false);
    // IPv6 is consulted only when there is no IPv4 default route, so with both present the IPv4
    // interface decides.
    if (device.empty())
        device = DefaultRouteInterface(ReadWholeFile("/proc/net/ipv6_route"), true);
    return ReachabilityOfInterface(device);
}

bool ExcludeFromBackup(const char* path)
{
    const unsigned char kMark = 1;
    // Flags of 0 create the attribute or replace it, so marking the same file twice succeeds.
    return path != nullptr && setxattr(path, "user.com.apple.MobileBackup", &kMark, 1, 0) == 0;
}

bool IsIdleTimerEnabled() { return g_IdleTimerEnabled; }
void SetIdleTimerEnabled(bool enabled) { g_IdleTimerEnabled = enabled; }

int GetReportedPlatform() { return g_ReportedPlatform; }
void SetReportedPlatform(int code) { g_ReportedPlatform = code; }
