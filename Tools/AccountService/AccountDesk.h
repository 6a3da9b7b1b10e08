#pragma once
// The account service's rules for a signed form: registration ("reg") makes an account of a new
// name; verification ("login" with the password's MD5 hex, "relogin" with the password as typed)
// checks one. Either way a success carries a sign-in token for the game server. Passwords are
// kept as the salted hash of their MD5 hex, so that both verifications check the same hash. Five
// wrong passwords in a row lock the account for a quarter of an hour, against guessing.

#include <cstdint>
#include <string>

#include "Tools/AccountService/AccountForm.h"
#include "Tools/AccountService/AccountStore.h"

namespace accountservice
{

// The reply's result codes, as the client reads them.
constexpr int kCodeUnknownAccount = 101;
constexpr int kCodeWrongPassword = 102;
constexpr int kCodeRefused = 200;
constexpr int kCodeAccountTaken = 201;
constexpr int kCodeAccountLocked = 205;
constexpr int kCodeSignedIn = 300;

constexpr char kRegisterKind[] = "reg";
constexpr char kDigestVerifyKind[] = "login";
constexpr char kPlainVerifyKind[] = "relogin";
constexpr char kGameName[] = "tarnu";
constexpr int64_t kFailuresBeforeLock = 5;
constexpr int64_t kLockSeconds = 900;

struct DeskReply
{
    int code = kCodeRefused;
    std::string token;  // with kCodeSignedIn only
};

class AccountDesk
{
public:
    AccountDesk(AccountStore& store, std::string tokenKey, int64_t tokenSeconds)
        : m_Store(store), m_TokenKey(std::move(tokenKey)), m_TokenSeconds(tokenSeconds)
    {
    }

    // The reply to a form whose signature held; why tells the log what happened (never a password).
    DeskReply Answer(const AccountForm& form, int64_t now, std::string& why);

private:
    DeskReply Register(const AccountForm& form, int64_t now, std::string& why);
    DeskReply Verify(const AccountForm& form, const std::string& passwordDigest, int64_t now, std::string& why);
    DeskReply SignedIn(const std::string& account, int64_t now);

    AccountStore& m_Store;
    std::string m_TokenKey;
    int64_t m_TokenSeconds;
};

// Account names and passwords: 1 to 16 letters, digits or underscores.
bool IsAccountText(const std::string& text);

} // namespace accountservice
