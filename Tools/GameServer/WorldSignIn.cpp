/*
 * Takes a connection from the account sign-in to a playing role. A granted sign-in stores a token;
 * the game sign-in redeems it, possibly on another connection, and picks the server, after which
 * roles can be created, deleted or entered. The session carries the progress between requests in
 * accountId, server and roleId, where a server or role of 0 means none yet. Tokens, new roles and
 * deletions are committed before the client hears of them. Entering the game ends the role's play
 * elsewhere, then sends one large snapshot followed by the records that travel separately.
 */
#include "Tools/GameServer/WorldSignIn.h"

#include "Runtime/Utilities/Log.h"
#include "Tools/GameServer/BagLayout.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/CopyStageEntries.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/DiscountSaleGoods.h"
#include "Tools/GameServer/LevelPanel.h"
#include "Tools/GameServer/ResourcePurchases.h"
#include "Tools/GameServer/PasswordWorkers.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleAttributes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleBagCells.h"
#include "Tools/GameServer/RoleChallenges.h"
#include "Tools/GameServer/RoleEnergy.h"
#include "Tools/GameServer/RoleNameRules.h"
#include "Tools/GameServer/RoleNotices.h"
#include "Tools/GameServer/RoleQuests.h"
#include "Tools/GameServer/RoleRefine.h"
#include "Tools/GameServer/RoleRewards.h"
#include "Tools/GameServer/RoleTimedTask.h"
#include "Tools/GameServer/RoleTraining.h"
#include "Tools/GameServer/RoleUnion.h"
#include "Tools/GameServer/ServerList.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/ShopGoods.h"
#include "Tools/GameServer/StagedGift.h"
#include "Tools/GameServer/StorageChest.h"
#include "Tools/GameServer/TownEvents.h"
#include "Tools/GameServer/TownPresence.h"
#include "Tools/GameServer/Upgradeables.h"
#include "Tools/GameServer/Workbench.h"
#include "Tools/ServerKit/Printable.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// Counted in bytes, as std::string::size does, so a name in multi-byte characters reaches the
// limit with fewer of them.
constexpr size_t kMaxAccountName = 32;
constexpr char kRouteNameMark = ':';

// The channels whose token comes from the game's own account service.
bool IsAccountServiceChannel(int32_t channel) { return channel == 14 || channel == 15 || channel == 17 || channel == 18; }
// Counted for one account on one server: with two roles there a third is created, with three the
// next is refused.
constexpr size_t kRolesPerServer = 3;
// The design's three classes (warrior, mage, archer); the monk is a test figure no player may take.
constexpr int32_t kRoleClasses = 3;
// A new role's first kit in its main bag: a leather vest to wear, mana potions to drink and plain
// stones to sell.
constexpr struct
{
    int32_t item;
    int32_t count;
} kFirstKit[] = {{1007, 1}, {5003, 3}, {8002, 2}};
// A new role's welcome parcel, waiting in the storage's reward chest: iron ore, a wolf pelt and an
// iron sword.
constexpr int32_t kWelcomeParcel[] = {6001, 6002, 1001};

} // namespace

