// The token routes' sign-in: the client sends no name or password but a token (and on the channel
// route its user id) and the channel. The channel route trusts the token its channel stand-in
// hands out (--channel-token) and nothing else; the account-service route takes a token of the
// account service whose MAC holds under the shared key and that has not expired. Such an account
// is named after its route and gets a password no one knows, so the form route cannot reach it.
#include "Tools/GameServer/World.h"

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/AccountToken.h"
#include "Tools/GameServer/Credentials.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "Tools/ServerKit/Printable.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{
constexpr size_t kMaxChannelUser = 20;
} // namespace

void World::OnChannelSignIn(Request& r)
{
    const auto& body = static_cast<const SocketStruct011&>(*r.body);
    const std::string& user = body.field5();
    if (m_Settings.channelToken.empty() || body.field3() != m_Settings.channelToken)
    {
        Refuse(r.session, kCodeWrongPassword, "a channel sign-in with a token this server does not know");
        return;
    }
    if (user.empty() || user.size() > kMaxChannelUser || body.field7() <= 0)
    {
        Refuse(r.session, kCodeWrongPassword, "a channel sign-in without a user or a channel");
        return;
    }
    SignInRouteAccount(r, "channel " + std::to_string(body.field7()) + ":" + user);
}

void World::OnServiceSignIn(Request& r)
{
    const auto& body = static_cast<const SocketStruct011&>(*r.body);
    std::string account;
    if (!CheckAccountToken(m_Settings.accountTokenKey, body.field3(), NowSeconds(), account) || account.empty())
    {
        Refuse(r.session, kCodeSessionExpired, "an account-service sign-in with an unknown or expired token");
        return;
    }
    SignInRouteAccount(r, "service:" + account);
}

void World::SignInRouteAccount(Request& r, const std::string& name)
{
    Transaction transaction(m_Db);
    AccountRecord account;
    if (!m_Store.FindAccount(name, account))
    {
        account.name = name;
        if (!HashNewPassword(NewToken(), account.password) || !m_Store.CreateAccount(account, NowSeconds()))
        {
            Refuse(r.session, kCodeNotAvailable, "the account " + name + " cannot be created");
            return;
        }
        LogString("game server: created the account " + serverkit::Printable(name));
    }
    else if (account.banned)
    {
        Refuse(r.session, kCodeAccountLocked, "the account " + name + " is locked");
        return;
    }
    GrantSignIn(r, account, transaction);
}

} // namespace gameserver
