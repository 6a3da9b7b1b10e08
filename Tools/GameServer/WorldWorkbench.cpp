/*
 * Changes a role's items at the workbench: gems set and taken, sockets opened, materials composed,
 * equipment enhanced and evolved. A handler looks the items up by unique id within the role,
 * checks the tables, writes through the store and RoleBag under one Transaction, and sends
 * messages about the change only after Commit succeeded. Bag changes gather in a vector on the
 * way, so a request refused halfway has told the client of none of them. TakeRecipeItems is the
 * step OnEvolve and OnItemUpgrade share, and ItemExtra turns the stored level, sockets and gems
 * into text.
 */
#include "Tools/GameServer/WorldWorkbench.h"

#include "Tools/GameServer/BagLayout.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleAttributes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Session.h"
#include "Tools/GameServer/SignIns.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

// Sockets are numbered from 1 to 6. The first two are open on every item, without a stored record;
// the others count as open once the store lists them.
constexpr int32_t kSockets = 6;
constexpr int32_t kOpenSockets = 2;
constexpr int64_t kPricePerOpenSocket = 10;
constexpr int32_t kComposePieces = 3;
constexpr int32_t kWeaponType = 20;
constexpr int32_t kArmourType = 21;

} // namespace

WorldWorkbench::WorldWorkbench(WorldContext& context) : WorldFamily(context)
{
    // Makes this object the one that Use<Workbench>() finds, which the handlers below also go
    // through for SocketOpen.
    Offer<Workbench>(*this);
    // Each handler casts the body to the type named in its registration without checking it, so
    // the two must be changed together.
    Answer(10803, "SocketStruct040", Needs::kRole, &WorldWorkbench::OnSetGem);
    Answer(10804, "SocketStruct048", Needs::kRole, &WorldWorkbench::OnTakeGem);
    Answer(10805, "SocketStruct042", Needs::kRole, &WorldWorkbench::OnOpenSocket);
    // A material's unique id composes one; (0, 1) composes all that the bags allow.
    Answer(10801, "SocketStruct043", Needs::kRole, &WorldWorkbench::OnCompose);
    Answer(10212, "SocketStruct083", Needs::kRole, &WorldWorkbench::OnEnhance);
}

// Closed is also the answer for a number outside 1 to 6, as OnOpenSocket stores none of those;
// OnSetGem relies on this and has no range check of its own.
bool WorldWorkbench::SocketOpen(int64_t item, int32_t socket)
{
    return (socket >= 1 && socket <= kOpenSockets) || m_Store.OpenedSockets(item).count(socket) != 0;
}

// Describes equipment as text and gives an empty string for items that have no equip slot or no
// rule. Each socket is written as number, open flag and gem item id, with -1 for no gem. Level 3
// with gem 501 in socket 1 and nothing opened gives
// "lvl3#gems1,1,501;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1".
std::string WorldWorkbench::ItemExtra(const ItemRecord& item)
{
    const ItemRule* rule = m_Tables.Item(item.item);
    if (!rule || rule->equipSlot < 0)
        return std::string();
    std::map<int32_t, int32_t> gems = m_Store.Gems(item.id);
    std::string text = "lvl" + std::to_string(m_Store.ItemLevel(item.id)) + "#gems";
    for (int32_t socket = 1; socket <= kSockets; ++socket)
    {
        auto gem = gems.find(socket);
        text += (socket > 1 ? ";" : "") + std::to_string(socket) + "," + (SocketOpen(item.id, socket) ? "1," : "0,") +
                std::to_string(gem == gems.end() ? -1 : gem->second);
    }
    return text;
}