// Each Answer ties a request number to its body type, what the session must have reached, and the
// handler. The handlers cast the body with static_cast, which checks nothing at run time, so the
// type named here and the one in the handler must change together. Handlers registered with
// nullptr read no body. The trailing lists name the fields that carry the password and the tokens:
// 2 and 3 of the account sign-in, 2 of the game sign-in.
WorldSignIn::WorldSignIn(WorldContext& context)
    : WorldFamily(context), m_SignInLimits(m_Settings.signInLimits)
{
    Offer<SignIns>(*this);
    Answer(10103, nullptr, Needs::kNothing, &WorldSignIn::OnGateway);
    Answer(10102, "SocketStruct011", Needs::kNothing, &WorldSignIn::OnAccountSignIn, {2, 3});
    Answer(10104, "SocketStruct013", Needs::kNothing, &WorldSignIn::OnGameSignIn, {2});
    Answer(10105, "SocketStruct021", Needs::kAccount, &WorldSignIn::OnCreateRole);
    Answer(10106, "SocketStruct083", Needs::kAccount, &WorldSignIn::OnDeleteRole);
    Answer(10109, "SocketStruct083", Needs::kAccount, &WorldSignIn::OnEnterGame);
    Answer(10110, "SocketStruct083", Needs::kNothing, &WorldSignIn::OnClockSync);
    Answer(10117, "SocketStruct091", Needs::kAccount, &WorldSignIn::OnRandomName);
    Answer(10119, "SocketStruct012", Needs::kAccount, &WorldSignIn::OnServerList);
    Answer(10118, nullptr, Needs::kNothing, &WorldSignIn::OnHeartbeat);
    Answer(10000, "SocketStruct006", Needs::kAccount, &WorldSignIn::OnDeveloperCommand);
    // The device model the client reports after the sign-in: noted in the transcript only.
    Answer(30000, "SocketStruct091", Needs::kNothing, [](Request&) {});
}

WorldSignIn::~WorldSignIn() = default;

void WorldSignIn::OnGateway(Request& r) { Use<SignIns>().SendGateway(r.session); }

void WorldSignIn::SendGateway(Session& to)
{
    SocketStruct090 address;
    address.set_field1("127.0.0.1|127.0.0.1:" + std::to_string(m_Settings.port));
    m_Replies.Send(to, 10103, address);
}

void WorldSignIn::OnAccountSignIn(Request& r)
{
    const auto& body = static_cast<const SocketStruct011&>(*r.body);
    const std::string& name = body.field1();
    const std::string& password = body.field2();
    // An empty name with field 3 filled selects a token route, and the channel number decides
    // which one. As soon as a name is given, the request is a password sign-in and field 3 is not
    // looked at.
    if (name.empty() && !body.field3().empty())
    {
        if (IsAccountServiceChannel(body.field7()))
            OnServiceSignIn(r);
        else
            OnChannelSignIn(r);
        return;
    }
    if (name.empty() || name.size() > kMaxAccountName || password.empty())
    {
        Refuse(r.session, kCodeWrongPassword, "an empty or overlong account name or password");
        return;
    }
    PendingSignIn pending;
    // The id is kept rather than a pointer: a session can go away before the sign-in is finished,
    // and WorldSessions::Find answers a stale id with nullptr.
    pending.session = r.session.Id();
    pending.name = name;
    // An unknown name is no error here: it marks the sign-in as one that creates the account. A
    // known name has its record loaded into pending.account, which the checks below read.
    pending.create = !m_Store.FindAccount(name, pending.account);
    // The token routes' accounts are named "service:<name>" and "channel <n>:<user>": the form makes
    // no name with the colon, and signs in to no token route's account.
    if (pending.create && name.find(kRouteNameMark) != std::string::npos)
    {
        Refuse(r.session, kCodeWrongPassword, "a new account name with a colon, which the token routes keep");
        return;
    }
    if (pending.create)
        pending.account.name = name;
    else if (pending.account.banned)
    {
        Refuse(r.session, kCodeAccountLocked, "the account " + name + " is locked");
        return;
    }
    else if (pending.account.tokenRoute)
    {
        Refuse(r.session, kCodeWrongPassword, "a password for the token route's account " + name);
        return;
    }
    StartPasswordSignIn(r.session, std::move(pending), password);
}

// Refuses the session itself when a limit is reached, so callers just return on false. The session
// asking is left out of both counts. With connectionsPerAccount at 3, two others on the account
// let it in and three do not.
bool WorldSignIn::MayHoldSignIn(Session& session, int64_t account)
{
    size_t signedIn = 0;
    int32_t ofAccount = 0;
    for (Session* other : m_Sessions.Where([&session](const Session& s) { return &s != &session && s.SignedIn(); }))
    {
        ++signedIn;
        // The comparison adds 1 or 0.
        ofAccount += other->accountId == account;
    }
    if (ofAccount >= m_Settings.connectionsPerAccount)
        m_Replies.Refuse(session, kCodeTryLater, "a sign-in to the account " + std::to_string(account) + ", which has " +
                                                     std::to_string(ofAccount) + " connections already");
    else if (!session.SignedIn() && m_Settings.signedInConnections > 0 && signedIn >= m_Settings.signedInConnections)
        m_Replies.Refuse(session, kCodeTryLater, "a sign-in while " + std::to_string(signedIn) + " connections are signed in, all there is room for");
    else
        return true;
    return false;
}

