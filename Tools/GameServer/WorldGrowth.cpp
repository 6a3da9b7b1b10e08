/*
 * Runs a board of growth slots for a role: each request loads the role and its board, checks the
 * rules, changes both in memory and hands them to one shared commit. A slot opened by payment goes
 * from idle to holding when stock is placed, to cooling when it is harvested, and back to idle
 * when the time is up or a hurry is paid. Payments touch only the loaded role record, so nothing
 * is spent unless the commit stores it. Day limits and rising prices rest on claims counted for
 * the current day.
 */
#include "Tools/GameServer/WorldGrowth.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/RoleEnergy.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// The actions of request 11007.
constexpr int32_t kActionState = 1, kActionBuyStock = 2, kActionRollPage = 3, kActionBoostPage = 4;
// The changes an answer names (the client's board shows each by one event).
constexpr int32_t kChangeState = 1, kChangeOpened = 2, kChangePlaced = 3, kChangeStockAdded = 4, kChangeCollected = 5,
                  kChangeCleared = 6, kChangePage = 7, kChangeTopPage = 8;
// A slot's status runs idle, holding, cooling and back to idle. While holding, itemKind names what
// was placed; while cooling, kind names what was harvested and sets the length of the wait.
constexpr int32_t kIdle = 1, kHolding = 2, kCooling = 3;
// The day's stock purchases and boosts as claims, and the day counts the client reads them by.
constexpr int32_t kStockPurchaseClaim = 170, kPageBoostClaim = 171;
// These numbers go out in the day counts, while the claim numbers above are what the store keeps;
// AddGrowthCounts pairs the two.
constexpr int32_t kStockPurchaseCount = 19, kPageBoostCount = 20;
// Kind 1 stock beyond this is not sold.
constexpr int32_t kStockFull = 8;
// Offer pages run from 1 to this one. ChangePage derives the range of its draw from it, so the two
// must be changed together.
constexpr int32_t kTopPage = 5;
constexpr int64_t kRollPrice = 200;
// A hurry costs one diamond for every started quarter hour left.
constexpr int64_t kHurrySecondsPerDiamond = 15 * 60;
// The payout factors of a slot's level and of the three harvest options, as the board shows them.
constexpr double kLevelFactors[] = {1.0, 1.2, 1.5};
// Indexed by the option minus one, as the level factors are by the level minus one; both indexes
// must be checked before use.
constexpr double kOptionFactors[] = {1.0, 1.3, 2.0};

// The wait after a harvest: six hours for kind 1, two for kind 2 and three for the rest.
int64_t CooldownMs(int32_t kind)
{
    switch (kind)
    {
    case 1: return 21600000;
    case 2: return 7200000;
    default: return 10800000;
    }
}

// Whole seconds until the cool-down ends, zero or less once it is over. A kind 2 slot harvested 30
// minutes ago gives (7200000 - 1800000) / 1000 = 5400. The division drops the fraction, so a last
// part of a second already counts as finished.
int64_t SecondsLeft(const GrowthSlotState& slot, int64_t nowMs)
{
    return (CooldownMs(slot.kind) - (nowMs - slot.started)) / 1000;
}

// Must hold before a kind is used as an index, since stock and pages are stored at kind minus one.
bool IsKind(int32_t kind) { return kind >= 1 && kind <= GrowthTables::kKinds; }

} // namespace

WorldGrowth::WorldGrowth(WorldContext& context, std::mt19937& draws)
    : WorldFamily(context), m_Draws(draws)
{
    // Lets other families reach AddGrowthCounts through the GrowthCounts interface.
    Offer<GrowthCounts>(*this);
    // The handlers cast the request body without a check, so the type named in each of these lines
    // has to match the cast in its handler.
    Answer(11007, "SocketStruct016", Needs::kRole, &WorldGrowth::OnAction);
    Answer(10101, "SocketStruct091", Needs::kRole, &WorldGrowth::OnOpenSlot);
    Answer(10204, "SocketStruct016", Needs::kRole, &WorldGrowth::OnPlace);
    Answer(10216, "SocketStruct016", Needs::kRole, &WorldGrowth::OnCollect);
    Answer(11106, "SocketStruct091", Needs::kRole, &WorldGrowth::OnHurry);
}

