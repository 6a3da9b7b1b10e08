// The form route's sign-in after its checks: the password's key derivation runs off the serving
// thread, within the connection's and the address's allowances of wrong passwords and new accounts;
// its result, back on the serving thread, signs the account in (a new one made, an old hash made
// again at today's cost) or counts a wrong password.
#include "Tools/GameServer/WorldSignIn.h"

#include <algorithm>
#include <thread>

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/PasswordWorkers.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "Tools/ServerKit/Printable.h"

namespace gameserver
{

namespace
{

// Derivations at once, one a core: each takes its core for a tenth of a second or more.
size_t PasswordThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

double NowWithFraction() { return NowMs() / 1000.0; }

} // namespace

void WorldSignIn::SetWake(std::function<void()> wake)
{
    m_Passwords = std::make_unique<PasswordWorkers>(PasswordThreads(), std::move(wake));
}

void WorldSignIn::StartPasswordSignIn(Session& session, PendingSignIn pending, const std::string& password)
{
    const SignInLimitSettings& limits = m_Settings.signInLimits;
    pending.address = PeerAddress(session.Fd());
    double now = NowWithFraction();
    if (session.signingIn)
        return m_Replies.Refuse(session, kCodeTryLater, "a sign-in while the connection's last one is under way");
    if (session.wrongPasswords >= limits.wrongPasswordsPerConnection)
    {
        m_Replies.Refuse(session, kCodeTryLater,
                         "a sign-in after " + std::to_string(session.wrongPasswords) + " wrong passwords; closing the connection");
        session.CloseAfterQueued();
        return;
    }
    // A new account checks no password: it spends the address's accounts, a check its guesses.
    if (pending.create && session.accountsMade >= limits.accountsPerConnection)
        return m_Replies.Refuse(session, kCodeTryLater, "a new account beyond the accounts a connection may make");
    if (pending.create && !m_SignInLimits.ReserveAccount(pending.address, now))
        return m_Replies.Refuse(session, kCodeTryLater, "a new account from " + pending.address + " beyond the accounts a minute may make");
    if (!pending.create && !m_SignInLimits.ReserveGuess(pending.address, now))
        return m_Replies.Refuse(session, kCodeTryLater, "a sign-in from " + pending.address + ", which gave too many wrong passwords this minute");
    if (!m_Passwords)
        SetWake(nullptr);
    PasswordJob job;
    job.ticket = m_NextTicket++;
    job.password = password;
    job.create = pending.create;
    job.stored = pending.account.password;
    job.iterations = m_Settings.passwordIterations;
    session.signingIn = true;
    m_PendingSignIns[job.ticket] = std::move(pending);
    m_Passwords->Submit(std::move(job));
}

void WorldSignIn::FinishSignIns()
{
    if (!m_Passwords || !m_Sessions.IsSet())
        return;
    for (const PasswordDone& done : m_Passwords->TakeDone())
    {
        auto found = m_PendingSignIns.find(done.ticket);
        if (found == m_PendingSignIns.end())
            continue;
        PendingSignIn pending = std::move(found->second);
        m_PendingSignIns.erase(found);
        // The connection may have gone while its password was derived.
        Session* session = m_Sessions.Find(pending.session);
        if (!session)
            continue;
        session->signingIn = false;
        FinishSignIn(*session, pending, done);
    }
}

void WorldSignIn::FinishSignIn(Session& session, PendingSignIn& pending, const PasswordDone& done)
{
    const std::string& name = pending.name;
    AccountRecord& account = pending.account;
    double now = NowWithFraction();
    Transaction transaction(m_Db);
    if (pending.create)
    {
        // Another connection may have made the name meanwhile: its password decides.
        AccountRecord taken;
        if (m_Store.FindAccount(name, taken))
        {
            m_SignInLimits.ReturnAccount(pending.address, now);
            return m_Replies.Refuse(session, kCodeWrongPassword, "the account " + name + " was made while this sign-in waited");
        }
        account.password = done.fresh;
        if (!done.hasFresh || !m_Store.CreateAccount(account, NowSeconds()))
            return m_Replies.Refuse(session, kCodeNotAvailable, "the account " + name + " cannot be created");
        ++session.accountsMade;
        LogString("game server: created the account " + serverkit::Printable(name));
    }
    else if (!done.matches)
    {
        ++session.wrongPasswords;
        return m_Replies.Refuse(session, kCodeWrongPassword, "a wrong password for the account " + name);
    }
    else
        m_SignInLimits.ReturnGuess(pending.address, now);
    if (!pending.create && done.hasFresh && !m_Store.SetPassword(account.id, done.fresh))
        return m_Replies.Refuse(session, kCodeNotAvailable, "the account " + name + "'s password cannot be stored at today's cost");
    GrantSignIn(session, account, transaction);
}

} // namespace gameserver