// The last step of an account sign-in, run inside the caller's transaction. It commits that
// transaction itself on success; on a refusal it returns without committing, so whatever the
// caller wrote in it is not committed either.
void WorldSignIn::GrantSignIn(Session& session, const AccountRecord& account, Transaction& transaction)
{
    const std::string& name = account.name;
    if (!MayHoldSignIn(session, account.id))
        return;
    std::string token = NewToken();
    int64_t now = NowSeconds();
    // Expired tokens are cleared whenever a new one is stored, which keeps the table from growing
    // with old sign-ins. With tokenSeconds at 3600, a token granted at second 1000 is stored with
    // 4600 as its end. The commit comes last in the chain, so it is reached only when each step
    // before it succeeded.
    if (token.empty() || !m_Store.DropExpiredTokens(now) || !m_Store.StoreToken(account.id, token, now + m_Settings.tokenSeconds) ||
        !transaction.Commit())
    {
        m_Replies.Refuse(session, kCodeNotAvailable, "no sign-in token for the account " + name);
        return;
    }
    // Set only after the commit, so a session never counts as signed in with a token that was not
    // stored.
    session.accountId = account.id;
    SocketStruct285 reply;
    reply.set_field1(account.id);
    reply.set_field2(token);
    FillServers(account.id, *reply.mutable_field3());
    reply.set_field4(account.name);
    m_Replies.Send(session, 10102, reply);
    SendGateway(session);
    SocketStruct084 time;
    time.set_field1(NowMs());
    m_Replies.Send(session, 10105, time);
}

void WorldSignIn::OnGameSignIn(Request& r)
{
    const auto& body = static_cast<const SocketStruct013&>(*r.body);
    // The token is checked together with the account id the client names, and only then is that id
    // taken over into the session below.
    if (!m_Store.TokenValid(body.field1(), body.field2(), NowSeconds()))
    {
        Refuse(r.session, kCodeSessionExpired, "an unknown or expired token for the account " + std::to_string(body.field1()));
        return;
    }
    // No chosen server (0) goes to the recommended one.
    const ListedServer* server = body.field3() == 0 ? &RecommendedServer() : FindListedServer(body.field3());
    if (server == nullptr)
    {
        Refuse(r.session, kCodeNotAvailable, "no server " + std::to_string(body.field3()));
        return;
    }
    // Only a closed server stops the sign-in. A full one lets the account through to the roles it
    // already has there; OnCreateRole is where new ones are turned away.
    if (server->state == ServerState::kClosed)
    {
        Refuse(r.session, kCodeServerClosed, std::string("the server ") + server->name + " is closed for maintenance");
        return;
    }
    // Checked again although GrantSignIn did so, because this request needs no earlier sign-in on
    // its connection: the token may be redeemed on a new one, which then counts as one more.
    if (!Use<SignIns>().MayHoldSignIn(r.session, body.field1()))
        return;
    r.session.accountId = body.field1();
    r.session.server = server->id;
    SocketStruct215 list;
    for (const RoleRecord& role : m_Store.Roles(r.session.accountId, r.session.server))
        Use<SignIns>().FillRole(role, *list.add_field1());
    Send(r.session, 10104, list);
}

