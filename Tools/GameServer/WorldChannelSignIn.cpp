// The token routes' sign-in: the client sends no name or password but a token (and on the channel
// route its user id) and the channel. The channel route takes the proof its channel's login issues
// to the user it logged in (ChannelProof.h): signed for that user and that channel under the channel
// key the login and this server share (--channel-key-file), unexpired and within its lifetime. The account-service
// route takes a token of the account service whose MAC holds under the shared key and that has not
// expired. Such an account is named after its route, marked as the route's and has no password:
// the form route can neither make nor reach it.
#include "Tools/GameServer/WorldSignIn.h"

#include "Classes/Platform/SignedToken.h"
#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/ChannelProof.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/SignIns.h"
#include "Tools/ServerKit/Printable.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{
constexpr size_t kMaxChannelUser = 20;
} // namespace

void WorldSignIn::OnChannelSignIn(Request& r)
{
    const auto& body = static_cast<const SocketStruct011&>(*r.body);
    const std::string& user = body.field5();
    if (user.empty() || user.size() > kMaxChannelUser || body.field7() <= 0)
    {
        Refuse(r.session, kCodeWrongPassword, "a channel sign-in without a user or a channel");
        return;
    }
    std::string why;
    if (!CheckChannelProof(m_Settings.channelKey, body.field3(), body.field7(), user, NowSeconds(), m_Settings.channelProofSeconds, why))
    {
        Refuse(r.session, kCodeWrongPassword, "a channel sign-in with " + why);
        return;
    }
    SignInRouteAccount(r, "channel " + std::to_string(body.field7()) + ":" + user);
}

void WorldSignIn::OnServiceSignIn(Request& r)
{
    const auto& body = static_cast<const SocketStruct011&>(*r.body);
    std::string account;
    if (!CheckSignedToken(m_Settings.accountTokenKey, body.field3(), NowSeconds(), account) || account.empty())
    {
        Refuse(r.session, kCodeSessionExpired, "an account-service sign-in with an unknown or expired token");
        return;
    }
    SignInRouteAccount(r, "service:" + account);
}

void WorldSignIn::SignInRouteAccount(Request& r, const std::string& name)
{
    Transaction transaction(m_Db);
    AccountRecord account;
    if (!m_Store.FindAccount(name, account))
    {
        // No password: the form route never signs it in.
        account.name = name;
        account.tokenRoute = true;
        if (!m_Store.CreateAccount(account, NowSeconds()))
        {
            Refuse(r.session, kCodeNotAvailable, "the account " + name + " cannot be created");
            return;
        }
        LogString("game server: created the account " + serverkit::Printable(name));
    }
    else if (!account.tokenRoute)
    {
        Refuse(r.session, kCodeNotAvailable, "the account " + name + " is no token route's");
        return;
    }
    else if (account.banned)
    {
        Refuse(r.session, kCodeAccountLocked, "the account " + name + " is locked");
        return;
    }
    Use<SignIns>().GrantSignIn(r.session, account, transaction);
}

} // namespace gameserver
