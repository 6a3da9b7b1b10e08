/*
 * Checks what the platform layer reports about the machine and its environment. Helpers that take
 * their input as arguments get fixed values with exact expected results, while answers that depend
 * on the host are compared with uname or /proc/self/exe, or only held to a range or a shape. The
 * locale variables and the idle timer are process-wide state, so the tests that change them set
 * them to a known value before they end.
 */
#include <sys/utsname.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "Classes/Platform/MD5.h"
#include "Classes/Platform/PlatformStrings.h"
#include "Classes/Platform/SystemInfo.h"
#include "Classes/Platform/UniqueDeviceIdentifier.h"
#include "Runtime/Utilities/ApplicationFolders.h"
#include "Runtime/Utilities/PhysicalMemory.h"
#include "Tests/Native/Support/TempFolder.h"

namespace
{
// Each byte becomes exactly two lower-case digits, so 0x0A gives "0a" and a 16-byte digest gives
// 32 characters. The third char of the buffer holds the terminator.
std::string Hex(const uint8_t* bytes, int count)
{
    std::string text;
    char pair[3];
    for (int i = 0; i < count; ++i)
    {
        snprintf(pair, sizeof(pair), "%02x", bytes[i]);
        text += pair;
    }
    return text;
}
}

TEST(SystemInfo, MD5MatchesTheReferenceDigests)
{
    // The empty text hashes padding alone, and the 80 characters of the last one exceed MD5's
    // 64-byte block, so more than one block has to be chained.
    const struct
    {
        const char* text;
        const char* digest;
    } kCases[] = {
        { "", "d41d8cd98f00b204e9800998ecf8427e" },
        { "abc", "900150983cd24fb0d6963f7d28e17f72" },
        { "12345678901234567890123456789012345678901234567890123456789012345678901234567890", "57edf4a22be3c955ac49da2e2107b67a" },
    };
    for (const auto& c : kCases)
    {
        uint8_t digest[16];
        EXPECT_EQ(1, ComputeMD5(c.text, strlen(c.text), digest));
        EXPECT_EQ(c.digest, Hex(digest, 16)) << c.text;
    }
}

TEST(SystemInfo, UniqueIdentifierIsTheMD5OfTheCapitalisedAddress)
{
    // md5("01:23:45:67:89:AB"), computed independently.
    const uint8_t address[6] = { 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB };
    // The bytes are hashed as colon-separated text. Raw bytes, or "ab" in lower case, would give a
    // different digest.
    EXPECT_EQ("8ea97804c8937188284b67670000fed2", UniqueIdentifierFromHardwareAddress(address));
    // This machine's identifier is 32 lower-case hex digits or, without a hardware address, empty.
    std::string identifier = GetUniqueDeviceIdentifier();
    EXPECT_TRUE(identifier.empty() || identifier.find_first_not_of("0123456789abcdef") == std::string::npos) << identifier;
    EXPECT_TRUE(identifier.empty() || identifier.size() == 32u);
}

TEST(SystemInfo, PhysicalMemoryAboveSixtyFourGigabytesDoesNotWrap)
{
    // 16908288 pages of 4096 bytes are 16908288 / 256 = 66048 MB, or 65536 + 512. The byte count
    // behind it does not fit in 32 bits.
    EXPECT_EQ(65536 + 512, MegabytesOfPages(16908288ull, 4096));
    EXPECT_EQ(2047, MegabytesOfPages(2147483647ull, 1)); // rounds toward zero
    EXPECT_GT(GetPhysicalMemoryMB(), 0);
}

TEST(SystemInfo, SystemNamesComeFromUname)
{
    utsname names = {};
    ASSERT_EQ(0, uname(&names));
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    EXPECT_STREQ(names.sysname, GetSystemName());
    EXPECT_STREQ(names.release, GetSystemVersion());
    EXPECT_EQ(std::string(names.sysname) + " " + names.release, GetOSDescription());
    EXPECT_EQ(names.machine, GetCPUTypeName());
    // No -device-model: the model is the architecture, outside the device tables.
    EXPECT_STREQ(names.machine, GetMachineName());
    EXPECT_EQ(0, GetDeviceGeneration());
    EXPECT_FLOAT_EQ(96.0f, GetDeviceDPI());
    EXPECT_TRUE(IsOSVersionInRange("1.0", "1000.0"));
    EXPECT_FALSE(IsOSVersionInRange("1000.0", "2000.0"));
}