void WorldSignIn::OnCreateRole(Request& r)
{
    const auto& body = static_cast<const SocketStruct021&>(*r.body);
    // An account sign-in sets no server, so a client that creates a role without the game sign-in
    // gets the recommended one. The choice stays in the session even if the request is refused
    // further down.
    if (r.session.server == 0)
        r.session.server = RecommendedServer().id;
    const ListedServer* server = FindListedServer(r.session.server);
    if (server != nullptr && server->state == ServerState::kFull)
    {
        Refuse(r.session, kCodeServerFull, std::string("the server ") + server->name + " is full and takes no new roles");
        return;
    }
    // The result is 0 for an acceptable name and otherwise the very code to send, so it serves as
    // both test and answer.
    if (int32_t refusal = RoleNameRefusal(body.field1()))
    {
        Refuse(r.session, refusal, "the role name breaks the name rules");
        return;
    }
    // Classes are numbered from 0, so 0, 1 and 2 pass and 3 is refused.
    if (body.field2() < 0 || body.field2() >= kRoleClasses)
    {
        Refuse(r.session, kCodeNotAvailable, "no class " + std::to_string(body.field2()));
        return;
    }
    // Opened before the name and the role count are looked up, so that both checks and the writes
    // that rely on them belong to one transaction.
    Transaction transaction(m_Db);
    RoleRecord existing;
    if (m_Store.FindRoleByName(r.session.server, body.field1(), existing))
    {
        Refuse(r.session, kCodeNameTaken, "the role name " + body.field1() + " is taken");
        return;
    }
    if (m_Store.Roles(r.session.accountId, r.session.server).size() >= kRolesPerServer)
    {
        Refuse(r.session, kCodeNotAvailable, "the account has its roles on this server already");
        return;
    }
    RoleRecord role;
    role.account = r.session.accountId;
    role.server = r.session.server;
    role.name = body.field1();
    role.roleClass = body.field2();
    role.level = m_Settings.startLevel;
    role.gold = m_Settings.startGold;
    role.diamonds = m_Settings.startDiamonds;
    // The role is stored first because the kit, the parcel and the quests are all filed under
    // role.id.
    bool stored = m_Store.CreateRole(role, NowSeconds());
    std::vector<ItemChange> kit;
    // Once a step fails, stored stays false and the && skips the remaining writes. The changes
    // gathered in kit are not sent: the role is not playing yet, and its items reach the client
    // with the snapshot on entry.
    for (const auto& entry : kFirstKit)
        stored = stored && Use<RoleBag>().GiveItems(role.id, entry.item, entry.count, kit);
    for (int32_t item : kWelcomeParcel)
        stored = stored && m_Store.AddStorageReward(role.id, item);
    // The quests and the commit are tried only if everything before them was stored, so a role is
    // never committed without its kit, parcel or first quests.
    if (!stored || !Use<RoleQuests>().GiveFirstQuests(role) || !transaction.Commit())
    {
        Refuse(r.session, kCodeNotAvailable, "the role cannot be stored");
        return;
    }
    SocketStruct093 record;
    Use<SignIns>().FillRole(role, record);
    Send(r.session, 10107, record);
}

void WorldSignIn::OnDeleteRole(Request& r)
{
    int64_t id = static_cast<const SocketStruct083&>(*r.body).field1();
    RoleRecord role;
    Transaction transaction(m_Db);
    // A missing role and one of another account get the same answer. Since the id comes from the
    // client, this ownership test must stay ahead of any change.
    if (!m_Store.LoadRole(id, role) || role.account != r.session.accountId)
    {
        Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(id) + " is not the account's");
        return;
    }
    if (r.session.roleId == id)
    {
        Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(id) + " is playing");
        return;
    }
    UnionSuccession succession;
    // The role leaves its union before its record is deleted, and both are committed together.
    // What the departure changed is kept in succession, because it may be told only once the
    // commit has succeeded.
    if (!Use<RoleUnion>().LeaveUnionForGood(id, succession) || !m_Store.DeleteRole(id) || !transaction.Commit())
    {
        Refuse(r.session, kCodeNotAvailable, "the role cannot be deleted");
        return;
    }
    SocketStruct084 reply;
    reply.set_field1(id);
    Send(r.session, 10108, reply);
    Use<RoleUnion>().TellSuccession(id, succession);
}

