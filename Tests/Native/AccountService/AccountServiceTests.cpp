// The account service as the client meets it over HTTPS: a registration makes an account whose
// token the game server's check takes, both verifications sign it in, wrong names and passwords
// get their codes; unsigned, forged and incomplete forms and broken requests are refused cleanly
// and the service goes on answering; slow clients delay no one and are cut at their deadlines; many
// forms at once have their key derivations run side by side, as many at once as the pool has.
#include <chrono>
#include <ctime>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <thread>
#include <vector>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "Tests/Native/AccountService/ServedAccounts.h"
#include "Tests/Native/LinkClient/LoopbackClient.h"
#include "Classes/Platform/SignedToken.h"
#include "Tools/AccountService/AccountForm.h"

namespace
{

std::string TokenOf(const std::string& body)
{
    size_t at = body.find("&token=");
    return at == std::string::npos ? std::string() : body.substr(at + 7);
}

std::string StatusLine(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

} // namespace

TEST(AccountService, ARegisteredAccountSignsInWithATokenTheGameServerTakes)
{
    ServedAccounts service;
    ASSERT_TRUE(service.Started());
    std::string registered = service.Post(SignedForm("reg", "wren_1", "Secret9"));
    ASSERT_EQ(registered.substr(0, 9), "code=300&");
    std::string account;
    EXPECT_TRUE(CheckSignedToken(kTestTokenKey, TokenOf(registered), time(nullptr), account));
    EXPECT_EQ(account, "wren_1");
    EXPECT_FALSE(CheckSignedToken("another key", TokenOf(registered), time(nullptr), account));

    EXPECT_EQ(service.Post(SignedForm("reg", "wren_1", "Other1")), "code=201");
    std::string digestVerified = service.Post(SignedForm("login", "wren_1", accountservice::Md5Hex("Secret9")));
    EXPECT_EQ(digestVerified.substr(0, 9), "code=300&");
    EXPECT_TRUE(CheckSignedToken(kTestTokenKey, TokenOf(digestVerified), time(nullptr), account));
    EXPECT_EQ(service.Post(SignedForm("relogin", "wren_1", "Secret9")).substr(0, 9), "code=300&");

    struct
    {
        const char* what;
        std::map<std::string, std::string> form;
        const char* reply;
    } cases[] = {
        {"a wrong password", SignedForm("login", "wren_1", accountservice::Md5Hex("Secret8")), "code=102"},
        {"a wrong typed password", SignedForm("relogin", "wren_1", "Secret8"), "code=102"},
        {"a password that is no digest", SignedForm("login", "wren_1", "Secret9"), "code=102"},
        {"an unknown account", SignedForm("login", "nobody", accountservice::Md5Hex("Secret9")), "code=101"},
        {"a name outside the pattern", SignedForm("reg", "no spaces", "Secret9"), "code=101"},
        {"a password outside the pattern", SignedForm("reg", "wren_2", "with space"), "code=102"},
        {"an empty password", SignedForm("reg", "wren_2", ""), "code=102"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(service.Post(c.form), c.reply) << c.what;

    // The file (with its write-ahead log) holds neither the password nor its digest.
    std::string bytes;
    for (const char* suffix : {"", "-wal"})
    {
        std::ifstream file(service.DatabasePath() + suffix, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    EXPECT_NE(bytes.find("wren_1"), std::string::npos);
    EXPECT_EQ(bytes.find("Secret9"), std::string::npos);
    EXPECT_EQ(bytes.find(accountservice::Md5Hex("Secret9")), std::string::npos);
}

namespace
{
// The replies to the forms, posted all at once, each from a thread of its own.
std::vector<std::string> PostAtOnce(const ServedAccounts& service, const std::vector<std::map<std::string, std::string>>& forms)
{
    std::vector<std::string> replies(forms.size());
    std::vector<std::thread> threads;
    for (size_t i = 0; i < forms.size(); ++i)
        threads.emplace_back([&, i] { replies[i] = service.Post(forms[i]).substr(0, 9); });
    for (std::thread& thread : threads)
        thread.join();
    return replies;
}
} // namespace

TEST(AccountService, ManyLoginsAtOnceAreCheckedSideBySideWithinThePool)
{
    accountservice::DeskSettings settings;
    settings.derivationsAtOnce = 4;
    // Checks long enough to overlap, short enough that the last client's wait stays within its time-outs.
    settings.passwordIterations = 100000;
    // Every check holds a wrong password of the address's allowance until it ends.
    settings.limits.wrongPasswordsPerAddressMinute = 100;
    ServedAccounts service(5, settings);
    ASSERT_TRUE(service.Started());
    std::vector<std::map<std::string, std::string>> registrations, logins;
    for (int i = 0; i < 20; ++i)
    {
        registrations.push_back(SignedForm("reg", "crowd" + std::to_string(i), "Secret9"));
        for (int again = 0; again < 5; ++again)
            logins.push_back(SignedForm("relogin", "crowd" + std::to_string(i), "Secret9"));
    }
    for (const std::string& reply : PostAtOnce(service, registrations))
        ASSERT_EQ(reply, "code=300&");
    for (const std::string& reply : PostAtOnce(service, logins))
        EXPECT_EQ(reply, "code=300&");
    EXPECT_GT(service.MostDerivationsAtOnce(), 1u) << "the checks ran one at a time";
    EXPECT_LE(service.MostDerivationsAtOnce(), settings.derivationsAtOnce);
}

TEST(AccountService, UnsignedForgedAndIncompleteFormsAreRefused)
{
    ServedAccounts service;
    ASSERT_TRUE(service.Started());
    auto unsigned_ = SignedForm("reg", "mallory", "Secret9");
    unsigned_.erase("sign");
    auto tampered = SignedForm("reg", "mallory", "Secret9");
    tampered["account"] = "mallory2";
    auto missing = SignedForm("reg", "mallory", "Secret9");
    missing.erase("zone");
    struct
    {
        const char* what;
        std::string body;
    } cases[] = {
        {"no signature", FormBody(unsigned_)},
        {"another key", FormBody(SignedForm("reg", "mallory", "Secret9", "guessed-key"))},
        {"a value changed after signing", FormBody(tampered)},
        {"a field missing", FormBody(missing)},
        {"an unknown kind", FormBody(SignedForm("delete", "mallory", "Secret9"))},
        {"a bad escape", FormBody(SignedForm("reg", "mallory", "Secret9")) + "&x=%4"},
        {"a field twice", FormBody(SignedForm("reg", "mallory", "Secret9")) + "&act=reg"},
        {"a piece without a value", "act&account=mallory"},
        {"an empty body", ""},
    };
    for (const auto& c : cases)
    {
        std::string reply = service.Exchange(PostRequest(c.body));
        EXPECT_EQ(StatusLine(reply), "HTTP/1.1 200 OK") << c.what;
        EXPECT_EQ(reply.substr(reply.find("\r\n\r\n") + 4), "code=200") << c.what;
    }
    // None of them made the account.
    EXPECT_EQ(service.Post(SignedForm("login", "mallory", accountservice::Md5Hex("Secret9"))), "code=101");
}

TEST(AccountService, BrokenRequestsGetAnHttpRefusalAndTheServiceGoesOn)
{
    ServedAccounts service(1);
    ASSERT_TRUE(service.Started());
    std::string body = FormBody(SignedForm("reg", "ash", "Secret9"));
    std::string request = PostRequest(body);
    struct
    {
        const char* what;
        std::string bytes;
        bool closeAfter;
        const char* status;
    } cases[] = {
        {"a body cut short", request.substr(0, request.size() - 10), true, "HTTP/1.1 400 Bad Request"},
        {"a head cut short", request.substr(0, 30), true, "HTTP/1.1 400 Bad Request"},
        {"a body cut short that stalls", request.substr(0, request.size() - 10), false, "HTTP/1.1 400 Bad Request"},
        {"no request line", "\r\n\r\n", false, "HTTP/1.1 400 Bad Request"},
        {"a malformed length", "POST /account HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", false, "HTTP/1.1 400 Bad Request"},
        {"two lengths", "POST /account HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", false, "HTTP/1.1 400 Bad Request"},
        {"no length", "POST /account HTTP/1.1\r\n\r\n", false, "HTTP/1.1 411 Length Required"},
        {"a chunked body", "POST /account HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", false, "HTTP/1.1 411 Length Required"},
        {"a huge length", "POST /account HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n", false, "HTTP/1.1 413 Content Too Large"},
        {"a huge head", "POST /account HTTP/1.1\r\nX: " + std::string(9000, 'a'), false, "HTTP/1.1 413 Content Too Large"},
        {"another version", "POST /account HTTP/2.0\r\n\r\n", false, "HTTP/1.1 505 HTTP Version Not Supported"},
        {"another page", PostRequest(body, "/admin"), false, "HTTP/1.1 404 Not Found"},
        {"a GET", "GET /account HTTP/1.1\r\n\r\n", false, "HTTP/1.1 405 Method Not Allowed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StatusLine(service.Exchange(c.bytes, c.closeAfter)), c.status) << c.what;

    // Plain bytes where a TLS handshake belongs end that connection only.
    int fd = ConnectToLoopback(service.Port());
    ASSERT_GE(fd, 0);
    ASSERT_GT(write(fd, request.data(), request.size()), 0);
    char byte;
    EXPECT_LE(read(fd, &byte, 1), 1);
    close(fd);

    EXPECT_EQ(service.Post(SignedForm("reg", "ash", "Secret9")).substr(0, 9), "code=300&");
}

// An idle connection and a ClientHello sent a byte at a time: a registration beside them is
// answered at once, and the trickling client is cut at its handshake's deadline however it keeps
// sending.
TEST(AccountService, SlowClientsDelayNoOneAndAreCutAtTheirDeadlines)
{
    using Clock = std::chrono::steady_clock;
    ServedAccounts service(2);
    ASSERT_TRUE(service.Started());
    int idle = ConnectToLoopback(service.Port());
    int trickle = ConnectToLoopback(service.Port());
    ASSERT_GE(idle, 0);
    ASSERT_GE(trickle, 0);
    const Clock::time_point opened = Clock::now();
    const char hello[] = {0x16, 0x03, 0x01, 0x02, 0x00, 0x01};
    ASSERT_EQ(send(trickle, hello, 1, MSG_NOSIGNAL), 1);

    Clock::time_point asked = Clock::now();
    EXPECT_EQ(service.Post(SignedForm("reg", "ash", "Secret9")).substr(0, 9), "code=300&");
    EXPECT_LT(Clock::now() - asked, std::chrono::seconds(1)) << "waited for the slow clients";

    // A byte every 300 ms until the service closes the connection.
    bool closed = false;
    for (size_t sent = 1; !closed && Clock::now() - opened < std::chrono::seconds(6); ++sent)
    {
        send(trickle, &hello[sent % sizeof(hello)], 1, MSG_NOSIGNAL);
        pollfd wait = {trickle, POLLIN, 0};
        char byte;
        closed = poll(&wait, 1, 300) == 1 && recv(trickle, &byte, 1, 0) <= 0;
    }
    EXPECT_TRUE(closed);
    EXPECT_LT(Clock::now() - opened, std::chrono::milliseconds(3500)) << "the handshake's deadline is 2 s";
    close(trickle);
    close(idle);
}
