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

DeskReply AccountDesk::Answer(const AccountForm& form, int64_t now, std::string& why)
{
    if (form.game != kGameName)
        return Refusal(kCodeRefused, "a form for another game", why);
    if (form.kind == kRegisterKind)
        return Register(form, now, why);
    if (form.kind == kDigestVerifyKind)
    {
        if (!IsDigestText(form.password))
            return Refusal(kCodeWrongPassword, "a verification of " + form.account + " without a password digest", why);
        return Verify(form, form.password, now, why);
    }
    if (form.kind == kPlainVerifyKind)
        return Verify(form, Md5Hex(form.password), now, why);
    return Refusal(kCodeRefused, "a form of an unknown kind", why);
}

DeskReply AccountDesk::Register(const AccountForm& form, int64_t now, std::string& why)
{
    if (!IsAccountText(form.account))
        return Refusal(kCodeUnknownAccount, "a registration with an account name outside the pattern", why);
    if (!IsAccountText(form.password))
        return Refusal(kCodeWrongPassword, "a registration of " + form.account + " with a password outside the pattern", why);
    AccountStore::Account existing;
    if (m_Store.Find(form.account, existing))
        return Refusal(kCodeAccountTaken, "a registration of the taken name " + form.account, why);
    gameserver::PasswordHash password;
    if (!gameserver::HashNewPassword(Md5Hex(form.password), gameserver::kPasswordIterations, password) || !m_Store.Create(form.account, password, now))
        return Refusal(kCodeRefused, "the account " + form.account + " cannot be stored", why);
    why = "registered the account " + form.account;
    return SignedIn(form.account, now);
}

DeskReply AccountDesk::Verify(const AccountForm& form, const std::string& passwordDigest, int64_t now, std::string& why)
{
    AccountStore::Account stored;
    if (!IsAccountText(form.account) || !m_Store.Find(form.account, stored))
        return Refusal(kCodeUnknownAccount, "a verification of an unknown account", why);
    if (stored.lockedUntil > now)
        return Refusal(kCodeAccountLocked, "a verification of the locked account " + form.account, why);
    if (!gameserver::PasswordMatches(passwordDigest, stored.password))
    {
        int64_t failures = stored.failures + 1;
        bool lock = failures >= kFailuresBeforeLock;
        if (!m_Store.SetFailures(form.account, lock ? 0 : failures, lock ? now + kLockSeconds : 0))
            return Refusal(kCodeRefused, "the account " + form.account + " cannot count a wrong password", why);
        return Refusal(kCodeWrongPassword,
                       "a wrong password for the account " + form.account + (lock ? ", which is now locked" : std::string()), why);
    }
    if (stored.failures != 0 && !m_Store.SetFailures(form.account, 0, 0))
        return Refusal(kCodeRefused, "the account " + form.account + " cannot clear its wrong passwords", why);
    why = "verified the account " + form.account;
    return SignedIn(form.account, now);
}

DeskReply AccountDesk::SignedIn(const std::string& account, int64_t now)
{
    DeskReply reply;
    reply.code = kCodeSignedIn;
    reply.token = IssueSignedToken(m_TokenKey, account, now + m_TokenSeconds);
    return reply;
}

} // namespace accountservice
