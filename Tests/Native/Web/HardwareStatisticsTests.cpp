#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Platform/MD5.h"
#include "Classes/Web/HardwareStatistics.h"
#include "Classes/Web/URLConnectionPump.h"
#include "Classes/Web/iPhoneWWW.h"
#include "Tests/Native/Support/LoopbackHTTPServer.h"

namespace
{
HardwareStatistics Fixture()
{
    HardwareStatistics s;
    s.os = "Linux 6.1.0";
    s.cpu = "x86_64";
    s.gfxname = "llvmpipe (LLVM 15.0.6, 256 bits)";
    s.gfxvendor = "Mesa/X.org";
    s.gfxversion = "OpenGL ES 2.0";
    s.gfxdriver = "Mesa 22.3.6";
    s.cpucount = 8;
    s.ram = 15990;
    s.vram = 64;
    s.screenWidth = 640;
    s.screenHeight = 960;
    s.appId = "com.example.game";
    s.uuid = "0123456789abcdef0123456789abcdef";
    s.model = "x86_64";
    s.build = "1.2.0";
    return s;
}

const char kPrefix[] = "a-configured-prefix-28-chars";
}

TEST(HardwareStatistics, FormEncodingEscapesBlanksReservedAndHighBytes)
{
    struct Case
    {
        std::string text;
        std::string encoded;
    };
    const Case cases[] = {
        { "a b", "a+b" },
        { "/", "%2f" },
        { "\xC3", "%c3" },
        { "-._~AZaz09", "-._~AZaz09" },
        { "@&;:<>=?\"'\\!#%+", "%40%26%3b%3a%3c%3e%3d%3f%22%27%5c%21%23%25%2b" },
        { std::string("\x01\x7f", 2), "%01%7f" },
        { "", "" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormURLEncode(c.text), c.encoded) << c.text;
}

TEST(HardwareStatistics, TheDriverTextLeavesTheVersionWithItsBlank)
{
    struct Case
    {
        const char* version;
        const char* driver;
        const char* shortened;
    };
    const Case cases[] = {
        { "OpenGL ES 2.0 Mesa 22.3.6", "Mesa 22.3.6", "OpenGL ES 2.0" },
        { "Mesa 22.3.6 OpenGL ES", "Mesa 22.3.6", "Mesa 22.3.6 OpenGL ES" },
        { " Mesa 22 rest", "Mesa 22", " Mesa 22 rest" },
        { "OpenGL ES 2.0", "n/a", "OpenGL ES 2.0" },
        { "OpenGL ES 2.0", "", "OpenGL ES 2.0" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(GraphicsVersionWithoutDriver(c.version, c.driver), c.shortened) << c.version;
}

TEST(HardwareStatistics, TheBodyHoldsEveryFieldInOrder)
{
    HardwareStatistics s = Fixture();
    std::string hashed = std::string(kPrefix) + s.uuid + s.os + s.cpu + s.gfxname + s.gfxvendor + s.gfxversion;
    uint8_t digest[16];
    ComputeMD5(hashed.data(), hashed.size(), digest);
    char hex[33];
    for (int i = 0; i < 16; ++i)
        std::snprintf(hex + 2 * i, 3, "%02x", digest[i]);
    EXPECT_EQ(HardwareStatisticsHash(s, kPrefix), std::string(hex));
    EXPECT_NE(HardwareStatisticsHash(s, kPrefix), HardwareStatisticsHash(s, "another-configured-prefix-xx"));

    std::string expected = "os=Linux+6.1.0&cpu=x86_64&gfxname=llvmpipe+(LLVM+15.0.6,+256+bits)&gfxvendor=Mesa%2fX.org"
                           "&gfxversion=OpenGL+ES+2.0&gfxdriver=Mesa+22.3.6&cpucount=8&ram=15990&vram=64"
                           "&screen=640+x+960&platform=8&flags=0&hash=" + std::string(hex) +
                           "&appId=com.example.game&uuid=0123456789abcdef0123456789abcdef&model=x86_64&tarnu=2.6.4f1&build=1.2.0";
    EXPECT_EQ(HardwareStatisticsBody(s, kPrefix), expected);
}

TEST(HardwareStatistics, TheReportIsOneFormPost)
{
    LoopbackHTTPServer server([](const RecordedHTTPRequest&) {
        return ScriptedHTTPResponse{ { HTTPResponseText("200 OK", { "Content-Length: 0" }, "") }, 0 };
    });
    SetWWWFactory(CreateIPhoneWWW);
    std::string body = HardwareStatisticsBody(Fixture(), kPrefix);
    WWW* report = PostHardwareStatistics(server.URL("/DeviceStats.cgi"), body);
    ASSERT_NE(report, nullptr);
    ASSERT_TRUE(PumpURLConnectionsUntil([report] { return report->IsDownloadDone(); }, 10.0));
    SetWWWFactory(nullptr);
    std::vector<RecordedHTTPRequest> requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].target, "/DeviceStats.cgi");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].Header("Content-Length"), std::to_string(body.size()));
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(body.find(kPrefix), std::string::npos) << "the prefix itself never leaves";
    report->Release();
}
