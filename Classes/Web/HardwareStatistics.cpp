#include "Classes/Web/HardwareStatistics.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Classes/Platform/MD5.h"
#include "Classes/Platform/SystemInfo.h"
#include "Classes/Platform/UniqueDeviceIdentifier.h"
#include "Runtime/GfxDevice/GraphicsCaps.h"
#include "Runtime/Misc/BuildSettings.h"
#include "Runtime/Misc/PlayerLoopHooks.h"
#include "Runtime/Misc/PlayerSettings.h"
#include "Runtime/Streaming/WWW.h"
#include "Runtime/Utilities/Log.h"
#include "Runtime/Utilities/PhysicalMemory.h"
#include "Runtime/Utilities/ProcessorCount.h"

namespace
{
const char kEngineVersion[] = "2.6.4f1";
const int kPlatform = 8;

bool MustEscape(unsigned char c)
{
    return c < 0x20 || c > 0x7E || std::strchr("@&;:<>=?\"'/\\!#%+", c) != nullptr;
}
}

std::string FormURLEncode(const std::string& text)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string encoded;
    encoded.reserve(text.size() * 3);
    for (unsigned char c : text)
    {
        if (c == ' ')
            encoded += '+';
        else if (MustEscape(c))
        {
            encoded += '%';
            encoded += kDigits[c >> 4];
            encoded += kDigits[c & 15];
        }
        else
            encoded += static_cast<char>(c);
    }
    return encoded;
}

std::string GraphicsVersionWithoutDriver(const std::string& version, const std::string& driver)
{
    size_t at = version.find(driver);
    if (driver.empty() || at == std::string::npos || at < 2)
        return version;
    std::string shortened = version;
    shortened.erase(at - 1, driver.size() + 1);
    return shortened;
}

HardwareStatistics CollectHardwareStatistics()
{
    HardwareStatistics statistics;
    statistics.os = GetOSDescription();
    statistics.cpu = GetCPUTypeName();
    statistics.gfxname = gGraphicsCaps.rendererString;
    statistics.gfxvendor = gGraphicsCaps.vendorString;
    statistics.gfxversion = GraphicsVersionWithoutDriver(gGraphicsCaps.versionString, gGraphicsCaps.driverVersionString);
    statistics.gfxdriver = gGraphicsCaps.driverVersionString;
    statistics.cpucount = ProcessorCount();
    statistics.ram = GetPhysicalMemoryMB();
    statistics.vram = static_cast<int>(gGraphicsCaps.videoMemoryMB);
    PlayerLoopHooks& hooks = GetPlayerLoopHooks();
    statistics.screenWidth = static_cast<unsigned>(hooks.GetScreenWidth());
    statistics.screenHeight = static_cast<unsigned>(hooks.GetScreenHeight());
    if (PlayerSettings* settings = PlayerSettingsInstance())
        statistics.appId = settings->iPhoneBundleIdentifier;
    statistics.uuid = GetUniqueDeviceIdentifier();
    statistics.model = GetMachineName();
    BuildSettings* build = BuildSettingsInstance();
    statistics.build = build != nullptr ? build->GetVersion() : "0.0.0";
    return statistics;
}

std::string HardwareStatisticsHash(const HardwareStatistics& statistics, const std::string& prefix)
{
    std::string hashed = prefix + statistics.uuid + statistics.os + statistics.cpu + statistics.gfxname +
                         statistics.gfxvendor + statistics.gfxversion;
    uint8_t digest[16];
    ComputeMD5(hashed.data(), hashed.size(), digest);
    char hex[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    return std::string(hex, 32);
}

std::string HardwareStatisticsBody(const HardwareStatistics& statistics, const std::string& hashPrefix)
{
    char screen[32];
    std::snprintf(screen, sizeof(screen), "%u x %u", statistics.screenWidth, statistics.screenHeight);
    std::string body;
    auto field = [&body](const char* name, const std::string& value) {
        if (!body.empty())
            body += '&';
        body += name;
        body += '=';
        body += value;
    };
    field("os", FormURLEncode(statistics.os));
    field("cpu", FormURLEncode(statistics.cpu));
    field("gfxname", FormURLEncode(statistics.gfxname));
    field("gfxvendor", FormURLEncode(statistics.gfxvendor));
    field("gfxversion", FormURLEncode(statistics.gfxversion));
    field("gfxdriver", FormURLEncode(statistics.gfxdriver));
    field("cpucount", std::to_string(statistics.cpucount));
    field("ram", std::to_string(statistics.ram));
    field("vram", std::to_string(statistics.vram));
    field("screen", FormURLEncode(screen));
    field("platform", std::to_string(kPlatform));
    field("flags", std::to_string(statistics.flags));
    field("hash", HardwareStatisticsHash(statistics, hashPrefix));
    field("appId", FormURLEncode(statistics.appId));
    field("uuid", statistics.uuid);
    field("model", statistics.model);
    field("tarnu", kEngineVersion);
    field("build", statistics.build);
    return body;
}

WWW* PostHardwareStatistics(const std::string& endpointURL, const std::string& body)
{
    WWWHeaders headers = { { "Content-Type", "application/x-www-form-urlencoded" } };
    return CreateWWW(endpointURL.c_str(), body.data(), static_cast<int>(body.size()), headers, false, 0, 0);
}

void SendHardwareStatisticsTo(const std::string& host)
{
    const char* prefix = std::getenv("TARNU_HWSTATS_HASH_PREFIX");
    WARNING_RETURN_VOID_IF(prefix == nullptr || prefix[0] == '\0',
                           "Hardware statistics report: no hash prefix configured (TARNU_HWSTATS_HASH_PREFIX)");
    PostHardwareStatistics("https://" + host + "/DeviceStats.cgi", HardwareStatisticsBody(CollectHardwareStatistics(), prefix));
}