// Adds one entry for each daily counter, holding how often the role has made that claim today. A
// new day starts again from zero because the claims are asked for by date.
void WorldGrowth::AddGrowthCounts(int64_t roleId, SocketStruct130& counts)
{
    const std::pair<int32_t, int32_t> kinds[] = {{kStockPurchaseCount, kStockPurchaseClaim}, {kPageBoostCount, kPageBoostClaim}};
    for (const auto& [count, claim] : kinds)
    {
        SocketStruct103* entry = counts.add_field3();
        entry->set_field1(count);
        entry->set_field2(static_cast<int32_t>(m_Store.Claims(roleId, claim, 0, Today())));
    }
}

// Ends finished cool-downs on reading, so no timer is needed. The change lives in memory until a
// Commit stores it; if the request is refused, the next Load simply comes to the same result.
bool WorldGrowth::Load(Request& r, RoleRecord& role, GrowthBoardState& board)
{
    if (!LoadPlayingRole(r, role))
        return false;
    if (!m_Store.LoadGrowthBoard(role.id, board))
    {
        Refuse(r.session, kCodeNotAvailable, "the growth board cannot be read");
        return false;
    }
    int64_t now = NowMs();
    for (GrowthSlotState& slot : board.slots)
        if (slot.status == kCooling && SecondsLeft(slot, now) <= 0)
            slot = GrowthSlotState{slot.level, kIdle, 0, 0, 0};
    return true;
}

// The index is checked before anything is read. The pointer leads into the caller's board, so
// changes made through it are part of what Commit saves, and it must not outlive that board.
GrowthSlotState* WorldGrowth::LoadSlot(Request& r, int32_t index, RoleRecord& role, GrowthBoardState& board)
{
    if (index < 0 || index >= GrowthTables::kSlots)
    {
        Refuse(r.session, kCodeNotAvailable, "no growth slot " + std::to_string(index));
        return nullptr;
    }
    return Load(r, role, board) ? &board.slots[index] : nullptr;
}

