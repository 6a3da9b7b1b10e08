#pragma once
// The account service on its own thread for a test, with a self-signed certificate made for it,
// and a TLS client that trusts only that certificate (verification on) and posts raw bytes.

#include <map>
#include <string>
#include <thread>

#include "Tests/Native/Support/TempFolder.h"
#include "Tools/AccountService/AccountService.h"

constexpr char kTestSigningKey[] = "test-signing-key";
constexpr char kTestTokenKey[] = "test-token-key";

class ServedAccounts
{
public:
    // The desk's settings but for its token key, which is kTestTokenKey.
    explicit ServedAccounts(int stallSeconds = 5, const accountservice::DeskSettings& desk = {});
    ~ServedAccounts();

    bool Started() const { return m_Started; }
    uint16_t Port() const { return m_Service.Port(); }
    size_t MostDerivationsAtOnce() const { return m_Service.MostDerivationsAtOnce(); }
    const std::string& DatabasePath() const { return m_Options.databasePath; }

    // The reply's whole text to these request bytes; the client ends its side after them when
    // closeAfter is set. Empty when no reply came.
    std::string Exchange(const std::string& request, bool closeAfter = false) const;
    // The body of the reply to a form of these fields posted to the account page.
    std::string Post(const std::map<std::string, std::string>& fields) const;

private:
    TempFolder m_Folder;
    accountservice::AccountServiceOptions m_Options;
    accountservice::AccountService m_Service;
    std::thread m_Thread;
    bool m_Started = false;
};

// The client's form: the seven values in their order and the signature under the key.
std::map<std::string, std::string> SignedForm(const std::string& kind, const std::string& account, const std::string& password,
                                              const std::string& key = kTestSigningKey);
// An urlencoded body of the fields.
std::string FormBody(const std::map<std::string, std::string>& fields);
// A POST of the body to the path.
std::string PostRequest(const std::string& body, const std::string& path = "/account");