void WorldSignIn::OnEnterGame(Request& r)
{
    int64_t id = static_cast<const SocketStruct083&>(*r.body).field1();
    RoleRecord role;
    if (!m_Store.LoadRole(id, role) || role.account != r.session.accountId)
    {
        Refuse(r.session, kCodeNotAvailable, "the role " + std::to_string(id) + " is not the account's");
        return;
    }
    // Where returns a finished list, so clearing roleId inside the loop does not disturb the
    // search. The session asking is excluded; its own earlier play is ended further down.
    for (Session* other : m_Sessions.Where([&](const Session& s) { return s.roleId == id && &s != &r.session; }))
    {
        // The role plays in one place only: the older connection is signed out.
        Refuse(*other, kCodeSignedInElsewhere, "the role entered the game on another connection");
        // These three calls are given nothing but the session, so they must run while its roleId
        // still names the role that is leaving. Only then is the id cleared.
        Use<TownPresence>().Leave(*other);
        Use<CopyBattles>().LeaveBattles(*other);
        Use<RoleRewards>().CountOnlineTime(*other);
        other->roleId = 0;
        // The connection closes after its queue is sent, so the client still receives the reason
        // queued above.
        other->CloseAfterQueued();
    }
    // The same farewell for this connection, which may be playing already, either another role or
    // this one. It comes before the session's fields are overwritten, and the online time is
    // counted before enteredAt starts anew.
    Use<TownPresence>().Leave(r.session);
    Use<CopyBattles>().LeaveBattles(r.session);
    Use<RoleRewards>().CountOnlineTime(r.session);
    int64_t previous = r.session.roleId;
    r.session.roleId = 0;
    // Friends of the former role are told once roleId is cleared. Entering the same role again
    // skips this, as it would announce a departure that is no departure.
    if (previous != 0 && previous != id)
        Use<TownPresence>().TellFriends(previous, nullptr);
    // Taken from the role, not from the earlier sign-in: the role may live on another server than
    // the one the session had chosen, and shop stock and scene mates go by this value.
    r.session.server = role.server;
    r.session.roleId = role.id;
    r.session.roleName = role.name;
    r.session.roleClass = role.roleClass;
    r.session.roleLevel = role.level;
    r.session.enteredAt = NowSeconds();
    r.session.scene = 0;
    SocketStruct207 reply;
    // The session must be filled in by now, since the senders below get the role's id from it. The
    // snapshot goes out ahead of the records that add to it.
    BuildSnapshot(role, *reply.mutable_field1());
    // The client's loading bar starts again for the world the role enters.
    Send(r.session, 10124, SocketStruct092());
    Send(r.session, 10110, reply);
    Use<RoleBagCells>().SendBagCells(r.session, role.id);
    SendEntryRecords(r.session);
    Use<RoleAttributes>().SendAttributes(r.session, role);
    Use<RoleRefine>().SendRefineStock(r.session);
    Use<TownPresence>().TellFriends(role.id, &r.session);
    Use<RoleUnion>().SendUnionInfo(r.session, false);
    Use<RoleNotices>().DeliverNotices(r.session);
    Use<ShopGoods>().SendShopGoods(r.session);
    Use<DiscountSaleGoods>().SendDiscountSale(r.session);
    Use<RoleTraining>().SendTraining(r.session);
    Use<TownEvents>().SendEvents(r.session, role);
    Use<Upgradeables>().SendUpgrades(r.session);
}

// The number the client sent is returned unchanged next to the server's time in milliseconds.
void WorldSignIn::OnClockSync(Request& r)
{
    SocketStruct054 reply;
    reply.set_field1(NowMs());
    reply.set_field2(static_cast<const SocketStruct083&>(*r.body).field1());
    Send(r.session, 10111, reply);
}

void WorldSignIn::OnHeartbeat(Request& r) { Send(r.session, 10118, SocketStruct092()); }