// Takes before as the role was ahead of any payment, since the difference to role decides which
// value messages are sent. Handlers that change no role value pass the same record twice.
void WorldGrowth::Commit(Request& r, const RoleRecord& before, const RoleRecord& role, const GrowthBoardState& board,
                         int32_t claim, int32_t change, int32_t first, int32_t kind, int32_t value)
{
    Transaction transaction(m_Db);
    // The steps run in order and stop at the first failure, so role, board and claim are stored
    // together or the request is refused. Nothing reaches the client before the commit has
    // succeeded.
    if (!m_Store.SaveRole(role) || !m_Store.SaveGrowthBoard(role.id, board) ||
        (claim != 0 && !m_Store.AddClaim(role.id, claim, 0, Today())) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the growth board cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    // Sent after the commit so that the counts include the claim just made.
    if (claim != 0)
        Use<RoleEnergy>().SendDayCounts(r.session);
    S2CStructGrowthBoard answer;
    answer.set_field1(change);
    answer.set_field2(first);
    answer.set_field3(kind);
    answer.set_field4(value);
    for (int32_t stock : board.stock)
        answer.add_field5(stock);
    for (const GrowthSlotState& slot : board.slots)
    {
        StructGrowthSlot* entry = answer.add_field6();
        entry->set_field1(slot.status);
        entry->set_field2(slot.level);
        entry->set_field3(slot.itemKind);
        entry->set_field4(slot.started);
        entry->set_field5(slot.kind);
    }
    answer.set_field7(board.pages[0]);
    answer.set_field8(board.pages[1]);
    Send(r.session, 10101, answer);
}

// Takes the price from the record in memory only. Callers copy the role first, for Commit's
// before, and store the result through Commit.
bool WorldGrowth::Pay(Request& r, RoleRecord& role, int64_t price, const std::string& what)
{
    if (role.diamonds < price)
    {
        Refuse(r.session, kCodeShortDiamonds,
               what + " costs " + std::to_string(price) + " diamonds, the role has " + std::to_string(role.diamonds));
        return false;
    }
    role.diamonds -= price;
    return true;
}

void WorldGrowth::OnAction(Request& r)
{
    const auto& body = static_cast<const SocketStruct016&>(*r.body);
    switch (body.field1())
    {
    case kActionState: return SendState(r);
    case kActionBuyStock: return BuyStock(r);
    case kActionRollPage: return ChangePage(r, body.field2(), false);
    case kActionBoostPage: return ChangePage(r, body.field2(), true);
    default: return Refuse(r.session, kCodeNotAvailable, "no growth action " + std::to_string(body.field1()));
    }
}

// Goes through Commit although the request changes nothing itself, so cool-downs that Load found
// finished are stored as idle too.
void WorldGrowth::SendState(Request& r)
{
    RoleRecord role;
    GrowthBoardState board;
    if (Load(r, role, board))
        Commit(r, role, role, board, 0, kChangeState);
}

void WorldGrowth::BuyStock(Request& r)
{
    RoleRecord role;
    GrowthBoardState board;
    if (!Load(r, role, board))
        return;
    if (board.stock[0] >= kStockFull)
        return Refuse(r.session, kCodeGrowthStockFull, "the stock of kind 1 is full");
    // Claims made today set both the limit and the price: the first purchase costs (0 + 1) * 2 = 2
    // diamonds, the second 4, the third 6.
    int64_t bought = m_Store.Claims(role.id, kStockPurchaseClaim, 0, Today());
    if (bought >= m_Tables.Growth().PurchaseLimit())
        return Refuse(r.session, kCodeGrowthLimit, "the stock purchases of the day are used up");
    RoleRecord before = role;
    if (!Pay(r, role, (bought + 1) * 2, "the stock item"))
        return;
    ++board.stock[0];
    Commit(r, before, role, board, kStockPurchaseClaim, kChangeStockAdded);
}

// Serves both ways of changing a page: the boost goes straight to the top page at a price that
// rises through the day, the roll has a fixed price and draws a page.
void WorldGrowth::ChangePage(Request& r, int32_t mode, bool top)
{
    if (mode != 1 && mode != 2)
        return Refuse(r.session, kCodeNotAvailable, "the kind " + std::to_string(mode) + " has no offer pages");
    RoleRecord role;
    GrowthBoardState board;
    if (!Load(r, role, board))
        return;
    RoleRecord before = role;
    // A reference into the board, so assigning to it changes what Commit stores.
    int32_t& page = board.pages[mode - 1];
    if (top)
    {
        // Read before Commit adds the new claim: with two boosts made today the next costs (2 + 1)
        // * 2 = 6 diamonds.
        int64_t boosts = m_Store.Claims(role.id, kPageBoostClaim, 0, Today());
        if (!Pay(r, role, (boosts + 1) * 2, "the boost"))
            return;
        page = kTopPage;
        return Commit(r, before, role, board, kPageBoostClaim, kChangeTopPage);
    }
    if (!Pay(r, role, kRollPrice, "the roll"))
        return;
    // A roll lands on one of the pages below the top, never the one shown.
    int32_t rolled = std::uniform_int_distribution<int32_t>(1, kTopPage - 2)(m_Draws);
    // The draw gives 1 to 3, and results from the shown page upwards move up by one to skip it. On
    // page 2, draws 1, 2 and 3 become pages 1, 3 and 4, each equally likely.
    page = rolled >= page ? rolled + 1 : rolled;
    Commit(r, before, role, board, 0, kChangePage, page);
}

// Only one slot can be raised at a time. With levels 1, 1, 0, 0 and so on, slot 0 is refused
// because slot 2 is lower, slot 3 because slot 2 comes before it at the same level, and slot 2
// goes through.
void WorldGrowth::OnOpenSlot(Request& r)
{
    int32_t index = static_cast<const SocketStruct091&>(*r.body).field1();
    RoleRecord role;
    GrowthBoardState board;
    GrowthSlotState* found = LoadSlot(r, index, role, board);
    if (!found)
        return;
    GrowthSlotState& slot = *found;
    if (slot.level >= GrowthTables::kTopLevel)
        return Refuse(r.session, kCodeNotAvailable, "the growth slot " + std::to_string(index) + " is at the top level");
    // Slots open, then rise, in board order: the slot must be the first of the lowest level.
    for (int32_t other = 0; other < GrowthTables::kSlots; ++other)
        if (board.slots[other].level < slot.level || (other < index && board.slots[other].level == slot.level))
            return Refuse(r.session, kCodeGrowthLocked, "the growth slot " + std::to_string(other) + " comes first");
    // An opened slot must be idle to rise; one at level 0 passes whatever its status holds.
    if (slot.level > 0 && slot.status != kIdle)
        return Refuse(r.session, kCodeGrowthBusy, "the growth slot " + std::to_string(index) + " is not idle");
    RoleRecord before = role;
    // The price table counts slots from 1 and takes the level to be reached: index 3 at level 1
    // asks for SlotPrice(4, 2).
    if (!Pay(r, role, m_Tables.Growth().SlotPrice(index + 1, slot.level + 1), "the slot"))
        return;
    ++slot.level;
    Commit(r, before, role, board, 0, kChangeOpened, index);
}

// The body carries the kind first and the slot second. The kind is checked before it indexes the
// stock, and the stock is reduced only after all checks have passed.
void WorldGrowth::OnPlace(Request& r)
{
    const auto& body = static_cast<const SocketStruct016&>(*r.body);
    int32_t kind = body.field1(), index = body.field2();
    if (!IsKind(kind))
        return Refuse(r.session, kCodeNotAvailable, "no growth kind " + std::to_string(kind));
    RoleRecord role;
    GrowthBoardState board;
    GrowthSlotState* found = LoadSlot(r, index, role, board);
    if (!found)
        return;
    GrowthSlotState& slot = *found;
    if (slot.level == 0)
        return Refuse(r.session, kCodeGrowthLocked, "the growth slot " + std::to_string(index) + " is locked");
    if (slot.status != kIdle)
        return Refuse(r.session, kCodeGrowthBusy, "the growth slot " + std::to_string(index) + " is not idle");
    if (board.stock[kind - 1] <= 0)
        return Refuse(r.session, kCodeGrowthNoStock, "no stock of kind " + std::to_string(kind));
    --board.stock[kind - 1];
    slot.status = kHolding;
    slot.itemKind = kind;
    // Placing turns the kind's offer back to its first page, as the kind panel does.
    if (kind <= 2)
        board.pages[kind - 1] = 1;
    Commit(r, role, role, board, 0, kChangePlaced, index, kind);
}

void WorldGrowth::OnCollect(Request& r)
{
    const auto& body = static_cast<const SocketStruct016&>(*r.body);
    int32_t index = body.field1(), choice = body.field2();
    if (choice < 1 || choice > 3)
        return Refuse(r.session, kCodeNotAvailable, "no harvest option " + std::to_string(choice));
    RoleRecord role;
    GrowthBoardState board;
    GrowthSlotState* found = LoadSlot(r, index, role, board);
    if (!found)
        return;
    GrowthSlotState& slot = *found;
    if (slot.status != kHolding)
        return Refuse(r.session, kCodeGrowthBusy, "the growth slot " + std::to_string(index) + " holds nothing to harvest");
    // A negative result means there is no reward for this kind at the role's level; the request is
    // refused before the slot changes, so the placed item stays.
    int32_t first = m_Tables.Growth().FirstReward(slot.itemKind, role.level);
    if (first < 0)
        return Refuse(r.session, kCodeNotAvailable,
                      "no harvest of kind " + std::to_string(slot.itemKind) + " at level " + std::to_string(role.level));
    // The fraction is dropped: a base of 75 at level 3 with option 1 gives 75 * 1.5 * 1.0 = 112.5,
    // paid as 112. The level index is valid because OnPlace fills only slots above level 0.
    int32_t amount = static_cast<int32_t>(first * kLevelFactors[slot.level - 1] * kOptionFactors[choice - 1]);
    RoleRecord before = role;
    // Copied out because the slot is overwritten below, while the payout, the cool-down and the
    // answer still need the kind.
    int32_t kind = slot.itemKind;
    if (kind == 1)
        role.gold += amount;
    else if (kind == 2)
        role.diamonds += amount;
    else
        board.spirit += amount;
    // Keeps the level, empties the slot and starts the wait now; the kind is kept because
    // CooldownMs depends on it.
    slot = GrowthSlotState{slot.level, kCooling, 0, NowMs(), kind};
    Commit(r, before, role, board, 0, kChangeCollected, index, kind, amount);
}

void WorldGrowth::OnHurry(Request& r)
{
    int32_t index = static_cast<const SocketStruct091&>(*r.body).field1();
    RoleRecord role;
    GrowthBoardState board;
    GrowthSlotState* found = LoadSlot(r, index, role, board);
    if (!found)
        return;
    GrowthSlotState& slot = *found;
    if (slot.status != kCooling)
        return Refuse(r.session, kCodeGrowthBusy, "the growth slot " + std::to_string(index) + " is not cooling down");
    // Load has already turned finished slots idle, so a slot that gets here had time left a moment
    // ago; if that has run out since, the price comes to zero.
    int64_t left = SecondsLeft(slot, NowMs());
    RoleRecord before = role;
    // Rounds up to started quarter hours: 5400 seconds cost (5400 + 899) / 900 = 6 diamonds, 5401
    // seconds cost 7.
    if (!Pay(r, role, (left + kHurrySecondsPerDiamond - 1) / kHurrySecondsPerDiamond, "the hurry"))
        return;
    slot = GrowthSlotState{slot.level, kIdle, 0, 0, 0};
    Commit(r, before, role, board, 0, kChangeCleared, index);
}

} // namespace gameserver
