/*
 * Handles five requests on the refine stones set in a role's equipment: set, take out, reroll,
 * lock a line and keep a reroll. Each handler opens a transaction, finds the item and slot, checks
 * the request, changes a copy of the slot and saves it, and sends the new state only after the
 * commit. A reroll writes waiting values into the lines, and a later keep request turns them into
 * the kept ones, so the two requests share state through the stored slot alone. Bag changes go
 * through RoleBag, in the same transaction as the slot.
 */
#include "Tools/GameServer/WorldRefine.h"

#include <algorithm>

#include "Tools/GameServer/BagLayout.h"
#include "Tools/GameServer/CopyBattles.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/SignIns.h"
#include "Tools/GameServer/TableLookup.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kRefineSlots = 6;
constexpr int32_t kRefineLines = 3;
constexpr int32_t kStoneType = 200;
constexpr int32_t kRefineMaterial = 8003;
constexpr int32_t kFreeRerolls = 3;
// Today's rerolls; the claimed level rewards hold counter 14.
constexpr int32_t kRerollCounter = 15;
// The states are stored with the slot, sent to the client and received from it in lock requests,
// so the numbers cannot be changed on this side alone.
constexpr int32_t kClosed = 0;
constexpr int32_t kOpen = 1;
constexpr int32_t kLocked = 2;

// By the number of locked lines.
struct RerollPrice
{
    int32_t material;
    int64_t diamonds;
    int64_t gold;
};
// The number of entries also bounds the locked count in OnReroll, which refuses a count that has
// no price here.
constexpr RerollPrice kRerollPrices[] = {{1, 10, 10000}, {3, 30, 30000}, {9, 90, 90000}};

int32_t CountLines(const RefineSlot& slot, int32_t state)
{
    return static_cast<int32_t>(
        std::count_if(slot.lines.begin(), slot.lines.end(), [&](const RefineLine& line) { return line.state == state; }));
}

// Gives nullptr when no stone is set under the number, which callers read as an empty slot. The
// result points into the given vector and must not outlive it.
const RefineSlot* FindSlot(const std::vector<RefineSlot>& slots, int32_t number)
{
    return FindBy(slots, &RefineSlot::slot, number);
}

} // namespace

// The generator is held by reference, so it has to outlive this object.
WorldRefine::WorldRefine(WorldContext& context, std::mt19937& draws)
    : WorldFamily(context), m_Draws(draws)
{
    Offer<RoleRefine>(*this);
    // Request and reply ids are separate series here. Request 10901 sets a stone, while a sent
    // 10901 carries the material count; a set is answered with 10906, a take with 10904 and a lock
    // with 10907.
    Answer(10901, "SocketStruct049", Needs::kRole, &WorldRefine::OnSetRefineStone);
    Answer(10902, "SocketStruct050", Needs::kRole, &WorldRefine::OnTakeRefineStone);
    Answer(10903, "SocketStruct052", Needs::kRole, &WorldRefine::OnReroll);
    Answer(10904, "SocketStruct052", Needs::kRole, &WorldRefine::OnLockRefineLine);
    Answer(10905, "SocketStruct053", Needs::kRole, &WorldRefine::OnKeepReroll);
}

// Level 9 gives 1 slot, level 10 gives 2, level 37 gives 4, and level 50 and above gives 6. A
// negative level counts as 0, so one slot is open at any level.
int32_t RoleRefine::OpenRefineSlots(int32_t level) { return std::min(kRefineSlots, 1 + std::max(0, level) / 10); }

// Adds up all stacks of the material, counting only those that InHomeBag accepts.
int32_t WorldRefine::RefineMaterialHeld(int64_t role)
{
    int32_t held = 0;
    for (const ItemRecord& item : m_Store.Items(role))
        if (item.item == kRefineMaterial && Use<RoleBag>().InHomeBag(item))
            held += item.count;
    return held;
}

void WorldRefine::SendRefineStock(Session& to)
{
    m_Replies.Send(to, 10901, NumberMessage(RefineMaterialHeld(to.roleId)));
    SendOpenRefineSlots(to, to.roleLevel);
}

void WorldRefine::SendOpenRefineSlots(Session& to, int32_t level)
{
    m_Replies.Send(to, 10902, NumberMessage(OpenRefineSlots(level)));
}

