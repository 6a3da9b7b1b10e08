#pragma once
// The account service's rules for a signed form: registration ("reg") makes an account of a new
// name; verification ("login" with the password's MD5 hex, "relogin" with the password as typed)
// checks one. Either way a success carries a sign-in token for the game server. Passwords are
// kept as the salted hash of their MD5 hex, so that both verifications check the same hash. Five
// wrong passwords in a row lock the account for a quarter of an hour, against guessing; the checks
// under way count as wrong until they end, so a burst at one account gets no more than five. Each
// address has a minute's allowance of wrong passwords and of new accounts, taken before the key
// derivation starts. Many forms are answered at once: the store and the allowances under the desk's
// lock, the derivations outside it, one a core at once.

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "Tools/AccountService/AccountForm.h"
#include "Tools/AccountService/AccountStore.h"
#include "Tools/AccountService/DerivationGate.h"
#include "Tools/GameServer/SignInLimits.h"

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

struct DeskSettings
{
    std::string tokenKey;
    int64_t tokenSeconds = 600;
    uint32_t passwordIterations = gameserver::kPasswordIterations;  // the cost of a new hash
    size_t derivationsAtOnce = 0;  // 0: one a core
    // Per address: the wrong passwords and the new accounts of a minute (the per-connection ones
    // are unused: a connection carries one form).
    gameserver::SignInLimitSettings limits;
};

class AccountDesk
{
public:
    AccountDesk(AccountStore& store, const DeskSettings& settings);

    // The reply to a form whose signature held, from the address; why tells the log what happened
    // (never a password). From any thread.
    DeskReply Answer(const AccountForm& form, const std::string& address, int64_t now, std::string& why);
    // The most key derivations that ran at once so far.
    size_t MostDerivationsAtOnce() const { return m_Gate.MostAtOnce(); }

private:
    DeskReply Register(const AccountForm& form, const std::string& address, int64_t now, std::string& why);
    DeskReply Verify(const AccountForm& form, const std::string& passwordDigest, const std::string& address, int64_t now,
                     std::string& why);
    // The verification's end, under the lock, once its derivation has told whether the password matched.
    DeskReply EndVerify(const AccountForm& form, bool matches, const std::string& address, int64_t now, std::string& why);
    DeskReply SignedIn(const std::string& account, int64_t now);

    AccountStore& m_Store;
    DeskSettings m_Settings;
    DerivationGate m_Gate;
    std::mutex m_Mutex;  // the store, the allowances and the forms under way
    gameserver::SignInLimits m_Limits;
    std::map<std::string, int64_t> m_Checking;  // verifications under way, by account
    std::set<std::string> m_Registering;        // names whose registration is under way
};

// Account names and passwords: 1 to 16 letters, digits or underscores.
bool IsAccountText(const std::string& text);

} // namespace accountservice