TEST(SystemInfo, PreferredLanguageFollowsTheLocaleVariables)
{
    // The process inherits these from whoever started the tests, so all four are cleared before
    // the first expectation.
    const char* const kVariables[] = { "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG" };
    for (const char* variable : kVariables)
        unsetenv(variable);
    EXPECT_EQ("", PreferredLanguageFromEnvironment());
    // A locale is set here, but "C" names no language, so the answer stays empty.
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ("", PreferredLanguageFromEnvironment());
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ("de_DE.UTF-8", PreferredLanguageFromEnvironment());
    // LANGUAGE holds a colon-separated list. Its first entry wins, and it goes before LANG, which
    // still says de_DE here.
    setenv("LANGUAGE", "pt_PT:en", 1);
    EXPECT_EQ("pt_PT", PreferredLanguageFromEnvironment());
    unsetenv("LANGUAGE");
    unsetenv("LANG");
}

TEST(SystemInfo, ReachabilityFollowsTheDefaultRoute)
{
    // The eth0 row has a destination and a mask of its own, so it is a subnet route. Only the
    // wlan0 row, with both at zero, is a default route.
    const std::string ipv4 =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n"
        "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n"
        "wlan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n";
    EXPECT_EQ("wlan0", DefaultRouteInterface(ipv4, false));
    // Cutting the text before the wlan0 row leaves the subnet route alone, and that must not be
    // taken for a default.
    EXPECT_EQ("", DefaultRouteInterface(ipv4.substr(0, ipv4.find("wlan0")), false));
    // Both rows have a zero destination with a zero prefix length, so the destination alone would
    // pick lo, which comes first.
    const std::string ipv6 =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 "
        "ffffffff 00000001 00000000 00200200 lo\n"
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 "
        "00000400 00000003 00000000 00000003 wwan0\n";
    EXPECT_EQ("wwan0", DefaultRouteInterface(ipv6, true));
    EXPECT_EQ(0, ReachabilityOfInterface(""));
    EXPECT_EQ(1, ReachabilityOfInterface("wwan0"));
    EXPECT_EQ(1, ReachabilityOfInterface("ppp0"));
    EXPECT_EQ(2, ReachabilityOfInterface("eth0"));
    // The real answer depends on the host's network, so only its range can be checked.
    int reachability = GetInternetReachability();
    EXPECT_TRUE(reachability >= 0 && reachability <= 2);
}

TEST(SystemInfo, PlatformStringsRefuseInvalidUTF8)
{
    EXPECT_EQ("", NSStringFromCString(nullptr));
    EXPECT_EQ("gr\xC3\xBC\xC3\x9F", NSStringFromCString("gr\xC3\xBC\xC3\x9F"));
    // 0xC3 starts a two-byte sequence that the string ends in the middle of. The whole string is
    // refused, including the valid "cut " before it.
    EXPECT_EQ("", NSStringFromCString("cut \xC3"));
    EXPECT_EQ("", NSStringFromCString("bad \xFF byte"));
    EXPECT_EQ("", NSStringFromCString("surrogate \xED\xA0\x80"));
    std::string text = "text";
    EXPECT_EQ("text", StringFromNSString(&text));
    EXPECT_EQ("", StringFromNSString(nullptr));
}

TEST(SystemInfo, BackupMarkIsTheOneByteAttribute)
{
    TempFolder folder;
    std::string path = folder.Write("cached.bin", { 1, 2, 3 });
    if (!ExcludeFromBackup(path.c_str()))
        GTEST_SKIP() << "the temporary file system keeps no user attributes (" << strerror(errno) << ")";
    // The buffer is larger than the mark, so an attribute of two to four bytes would show as a
    // wrong length instead of failing with ERANGE.
    unsigned char mark[4] = {};
    EXPECT_EQ(1, getxattr(path.c_str(), "user.com.apple.MobileBackup", mark, sizeof(mark)));
    EXPECT_EQ(1, mark[0]);
    EXPECT_FALSE(ExcludeFromBackup((folder.Path() + "/missing").c_str()));
}

TEST(SystemInfo, IdleTimerIsEnabledUntilDisabled)
{
    // This holds only if nothing earlier in the process has disabled the timer, which is why the
    // test ends with it enabled.
    EXPECT_TRUE(IsIdleTimerEnabled());
    SetIdleTimerEnabled(false);
    EXPECT_FALSE(IsIdleTimerEnabled());
    SetIdleTimerEnabled(true);
    EXPECT_TRUE(IsIdleTimerEnabled());
}

TEST(ApplicationBundle, PathIsTheExecutablesFolderEveryCall)
{
    char buffer[4096];
    // readlink writes no terminator, so the string below is built from the returned length.
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    ASSERT_GT(length, 0);
    std::string executable(buffer, static_cast<size_t>(length));
    std::string first = ApplicationBundlePath();
    EXPECT_EQ(executable.substr(0, executable.rfind('/')), first);
    EXPECT_EQ(first, ApplicationBundlePath());
}