// Reads the slots from the store, so a change shows here only once it has been saved. Where a draw
// is waiting, its values are sent in place of the kept ones, with nothing in the line to tell them
// apart.
void WorldRefine::FillRefineSlots(int64_t item, SocketStruct094& entry)
{
    for (const RefineSlot& slot : m_Store.RefineSlots(item))
    {
        StructItemContent* content = entry.add_field5();
        content->set_field1(slot.slot);
        content->set_field2(slot.stone);
        for (const RefineLine& line : slot.lines)
        {
            StructItemAttr* attr = content->add_field3();
            attr->set_field1(line.drawn ? line.drawnAttribute : line.attribute);
            attr->set_field2(line.drawn ? line.drawnValue : line.value);
            attr->set_field3(line.state);
        }
    }
}

void WorldRefine::SendRefineSlot(Session& to, int32_t id, const ItemRecord& equipment)
{
    SocketStruct185 record;
    Use<SignIns>().FillItem(equipment, record);
    Send(to, id, record);
}

// Picks one range with equal chance, then a value between its bounds, both included. The kept
// values stay untouched, but an earlier waiting draw is overwritten. Lines are drawn
// independently, so two lines of a stone can get the same attribute.
bool WorldRefine::DrawRefineLine(int32_t quality, RefineLine& line)
{
    const std::vector<RefineRange>& ranges = m_Tables.RefineRanges(quality);
    // Without this check, size() - 1 would wrap around to a huge index on an empty list.
    if (ranges.empty())
        return false;
    const RefineRange& range = ranges[std::uniform_int_distribution<size_t>(0, ranges.size() - 1)(m_Draws)];
    line.drawnAttribute = range.attribute;
    line.drawnValue = std::uniform_int_distribution<int32_t>(range.lower, range.upper)(m_Draws);
    line.drawn = true;
    return true;
}

bool WorldRefine::FindRefined(Request& r, int64_t uid, int32_t number, ItemRecord& equipment, RefineSlot& slot)
{
    // An item that is not found leaves the list empty, so both failures end in the one refusal
    // below.
    std::vector<RefineSlot> slots;
    if (m_Store.FindItem(r.session.roleId, uid, equipment))
        slots = m_Store.RefineSlots(equipment.id);
    const RefineSlot* found = FindSlot(slots, number);
    if (!found)
    {
        Refuse(r.session, kCodeItemNotOwned, "no refine stone in slot " + std::to_string(number) + " of the role's item " +
                                                 std::to_string(uid));
        return false;
    }
    // Copied out because the vector ends with this function; callers change their copy and must
    // save it.
    slot = *found;
    return true;
}