void WorldSignIn::OnRandomName(Request& r)
{
    int32_t kind = static_cast<const SocketStruct091&>(*r.body).field1();
    std::string seed;
    RandomBytes(4, seed);
    uint32_t value = 0;
    // Packs the bytes with the first one highest: 1, 2, 3, 4 give 0x01020304. The cast to unsigned
    // char matters where char is signed, as a byte of 0x80 or more would otherwise widen to a
    // negative number and set all the higher bits.
    for (char c : seed)
        value = (value << 8) | static_cast<unsigned char>(c);
    SocketStruct263 reply;
    reply.set_field1(m_Tables.RandomName(kind, value));
    Send(r.session, 10123, reply);
}

// The developer console's commands: this server runs none. The empty answer tells the console the
// command arrived; the transcript notes the word.
void WorldSignIn::OnDeveloperCommand(Request& r)
{
    LogString("game server: the developer command \"" + serverkit::Printable(static_cast<const SocketStruct006&>(*r.body).field1()) +
              "\" is not served");
    Send(r.session, 10000, SocketStruct092());
}

// The sign-in notice comes before the list it belongs to.
void WorldSignIn::OnServerList(Request& r)
{
    SocketStruct090 notice;
    notice.set_field1(kSignInNotice);
    Send(r.session, 10119, notice);
    SocketStruct286 reply;
    Use<SignIns>().FillServers(r.session.accountId, *reply.mutable_field1());
    Send(r.session, 10126, reply);
}

void WorldSignIn::FillServers(int64_t account, google::protobuf::RepeatedPtrField<StructServerGroup>& out)
{
    StructServerGroup* group = nullptr;
    for (const ListedServer& listed : ListedServers())
    {
        // A new group starts whenever the group number differs from the previous server's, so the
        // list has to keep a group's servers together. Groups 1, 1, 2 give two entries; 1, 2, 1
        // would give three, with group 1 twice.
        if (group == nullptr || group->field1() != listed.group)
        {
            group = out.Add();
            group->set_field1(listed.group);
        }
        StructServerInfo* server = group->add_field2();
        server->set_field1(listed.id);
        server->set_field2(listed.name);
        server->set_field3("127.0.0.1:" + std::to_string(m_Settings.port));
        server->set_field4(static_cast<int32_t>(listed.state));
        // The number of roles the account has on that server, read from the store once for each
        // listed server.
        server->set_field5(static_cast<int32_t>(m_Store.Roles(account, listed.id).size()));
        server->set_field6(std::to_string(listed.id));
        server->set_field7(listed.recommended ? 1 : 0);
    }
}

void WorldSignIn::FillRole(const RoleRecord& role, SocketStruct093& out)
{
    out.set_field1(role.id);
    out.set_field2(role.name);
    out.set_field3(role.level);
    out.set_field4(role.roleClass);
    // The appearances of the worn armour and weapon (none without them) and the worn costume, so
    // that every client dresses the role's figure as its own client does.
    for (const ItemRecord& item : m_Store.Items(role.id))
    {
        const ItemRule* rule = m_Tables.Item(item.item);
        // Items outside the equipped bag, and items the tables have no rule for, add nothing to
        // the figure.
        if (BagOf(item.position) != kEquippedBag || !rule)
            continue;
        switch (SlotOf(item.position))
        {
        case kArmourSlot: out.set_field6(rule->modelId); break;
        case kWeaponSlot: out.set_field7(rule->modelId); break;
        // The costume is sent as its item id, unlike armour and weapon, which are sent as model
        // ids.
        case kCostumeSlot: out.set_field13(item.item); break;
        default: break;
        }
    }
}

void WorldSignIn::FillItem(const ItemRecord& item, SocketStruct185& out)
{
    out.set_field1(item.id);
    out.set_field2(item.position);
    SocketStruct094* entry = out.mutable_field3();
    entry->set_field1(item.item);
    entry->set_field2(item.count);
    entry->set_field3(Use<Workbench>().ItemExtra(item));
    entry->set_field4(0);
    Use<RoleRefine>().FillRefineSlots(item.id, *entry);
}