void WorldWorkbench::OnSetGem(Request& r)
{
    const auto& body = static_cast<const SocketStruct040&>(*r.body);
    int64_t role = r.session.roleId;
    int32_t socket = body.field2();
    Transaction transaction(m_Db);
    ItemRecord equipment, gem;
    // A failed lookup leaves the rule null, so one test below covers an item the role does not own
    // and an item without a rule.
    const ItemRule* equipmentRule = m_Store.FindItem(role, body.field1(), equipment) ? m_Tables.Item(equipment.item) : nullptr;
    const ItemRule* gemRule = m_Store.FindItem(role, body.field3(), gem) ? m_Tables.Item(gem.item) : nullptr;
    // The equipment is judged by its rule's equipSlot and not by its position, so a piece lying in
    // a bag passes too. The gem must lie in the gem bag.
    if (!equipmentRule || equipmentRule->equipSlot < 0 || !gemRule || gemRule->type != kGemType || BagOf(gem.position) != kGemBag)
    {
        Refuse(r.session, kCodeItemNotOwned, "no worn item " + std::to_string(body.field1()) + " and gem " +
                                                 std::to_string(body.field3()) + " of the role");
        return;
    }
    // An occupied socket is refused rather than overwritten, so the gem in it is not lost; it has
    // to be taken out first.
    if (!Use<Workbench>().SocketOpen(equipment.id, socket) || m_Store.Gems(equipment.id).count(socket))
    {
        Refuse(r.session, kCodeNotAvailable, "the socket " + std::to_string(socket) + " is closed or holds a gem");
        return;
    }
    std::vector<ItemChange> changes;
    // The socket stores the gem's item id, not the unique id of the piece, and TakeItems is
    // likewise asked for one piece of that kind. Taking and setting commit together, so the gem is
    // never both in the bag and in the socket.
    if (!Use<RoleBag>().TakeItems(role, gem.item, 1, changes) || !m_Store.SetGem(equipment.id, socket, gem.item) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the gem cannot be stored");
    Use<RoleBag>().SendItemChanges(r.session, changes);
    SocketStruct040 set;
    set.set_field1(equipment.id);
    set.set_field2(socket);
    set.set_field3(gem.item);
    Send(r.session, 10803, set);
}

void WorldWorkbench::OnTakeGem(Request& r)
{
    const auto& body = static_cast<const SocketStruct048&>(*r.body);
    int64_t role = r.session.roleId;
    Transaction transaction(m_Db);
    ItemRecord equipment;
    // The map stays empty when the role does not own the item, so the search below refuses that
    // case together with an empty socket.
    std::map<int32_t, int32_t> gems;
    if (m_Store.FindItem(role, body.field1(), equipment))
        gems = m_Store.Gems(equipment.id);
    auto gem = gems.find(body.field2());
    if (gem == gems.end())
    {
        Refuse(r.session, kCodeItemNotOwned, "no gem in socket " + std::to_string(body.field2()) + " of the role's item " +
                                                 std::to_string(body.field1()));
        return;
    }
    std::vector<ItemChange> changes;
    // The gem returns as one new piece of the stored item id. A full bag refuses the request
    // before the socket is cleared, so the gem stays where it is.
    if (!Use<RoleBag>().GiveItems(role, gem->second, 1, changes))
    {
        Refuse(r.session, kCodeBagFull, "the gem does not fit in the gem bag");
        return;
    }
    if (!m_Store.ClearGem(equipment.id, gem->first) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the socket cannot be stored");
    Use<RoleBag>().SendItemChanges(r.session, changes);
    SocketStruct048 taken;
    taken.set_field1(equipment.id);
    taken.set_field2(gem->first);
    Send(r.session, 10804, taken);
}

void WorldWorkbench::OnOpenSocket(Request& r)
{
    const auto& body = static_cast<const SocketStruct042&>(*r.body);
    int32_t socket = body.field2();
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    ItemRecord equipment;
    const ItemRule* rule = m_Store.FindItem(role.id, body.field1(), equipment) ? m_Tables.Item(equipment.item) : nullptr;
    if (!rule || rule->equipSlot < 0)
    {
        Refuse(r.session, kCodeItemNotOwned, "no worn item " + std::to_string(body.field1()) + " of the role");
        return;
    }
    // Sockets 1 and 2 count as open already, so only 3 to 6 can be bought and stored. The price
    // below depends on that, since it counts the stored ones.
    if (socket < 1 || socket > kSockets || Use<Workbench>().SocketOpen(equipment.id, socket))
    {
        Refuse(r.session, kCodeNotAvailable, "the socket " + std::to_string(socket) + " is open already or none");
        return;
    }
    // The price grows with the number of sockets open, whichever one is chosen: (2 + 0) * 10 = 20
    // diamonds for the first bought, then 30, 40 and 50 for the fourth.
    int64_t price = (kOpenSockets + static_cast<int64_t>(m_Store.OpenedSockets(equipment.id).size())) * kPricePerOpenSocket;
    if (role.diamonds < price)
    {
        Refuse(r.session, kCodeShortDiamonds, "opening the socket costs " + std::to_string(price) + " diamonds, the role has " +
                                                 std::to_string(role.diamonds));
        return;
    }
    // Keeps the values from before the payment, because SendRoleValues is given both states after
    // the commit.
    RoleRecord before = role;
    role.diamonds -= price;
    if (!m_Store.AddOpenedSocket(equipment.id, socket) || !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the socket cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    SocketStruct042 opened;
    opened.set_field1(equipment.id);
    opened.set_field2(socket);
    Send(r.session, 10805, opened);
}

void WorldWorkbench::OnCompose(Request& r)
{
    const auto& body = static_cast<const SocketStruct043&>(*r.body);
    int64_t role = r.session.roleId;
    // With field2 at 1 the unique id in field1 is not read.
    bool all = body.field2() == 1;
    Transaction transaction(m_Db);
    // Material item id -> how many results to compose.
    std::map<int32_t, int32_t> batches;
    if (all)
    {
        // Pieces are summed by item id over all stacks in the home bags, so two stacks of 2 and 5
        // count as 7.
        std::map<int32_t, int32_t> held;
        for (const ItemRecord& item : m_Store.Items(role))
            if (Use<RoleBag>().InHomeBag(item) && m_Tables.ComposeRecipes().count(item.item))
                held[item.item] += item.count;
        // Whole results only: 7 pieces give 7 / 3 = 2 results, use 6 and leave 1. Fewer than three
        // make no batch.
        for (const auto& entry : held)
            if (entry.second >= kComposePieces)
                batches[entry.first] = entry.second / kComposePieces;
    }
    else
    {
        ItemRecord material;
        if (!m_Store.FindItem(role, body.field1(), material) || !Use<RoleBag>().InHomeBag(material))
        {
            Refuse(r.session, kCodeItemNotOwned, "no material " + std::to_string(body.field1()) + " in the role's bag");
            return;
        }
        if (!m_Tables.ComposeRecipes().count(material.item))
        {
            Refuse(r.session, kCodeNotAvailable, "the item " + std::to_string(material.item) + " composes into nothing");
            return;
        }
        // One result needs three pieces, but only the named stack's presence was checked;
        // TakeItems below finds out whether there are enough of its kind.
        batches[material.item] = 1;
    }
    std::vector<ItemChange> changes;
    int32_t made = 0;
    // The batches were fixed before the first is made, so a result that is itself a material is
    // not composed further in this request. If any batch fails, the return skips the commit for
    // those made before it as well.
    for (const auto& batch : batches)
    {
        if (!Use<RoleBag>().TakeItems(role, batch.first, batch.second * kComposePieces, changes))
        {
            Refuse(r.session, kCodeMaterialsMissing, "fewer than " + std::to_string(kComposePieces) + " of the item " +
                                                         std::to_string(batch.first) + " in the bag");
            return;
        }
        // The lookup with at() cannot miss, since both branches above admit only items that have a
        // compose recipe.
        if (!Use<RoleBag>().GiveItems(role, m_Tables.ComposeRecipes().at(batch.first), batch.second, changes))
        {
            Refuse(r.session, kCodeBagFull, "the composed items do not fit in their bag");
            return;
        }
        made += batch.second;
    }
    // Reached only when composing all, as a single request always has one batch.
    if (made == 0)
    {
        Refuse(r.session, kCodeMaterialsMissing, "the bag holds no three pieces of a compose material");
        return;
    }
    if (!transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the composition cannot be stored");
    Use<RoleBag>().SendItemChanges(r.session, changes);
    Send(r.session, 10801, NumberMessage(made));
}

void WorldWorkbench::OnEnhance(Request& r)
{
    int64_t uid = static_cast<const SocketStruct083&>(*r.body).field1();
    RoleRecord role;
    if (!LoadPlayingRole(r, role))
        return;
    Transaction transaction(m_Db);
    ItemRecord item;
    const ItemRule* rule = m_Store.FindItem(role.id, uid, item) ? m_Tables.Item(item.item) : nullptr;
    if (!rule)
    {
        Refuse(r.session, kCodeItemNotOwned, "no item " + std::to_string(uid) + " of the role");
        return;
    }
    // This is the level to be reached, not the one held; the cost and the limit below are both
    // asked for it.
    int32_t level = m_Store.ItemLevel(item.id) + 1;
    int64_t cost = m_Tables.EnhanceCost(level);
    // A role of level 10 can enhance up to 2 * 10 - 1 = 19, and one of level 1 only to 1. A cost
    // of zero or less also refuses the level, so enhancing can neither be free nor add gold.
    if ((rule->type != kWeaponType && rule->type != kArmourType) || cost <= 0 || level > 2 * role.level - 1)
    {
        Refuse(r.session, kCodeNotAvailable, "the item " + std::to_string(uid) + " cannot be enhanced to level " +
                                                 std::to_string(level));
        return;
    }
    if (role.gold < cost)
    {
        Refuse(r.session, kCodeShortGold, "enhancing to level " + std::to_string(level) + " costs " +
                                                 std::to_string(cost) + ", the role has " + std::to_string(role.gold));
        return;
    }
    RoleRecord before = role;
    role.gold -= cost;
    if (!m_Store.SetItemLevel(item.id, level) || !m_Store.SaveRole(role) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the enhancement cannot be stored");
    Use<RoleBag>().SendRoleValues(r.session, before, role);
    // The attributes are sent again after the commit, when the item's new level is already stored.
    Use<RoleAttributes>().SendAttributes(r.session, role);
    SocketStruct084 enhanced;
    enhanced.set_field1(item.id);
    Send(r.session, 10212, enhanced);
}

// Takes one required item and then each material, adding to the caller's changes. On false the
// refusal has been sent already, so the caller just returns. Some items may have been taken by
// then, so the caller must hold an open transaction and leave without committing it.
bool WorldWorkbench::TakeRecipeItems(Request& r, int64_t role, const EvolveRecipe& recipe, const std::string& what,
                            std::vector<ItemChange>& changes)
{
    if (!Use<RoleBag>().TakeItems(role, recipe.required, 1, changes))
    {
        m_Replies.Refuse(r.session, kCodeNotAvailable, "the required item of " + what + " cannot be used up");
        return false;
    }
    for (const auto& material : recipe.materials)
        if (!Use<RoleBag>().TakeItems(role, material.first, material.second, changes))
        {
            m_Replies.Refuse(r.session, kCodeMaterialsMissing, what + " needs " + std::to_string(material.second) + " of the item " +
                                                         std::to_string(material.first));
            return false;
        }
    return true;
}

// Turns the equipment named by field2 into its recipe's result, using up the item named by field1
// and the materials. The recipe is found through the equipment's present item id, so a result can
// evolve again only if the table has a recipe for it too.
void WorldWorkbench::OnEvolve(Request& r)
{
    const auto& body = static_cast<const SocketStruct014&>(*r.body);
    int64_t role = r.session.roleId;
    Transaction transaction(m_Db);
    ItemRecord required, equipment;
    const EvolveRecipe* recipe = m_Store.FindItem(role, body.field2(), equipment) ? m_Tables.Evolution(equipment.item) : nullptr;
    if (!recipe)
    {
        m_Replies.Refuse(r.session, kCodeNotAvailable, "the role has no item " + std::to_string(body.field2()) + " that evolves");
        return;
    }
    // Checked before anything is taken: the named item must be of the kind the recipe asks for and
    // lie in its home bag, so a worn one is not accepted.
    if (!m_Store.FindItem(role, body.field1(), required) || required.item != recipe->required || !Use<RoleBag>().InHomeBag(required))
    {
        m_Replies.Refuse(r.session, kCodeItemNotOwned, "the evolution of " + std::to_string(equipment.item) + " needs the item " +
                                                 std::to_string(recipe->required));
        return;
    }
    std::vector<ItemChange> changes;
    if (!TakeRecipeItems(r, role, *recipe, "the evolution", changes))
        return;
    // The same record becomes the result, so its level, sockets and gems stay with it.
    equipment.item = recipe->result;
    if (!m_Store.SaveItem(role, equipment) || !transaction.Commit())
        return m_Replies.Refuse(r.session, kCodeNotAvailable, "the evolution cannot be stored");
    // The used up items are told first, then 10218 with the equipment's unchanged unique id, then
    // 10215 with the record as it is after the evolution.
    Use<RoleBag>().SendItemChanges(r.session, changes);
    SocketStruct186 old;
    old.set_field1(equipment.id);
    old.set_field3(true);
    m_Replies.Send(r.session, 10218, old);
    SocketStruct185 evolved;
    Use<SignIns>().FillItem(equipment, evolved);
    m_Replies.Send(r.session, 10215, evolved);
    // Only equipment being worn bears on the role's attributes, so an evolution inside a bag sends
    // none.
    if (BagOf(equipment.position) == kEquippedBag)
        Use<RoleBag>().SendWornAttributes(r);
}

// Unlike OnEvolve, this gives the result as a separate item, so nothing stored under the old
// item's unique id is carried over. The caller must pass the recipe that belongs to the item,
// because only its bag is checked here.
void WorldWorkbench::OnItemUpgrade(Request& r, const ItemRecord& item, const EvolveRecipe& recipe)
{
    int64_t role = r.session.roleId;
    Transaction transaction(m_Db);
    if (!Use<RoleBag>().InHomeBag(item))
    {
        m_Replies.Refuse(r.session, kCodeItemNotOwned, "the item " + std::to_string(item.item) + " to upgrade is not in its bag");
        return;
    }
    std::vector<ItemChange> changes;
    if (!TakeRecipeItems(r, role, recipe, "the upgrade of " + std::to_string(item.item), changes))
        return;
    // The result is given after the ingredients are taken; if it does not fit, the return comes
    // before the commit and the collected changes are not sent.
    if (!Use<RoleBag>().GiveItems(role, recipe.result, 1, changes))
    {
        m_Replies.Refuse(r.session, kCodeBagFull, "the upgrade's result does not fit in the bag");
        return;
    }
    if (!transaction.Commit())
        return m_Replies.Refuse(r.session, kCodeNotAvailable, "the upgrade cannot be stored");
    Use<RoleBag>().SendItemChanges(r.session, changes);
}

} // namespace gameserver
