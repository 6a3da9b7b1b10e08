#include "Tools/AccountService/AccountDesk.h"

#include "Classes/Platform/SignedToken.h"

namespace accountservice
{

namespace
{

constexpr size_t kMaxAccountText = 16;
constexpr size_t kDigestLength = 32;

bool IsDigestText(const std::string& text)
{
    if (text.size() != kDigestLength)
        return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

DeskReply Refusal(int code, const std::string& reason, std::string& why)
{
    why = reason;
    DeskReply reply;
    reply.code = code;
    return reply;
}

} // namespace

bool IsAccountText(const std::string& text)
{
    if (text.empty() || text.size() > kMaxAccountText)
        return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

AccountDesk::AccountDesk(AccountStore& store, const DeskSettings& settings)
    : m_Store(store), m_Settings(settings), m_Gate(settings.derivationsAtOnce), m_Limits(settings.limits)
{
}

DeskReply AccountDesk::Answer(const AccountForm& form, const std::string& address, int64_t now, std::string& why)
{
    if (form.game != kGameName)
        return Refusal(kCodeRefused, "a form for another game", why);
    if (form.kind == kRegisterKind)
        return Register(form, address, now, why);
    if (form.kind == kDigestVerifyKind)
    {
        if (!IsDigestText(form.password))
            return Refusal(kCodeWrongPassword, "a verification of " + form.account + " without a password digest", why);
        return Verify(form, form.password, address, now, why);
    }
    if (form.kind == kPlainVerifyKind)
        return Verify(form, Md5Hex(form.password), address, now, why);
    return Refusal(kCodeRefused, "a form of an unknown kind", why);
}

DeskReply AccountDesk::Register(const AccountForm& form, const std::string& address, int64_t now, std::string& why)
{
    if (!IsAccountText(form.account))
        return Refusal(kCodeUnknownAccount, "a registration with an account name outside the pattern", why);
    if (!IsAccountText(form.password))
        return Refusal(kCodeWrongPassword, "a registration of " + form.account + " with a password outside the pattern", why);
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        AccountStore::Account existing;
        if (m_Registering.count(form.account) || m_Store.Find(form.account, existing))
            return Refusal(kCodeAccountTaken, "a registration of the taken name " + form.account, why);
        if (!m_Limits.ReserveAccount(address, static_cast<double>(now)))
            return Refusal(kCodeRefused, "a registration from " + address + " beyond the accounts a minute may make", why);
        m_Registering.insert(form.account);
    }
    gameserver::PasswordHash password;
    bool hashed = false;
    m_Gate.Run([&] { hashed = gameserver::HashNewPassword(Md5Hex(form.password), m_Settings.passwordIterations, password); });
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Registering.erase(form.account);
    if (!hashed || !m_Store.Create(form.account, password, now))
    {
        m_Limits.ReturnAccount(address, static_cast<double>(now));
        return Refusal(kCodeRefused, "the account " + form.account + " cannot be stored", why);
    }
    why = "registered the account " + form.account;
    return SignedIn(form.account, now);
}

DeskReply AccountDesk::Verify(const AccountForm& form, const std::string& passwordDigest, const std::string& address, int64_t now,
                              std::string& why)
{
    AccountStore::Account stored;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (!IsAccountText(form.account) || !m_Store.Find(form.account, stored))
            return Refusal(kCodeUnknownAccount, "a verification of an unknown account", why);
        if (stored.lockedUntil > now)
            return Refusal(kCodeAccountLocked, "a verification of the locked account " + form.account, why);
        int64_t& checking = m_Checking[form.account];
        if (stored.failures + checking >= kFailuresBeforeLock)
        {
            if (checking == 0)
                m_Checking.erase(form.account);
            return Refusal(kCodeAccountLocked, "a verification of " + form.account + " beyond the wrong passwords it may take", why);
        }
        if (!m_Limits.ReserveGuess(address, static_cast<double>(now)))
        {
            if (checking == 0)
                m_Checking.erase(form.account);
            return Refusal(kCodeRefused, "a verification from " + address + ", which gave too many wrong passwords this minute", why);
        }
        ++checking;
    }
    bool matches = false;
    m_Gate.Run([&] { matches = gameserver::PasswordMatches(passwordDigest, stored.password); });
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (--m_Checking[form.account] == 0)
        m_Checking.erase(form.account);
    return EndVerify(form, matches, address, now, why);
}

DeskReply AccountDesk::EndVerify(const AccountForm& form, bool matches, const std::string& address, int64_t now, std::string& why)
{
    // The account as it stands now: other checks may have counted meanwhile.
    AccountStore::Account stored;
    if (!m_Store.Find(form.account, stored))
        return Refusal(kCodeRefused, "the account " + form.account + " cannot be read again", why);
    if (!matches)
    {
        int64_t failures = stored.failures + 1;
        bool lock = failures >= kFailuresBeforeLock;
        if (!m_Store.SetFailures(form.account, lock ? 0 : failures, lock ? now + kLockSeconds : stored.lockedUntil))
            return Refusal(kCodeRefused, "the account " + form.account + " cannot count a wrong password", why);
        return Refusal(kCodeWrongPassword,
                       "a wrong password for the account " + form.account + (lock ? ", which is now locked" : std::string()), why);
    }
    m_Limits.ReturnGuess(address, static_cast<double>(now));
    if (stored.failures != 0 && !m_Store.SetFailures(form.account, 0, 0))
        return Refusal(kCodeRefused, "the account " + form.account + " cannot clear its wrong passwords", why);
    why = "verified the account " + form.account;
    return SignedIn(form.account, now);
}

DeskReply AccountDesk::SignedIn(const std::string& account, int64_t now)
{
    DeskReply reply;
    reply.code = kCodeSignedIn;
    reply.token = IssueSignedToken(m_Settings.tokenKey, account, now + m_Settings.tokenSeconds);
    return reply;
}

} // namespace accountservice
