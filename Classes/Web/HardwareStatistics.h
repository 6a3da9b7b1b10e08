#pragma once
// The hardware statistics report: the device's hardware and software as one form-encoded POST
// body, sent once per installation to the configured statistics host over HTTPS. The hash that
// marks the report as the player's own starts with a prefix from configuration, never logged.

#include <string>

class WWW;

struct HardwareStatistics
{
    std::string os;
    std::string cpu;
    std::string gfxname;
    std::string gfxvendor;
    // Already without the driver text (GraphicsVersionWithoutDriver).
    std::string gfxversion;
    std::string gfxdriver;
    int cpucount = 0;
    int ram = 0;
    int vram = 0;
    unsigned screenWidth = 0;
    unsigned screenHeight = 0;
    int flags = 0;
    std::string appId;
    std::string uuid;
    std::string model;
    std::string build;
};

// A blank becomes "+"; bytes outside 0x20..0x7E and @ & ; : < > = ? " ' / \ ! # % + become "%"
// and two lower-case hex digits; every other byte stays.
std::string FormURLEncode(const std::string& text);
// The version text without the driver text and the one character before it, when the driver text
// is found at byte 2 or later; otherwise unchanged.
std::string GraphicsVersionWithoutDriver(const std::string& version, const std::string& driver);
// This machine, its graphics device, screen and settings.
HardwareStatistics CollectHardwareStatistics();
// The 32 lower-case hex digits of the MD5 of prefix, uuid, os, cpu, gfxname, gfxvendor, gfxversion.
std::string HardwareStatisticsHash(const HardwareStatistics& statistics, const std::string& prefix);
// The fields in the report's order, "name=value" joined by "&".
std::string HardwareStatisticsBody(const HardwareStatistics& statistics, const std::string& hashPrefix);
// Starts the POST of the body to the endpoint URL; the download is never released (it lives until
// the process ends), and nothing reads its result.
WWW* PostHardwareStatistics(const std::string& endpointURL, const std::string& body);
// The report to https://<host>/DeviceStats.cgi with the hash prefix of TARNU_HWSTATS_HASH_PREFIX;
// nothing goes out (a warning) without a prefix.
void SendHardwareStatisticsTo(const std::string& host);
