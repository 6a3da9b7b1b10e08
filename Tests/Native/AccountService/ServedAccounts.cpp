/*
 * Runs a real account service on a thread of its own and talks to it over TLS as a client would.
 * The constructor prepares the certificate, opens the service and only then starts the thread; the
 * destructor stops and joins it. SignedForm, FormBody and PostRequest build a request in that
 * order, and separate steps let a test spoil the form or bytes between them.
 */
#include "Tests/Native/AccountService/ServedAccounts.h"

#include <csignal>

#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include "Tests/Native/LinkClient/TlsClient.h"
#include "Tools/AccountService/AccountForm.h"
#include "Tools/ServerKit/TlsContext.h"

namespace
{

std::string Escaped(const std::string& text)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char would be invalid for isalnum and would index before the
    // digits. A slash, 0x2F, becomes %2F.
    for (unsigned char c : text)
    {
        if (isalnum(c) || c == '-' || c == '_' || c == '.')
            out += static_cast<char>(c);
        else
        {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

} // namespace

ServedAccounts::ServedAccounts(int stallSeconds, const accountservice::DeskSettings& desk)
{
    // Process-wide: writing to a connection the peer has closed then returns an error instead of
    // killing the test program.
    signal(SIGPIPE, SIG_IGN);
    std::string error;
    m_Options.databasePath = m_Folder.Path() + "/accounts.db";
    m_Options.certificatePath = m_Folder.Path() + "/service.pem";
    m_Options.keyPath = m_Folder.Path() + "/service.key";
    m_Options.signingKey = kTestSigningKey;
    m_Options.desk = desk;
    // Set after the copy above, which would otherwise overwrite it with the caller's token key.
    m_Options.desk.tokenKey = kTestTokenKey;
    m_Options.stallSeconds = stallSeconds;
    if (!serverkit::MakeSelfSignedCertificate(m_Options.certificatePath, m_Options.keyPath, error) ||
        !m_Service.Open(m_Options, error))
    {
        // A constructor cannot return a result, so the failure is recorded here and the thread is
        // never started.
        ADD_FAILURE_AT(__FILE__, __LINE__);
        return;
    }
    m_Started = true;
    m_Thread = std::thread([this] { m_Service.Run(std::chrono::minutes(5)); });
}

ServedAccounts::~ServedAccounts()
{
    m_Service.Stop();
    // Not joinable when the constructor gave up early.
    if (m_Thread.joinable())
        m_Thread.join();
}

std::string ServedAccounts::Exchange(const std::string& request, bool closeAfter) const
{
    TlsClient client;
    std::string reply;
    if (!client.Connect(Port(), m_Options.certificatePath) ||
        SSL_write(client.session, request.data(), static_cast<int>(request.size())) != static_cast<int>(request.size()))
        return reply;
    // Sends the TLS close notice, ending the request while the reply can still be read.
    if (closeAfter)
        SSL_shutdown(client.session);
    char chunk[4096];
    int n;
    // Reads until the connection ends or fails; whatever arrived by then is the reply.
    while ((n = SSL_read(client.session, chunk, sizeof(chunk))) > 0)
        reply.append(chunk, static_cast<size_t>(n));
    return reply;
}

std::string ServedAccounts::Post(const std::map<std::string, std::string>& fields) const
{
    std::string reply = Exchange(PostRequest(FormBody(fields)));
    size_t body = reply.find("\r\n\r\n");
    return body == std::string::npos ? std::string() : reply.substr(body + 4);
}

std::map<std::string, std::string> SignedForm(const std::string& kind, const std::string& account, const std::string& password,
                                              const std::string& key)
{
    std::map<std::string, std::string> fields = {{"act", kind},      {"account", account}, {"password", password}, {"game", "tarnu"},
                                                 {"zone", "1"},      {"marker", "tarnu-guest"}, {"platform", "linux"}};
    // The values are joined in this fixed order with no separators and the key last, not in the
    // map's order. Changing a field afterwards leaves the old signature in place.
    fields["sign"] = accountservice::Md5Hex(kind + account + password + "tarnu" + "1" + "tarnu-guest" + "linux" + key);
    return fields;
}

std::string FormBody(const std::map<std::string, std::string>& fields)
{
    std::string body;
    for (const auto& field : fields)
        body += (body.empty() ? "" : "&") + Escaped(field.first) + "=" + Escaped(field.second);
    // The map yields fields sorted by name: act "reg" and x "a b" give act=reg&x=a%20b.
    return body;
}

std::string PostRequest(const std::string& body, const std::string& path)
{
    // The length counts the body after escaping, as sent.
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}