// Fills the whole state a client needs on entry, partly from the role record passed in and partly
// from the store by role.id. The record is not reloaded, so a caller that has changed the role
// must pass the current one.
void WorldSignIn::BuildSnapshot(const RoleRecord& role, SocketStruct204& out)
{
    Use<RoleAttributes>().FillAttributes(role, *out.mutable_field1());
    SocketStruct102* player = out.mutable_field2();
    player->set_field1(role.id);
    player->set_field2(role.name);
    player->set_field3(role.level);
    player->set_field4(role.experience);
    player->set_field5(role.roleClass);
    // The player number the gear window shows: the role's own number in the world.
    player->set_field7(static_cast<int32_t>(role.id));
    player->set_field10(kOtherBagSize);
    player->set_field11(Use<RoleBagCells>().BagCells(role.id, kStorageBag));
    player->set_field12(role.gold);
    player->set_field14(role.diamonds);
    player->set_field23(Use<RoleBagCells>().BagCells(role.id, kGemBag));
    player->set_field24(kOtherBagSize);
    player->set_field25(kMainBagSize);
    player->set_field30(role.honour);
    // The role's level and its experience are turned into one running total, while field 4 above
    // carries the experience as it is stored.
    player->set_field40(static_cast<int32_t>(m_Tables.TotalExperience(role.level, role.experience)));
    player->set_field41(Use<RoleRewards>().AchievementPoints(role.id));
    // The skills of the role's class, at level 1, in the order of its figure's list (the skill
    // buttons' order).
    for (int32_t skill : m_Tables.Battles().Blows(role.roleClass).skillIds)
    {
        StructKeyValue* entry = player->add_field42();
        entry->set_field1(skill);
        entry->set_field2(1);
    }
    SocketStruct150* back = player->mutable_field34();
    back->set_field2(role.scene);
    for (const ItemRecord& item : m_Store.Items(role.id))
        Use<SignIns>().FillItem(item, *out.mutable_field3()->add_field1());
    out.mutable_field4()->set_field1("");
    Use<StorageChest>().FillStorageChest(role.id, *out.mutable_field7());
    Use<RoleQuests>().FillQuestStates(role, *out.mutable_field8()->mutable_field1());
    // Asking protobuf for the mutable sub-message makes it present even if no counter follows, so
    // the client gets an empty list rather than a missing one. Lifetime counters are left out of
    // it.
    out.mutable_field9();
    for (const QuestCounter& counter : m_Store.QuestCounters(role.id))
        if (!IsLifetimeCounter(counter.key))
            RoleQuests::FillQuestCounter(counter, *out.mutable_field9()->add_field1());
    // As with field 9, the bare mutable calls here and below send these parts as present but
    // empty.
    out.mutable_field13();
    out.mutable_field16();
    out.set_field17(1);
    out.mutable_field19();
    Use<CopyStageEntries>().FillStageRecords(role.id, *out.mutable_field20());
    out.mutable_field21();
    out.set_field22("");
    Use<LevelPanel>().FillLevelPanelUnlocks(role, out);
    Use<CopyBattles>().FillCopyProgress(role, out);
}

// Every sender here works from the session, so to.roleId must be set before the call, as
// OnEnterGame does.
void WorldSignIn::SendEntryRecords(Session& to)
{
    Use<RoleEnergy>().SendEnergy(to);
    Use<RoleEnergy>().SendDayCounts(to);
    Use<RoleChallenges>().SendChallengeCounts(to);
    Use<RoleRewards>().SendAchievementStates(to);
    SendMail(to);
    Use<RoleRewards>().SendLevelRewardBits(to);
    Use<LevelPanel>().SendLevelPanelClaims(to);
    Use<RoleTimedTask>().SendTimedTask(to);
    Use<ResourcePurchases>().SendPurchaseCounts(to);
    Use<RoleQuests>().SendListedDayCount(to, m_Store.Quests(to.roleId));
    RoleRecord role;
    // The gift stage needs the full role record, which this method is not given, so it is loaded
    // here; if that fails, only this last message is left out.
    if (m_Store.LoadRole(to.roleId, role))
        Use<StagedGift>().SendGiftStage(to, role);
}

} // namespace gameserver