// Field 1 is the equipment's uid, field 2 the slot number or -1 for the first free one, and field
// 3 the stone's uid.
void WorldRefine::OnSetRefineStone(Request& r)
{
    const auto& body = static_cast<const SocketStruct049&>(*r.body);
    int64_t role = r.session.roleId;
    Transaction transaction(m_Db);
    ItemRecord equipment, stone;
    const ItemRule* equipmentRule = m_Store.FindItem(role, body.field1(), equipment) ? m_Tables.Item(equipment.item) : nullptr;
    const ItemRule* stoneRule = m_Store.FindItem(role, body.field3(), stone) ? m_Tables.Item(stone.item) : nullptr;
    if (!equipmentRule || equipmentRule->equipSlot < 0 || !stoneRule || stoneRule->type != kStoneType || !Use<RoleBag>().InHomeBag(stone))
    {
        Refuse(r.session, kCodeItemNotOwned, "no worn item " + std::to_string(body.field1()) + " and refine stone " +
                                                 std::to_string(body.field3()) + " of the role");
        return;
    }
    std::vector<RefineSlot> slots = m_Store.RefineSlots(equipment.id);
    int32_t open = RoleRefine::OpenRefineSlots(r.session.roleLevel);
    int32_t number = body.field2();
    // Slots count from 0. With 3 open and slots 0 and 1 filled, -1 becomes 2; with all three
    // filled it stays -1 and is refused below.
    if (number == -1)
        for (int32_t n = 0; n < open && number == -1; ++n)
            if (!FindSlot(slots, n))
                number = n;
    if (number < 0 || number >= open || FindSlot(slots, number))
    {
        Refuse(r.session, kCodeNotAvailable, "no open, empty refine slot " + std::to_string(body.field2()) + " of " +
                                                 std::to_string(open) + " open ones");
        return;
    }
    RefineSlot slot;
    slot.slot = number;
    slot.stone = stone.item;
    // Quality 4 opens 1 line, 5 opens 2 and 6 opens 3. Quality 3 or lower gives zero or less and
    // is refused after the loop.
    int32_t openLines = std::min(kRefineLines, stoneRule->quality - 3);
    for (int32_t i = 0; i < kRefineLines; ++i)
    {
        RefineLine line;
        if (i < openLines)
        {
            // A failed draw leaves the slot with fewer open lines than expected, which the count
            // check after the loop catches.
            if (!DrawRefineLine(stoneRule->quality, line))
                break;
            // A new stone has nothing to compare with, so the draw becomes the kept value at once
            // and does not wait for a keep request.
            line = RefineLine{line.drawnAttribute, line.drawnValue, kOpen};
        }
        slot.lines.push_back(line);
    }
    if (openLines < 1 || CountLines(slot, kOpen) != openLines)
    {
        Refuse(r.session, kCodeNotAvailable, "the stone " + std::to_string(stone.item) + " of quality " +
                                                 std::to_string(stoneRule->quality) + " has no refine lines");
        return;
    }
    std::vector<ItemChange> changes;
    // The stone is taken by its item number, not by the uid the request named.
    if (!Use<RoleBag>().TakeItems(role, stone.item, 1, changes) || !m_Store.SaveRefineSlot(equipment.id, slot) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the refine stone cannot be stored");
    Use<RoleBag>().SendItemChanges(r.session, changes);
    SendRefineSlot(r.session, 10906, equipment);
}

// Only the stone's item number returns to the bag. Its lines, kept and waiting, go with the
// cleared slot, and setting the stone again draws new ones.
void WorldRefine::OnTakeRefineStone(Request& r)
{
    const auto& body = static_cast<const SocketStruct050&>(*r.body);
    Transaction transaction(m_Db);
    ItemRecord equipment;
    RefineSlot slot;
    if (!FindRefined(r, body.field1(), body.field2(), equipment, slot))
        return;
    std::vector<ItemChange> changes;
    // Comes before the slot is cleared, so a full bag refuses the request with the stone still in
    // place.
    if (!Use<RoleBag>().GiveItems(r.session.roleId, slot.stone, 1, changes))
    {
        Refuse(r.session, kCodeBagFull, "the refine stone does not fit in the bag");
        return;
    }
    if (!m_Store.ClearRefineSlot(equipment.id, slot.slot) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the refine slot cannot be stored");
    Use<RoleBag>().SendItemChanges(r.session, changes);
    SocketStruct051 taken;
    taken.set_field1(equipment.id);
    taken.set_field2(slot.slot);
    Send(r.session, 10904, taken);
}

void WorldRefine::OnLockRefineLine(Request& r)
{
    const auto& body = static_cast<const SocketStruct052&>(*r.body);
    int32_t index = body.field3();
    int32_t wanted = body.field4();
    Transaction transaction(m_Db);
    ItemRecord equipment;
    RefineSlot slot;
    if (!FindRefined(r, body.field1(), body.field2(), equipment, slot))
        return;
    bool known = index >= 0 && index < static_cast<int32_t>(slot.lines.size());
    // An index outside the lines counts as closed, which neither allowed change accepts, so the
    // write below never goes out of range. Of three open lines two can be locked; a stone with a
    // single open line cannot have it locked.
    int32_t state = known ? slot.lines[index].state : kClosed;
    // A lock needs an open line and leaves one open at least; an unlock needs a locked line.
    bool allowed = (wanted == kLocked && state == kOpen && CountLines(slot, kOpen) > 1) ||
                   (wanted == kOpen && state == kLocked);
    if (!allowed)
    {
        Refuse(r.session, kCodeNotAvailable, "the line " + std::to_string(index) + " in state " + std::to_string(state) +
                                                 " cannot take the state " + std::to_string(wanted));
        return;
    }
    slot.lines[index].state = wanted;
    if (!m_Store.SaveRefineSlot(equipment.id, slot) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the refine line cannot be stored");
    SendRefineSlot(r.session, 10907, equipment);
}

void WorldRefine::OnReroll(Request& r)
{
    const auto& body = static_cast<const SocketStruct052&>(*r.body);
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    ItemRecord equipment;
    RefineSlot slot;
    if (!FindRefined(r, body.field1(), body.field2(), equipment, slot))
        return;
    const ItemRule* stoneRule = m_Tables.Item(slot.stone);
    int32_t locked = CountLines(slot, kLocked);
    if (!stoneRule || CountLines(slot, kOpen) == 0 || locked >= static_cast<int32_t>(std::size(kRerollPrices)))
    {
        Refuse(r.session, kCodeNotAvailable, "the stone in slot " + std::to_string(slot.slot) + " has no line to reroll");
        return;
    }
    int64_t today = Today();
    int32_t rerolls = m_Store.Rerolls(role.id, today);
    // SendRewarded takes the role as it was and as it is now, so this copy must be made before the
    // price comes off.
    RoleRecord before = role;
    std::vector<ItemChange> changes;
    // The count is of rerolls already made today: 0, 1 and 2 are free, and the fourth reroll is
    // the first to cost.
    if (rerolls >= kFreeRerolls)
    {
        // With two lines locked the price is 90000 gold plus 9 material or 90 diamonds. Material
        // is not used in part: a role holding 5 pays the full 90 diamonds and keeps its 5.
        const RerollPrice& price = kRerollPrices[locked];
        bool material = Use<RoleRefine>().RefineMaterialHeld(role.id) >= price.material;
        if (role.gold < price.gold || (!material && role.diamonds < price.diamonds))
        {
            // The refusal names what is short: the gold, else the diamonds paid when the material is not at hand.
            Refuse(r.session, role.gold < price.gold ? kCodeShortGold : kCodeShortDiamonds,
                   "the reroll costs " + std::to_string(price.gold) + " gold and " +
                       (material ? std::to_string(price.material) + " material" : std::to_string(price.diamonds) + " diamonds") +
                       ", the role has " + std::to_string(role.gold) + " gold and " + std::to_string(role.diamonds) + " diamonds");
            return;
        }
        role.gold -= price.gold;
        if (!material)
            role.diamonds -= price.diamonds;
        else if (!Use<RoleBag>().TakeItems(role.id, kRefineMaterial, price.material, changes))
            return Refuse(r.session, kCodeNotAvailable, "the refine material cannot be used up");
    }
    // A failure here returns before the commit, so neither the price nor the lines drawn so far
    // are stored.
    for (RefineLine& line : slot.lines)
        if (line.state == kOpen && !DrawRefineLine(stoneRule->quality, line))
            return Refuse(r.session, kCodeNotAvailable, "the stone " + std::to_string(slot.stone) + " has no line ranges");
    // Free rerolls are counted too. Slot, counter, role and used material are committed together,
    // so a reroll cannot be stored without its price.
    if (!m_Store.SaveRefineSlot(equipment.id, slot) || !m_Store.SetRerolls(role.id, today, rerolls + 1) ||
        !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the reroll cannot be stored");
    Use<CopyBattles>().SendRewarded(r.session, before, role, changes);
    // Changes are present only when material was used up, so the held count is sent again just
    // then.
    if (!changes.empty())
    {
        Send(r.session, 10901, NumberMessage(Use<RoleRefine>().RefineMaterialHeld(role.id)));
    }
    SocketStruct107 counter;
    counter.set_field1(kRerollCounter);
    counter.set_field2(rerolls + 1);
    Send(r.session, 10232, counter);
    SendRefineSlot(r.session, 10903, equipment);
}

void WorldRefine::OnKeepReroll(Request& r)
{
    const auto& body = static_cast<const SocketStruct053&>(*r.body);
    Transaction transaction(m_Db);
    ItemRecord equipment;
    RefineSlot slot;
    if (!FindRefined(r, body.field1(), body.field2(), equipment, slot))
        return;
    bool drawn = false;
    for (RefineLine& line : slot.lines)
        if (line.drawn)
        {
            // Rebuilding the line from three values resets its waiting fields to their defaults,
            // while its open or locked state carries over.
            line = RefineLine{line.drawnAttribute, line.drawnValue, line.state};
            drawn = true;
        }
    // Covers a keep request that comes twice, or before any reroll.
    if (!drawn)
    {
        Refuse(r.session, kCodeNotAvailable, "the stone in slot " + std::to_string(slot.slot) + " has no reroll to keep");
        return;
    }
    if (!m_Store.SaveRefineSlot(equipment.id, slot) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the kept reroll cannot be stored");
    SendRefineSlot(r.session, 10905, equipment);
}

} // namespace gameserver
