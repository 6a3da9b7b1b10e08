// The workbench's gems on a worn item, its sockets opened for diamonds, its enhancement for gold,
// composing three materials into their result, an evolution, an item upgrade, and the world file's
// schema version.
#include <gtest/gtest.h>

#include "Tests/Native/GameServer/GamePlayer.h"
#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/WorldSchema.h"

using namespace socket_struct;

namespace
{

// Looks an item up by its uid and gives the text that holds its level and sockets. An item that is
// not in the snapshot gives "(no item)", which no expected text equals, so a test can also use it
// to show that an item is gone.
std::string ExtraOf(const SocketStruct204& snapshot, int64_t uid)
{
    for (const SocketStruct185& item : snapshot.field3().field1())
        if (item.field1() == uid)
            return item.field3().field3();
    return "(no item)";
}

// Adds up the counts of every stack of the item id, so the result does not depend on how the
// server splits items over places. Stacks of 2 and 1 give 3, and an id that is not held gives 0.
int32_t CountOf(const SocketStruct204& snapshot, int32_t itemId)
{
    int32_t count = 0;
    for (const SocketStruct185& item : snapshot.field3().field1())
        if (item.field3().field1() == itemId)
            count += item.field3().field2();
    return count;
}

// The use request naming a second item: an evolution's equipment, or the item itself to upgrade it.
void SendUse(GamePlayer& player, int64_t first, int64_t second)
{
    SocketStruct014 request;
    request.set_field1(first);
    request.set_field2(second);
    request.set_field3(0);
    player.Send(10208, request);
}

} // namespace

// Follows one ruby from the mall into a socket, back into the bag and out by sale. The two
// refusals come before the first success, so the snapshot after it also shows that they changed
// nothing.
TEST(GameWorkbench, GemsGoIntoOpenSocketsAndComeBack)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("jill", "Jill"), 0);
    // Must come after Join, since the UPDATE only touches roles that already exist. The server is
    // running meanwhile and the purchase below has to see the new balance: the ruby costs all 50.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET diamonds = 50"));
    SocketStruct185 sword, ruby;
    player.Send(11501, IntBody(kSwordGoods));
    ASSERT_TRUE(player.Await(10215, &sword));
    player.Send(11501, IntBody(kRubyGoods));
    ASSERT_TRUE(player.Await(10215, &ruby));
    // The bits above the low twelve of a position name the bag, the rest the place in it. Bag 2
    // starts at 2 * 4096 = 8192, and a position below 4096 gives bag 0.
    EXPECT_EQ(ruby.field2() >> 12, 2) << "gems are kept in the gem bag";
    EXPECT_EQ(sword.field2() >> 12, 0);

    auto setGem = [&](int64_t equipment, int32_t socket, int64_t gem) {
        SocketStruct040 request;
        request.set_field1(equipment);
        request.set_field2(socket);
        request.set_field3(gem);
        player.Send(10803, request);
    };
    // A sword from the mall starts with sockets 1 and 2 open, so 3 is the first closed one.
    setGem(sword.field1(), 3, ruby.field1());
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "socket 3 is closed";
    setGem(ruby.field1(), 1, sword.field1());
    EXPECT_EQ(player.AwaitRefusal(), 105) << "a gem is no equipment";
    setGem(sword.field1(), 1, ruby.field1());
    SocketStruct040 set;
    ASSERT_TRUE(player.Await(10803, &set));
    EXPECT_EQ(set.field1(), sword.field1());
    EXPECT_EQ(set.field2(), 1);
    // The request names the gem by its uid, but the answer names it by its item id, 2001.
    EXPECT_EQ(set.field3(), 2001);
    ASSERT_TRUE(player.Await(10218));
    SocketStruct204 snapshot;
    ASSERT_TRUE(player.Enter(player.roleId, &snapshot));
    // After the level come the six sockets, each as number, 1 when open or 0 when closed, and the
    // gem's item id or -1 for none. So "1,1,2001" is socket 1, open, with the ruby in it, and
    // "3,0,-1" is closed.
    EXPECT_EQ(ExtraOf(snapshot, sword.field1()), "lvl0#gems1,1,2001;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1");
    // A gem in a socket is no longer an item of its own: it lives on only in the sword's text.
    EXPECT_EQ(ExtraOf(snapshot, ruby.field1()), "(no item)");

    SocketStruct048 take;
    take.set_field1(sword.field1());
    take.set_field2(2);
    // Socket 2 is open but empty, so this refusal is about the missing gem and not about a closed
    // socket.
    player.Send(10804, take);
    EXPECT_EQ(player.AwaitRefusal(), 105) << "socket 2 holds no gem";
    take.set_field2(1);
    player.Send(10804, take);
    SocketStruct185 back;
    // The gem returns as an item message with a uid of its own, and the sale below uses that uid,
    // not the one from the purchase.
    ASSERT_TRUE(player.Await(10215, &back));
    EXPECT_EQ(back.field3().field1(), 2001);
    EXPECT_EQ(back.field2() >> 12, 2) << "a gem taken out goes back into the gem bag";
    ASSERT_TRUE(player.Await(10804));
    ASSERT_TRUE(player.Enter(player.roleId, &snapshot));
    EXPECT_EQ(ExtraOf(snapshot, sword.field1()), "lvl0#gems1,1,-1;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1");

    SocketStruct041 sale;
    sale.set_field1(back.field1());
    sale.set_field2(1);
    player.Send(10214, sale);
    SocketStruct186 sold;
    ASSERT_TRUE(player.Await(10218, &sold)) << "a gem is sold from the gem bag";
    EXPECT_EQ(sold.field1(), back.field1());
}

// The price follows the number of sockets already open, not the socket's number, which is why the
// steps open 3 and then 6, leaving 4 and 5 closed.
TEST(GameWorkbench, SocketsOpenForDiamondsByHowManyAreOpen)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t roleId = 0;
    SocketStruct185 sword;
    // The player is a parameter because two connections use this, one before the restart and one
    // after. The sword is captured by reference, as it is only filled in later.
    auto open = [&](GamePlayer& player, int32_t socket) {
        SocketStruct042 request;
        request.set_field1(sword.field1());
        request.set_field2(socket);
        player.Send(10805, request);
    };
    {
        GamePlayer player(world.Port());
        roleId = player.Join("mona", "Mona");
        ASSERT_NE(roleId, 0);
        player.Send(11501, IntBody(kSwordGoods));
        ASSERT_TRUE(player.Await(10215, &sword));
        open(player, 3);
        EXPECT_EQ(player.AwaitRefusal(), 2106) << "a new role has no diamonds";
    }
    world.Stop();
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET diamonds = 110"));
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("mona", "mona-password"));
    ASSERT_TRUE(player.Enter(roleId));
    // A ruby from the mall for 50 diamonds leaves 60 for the sockets.
    SocketStruct185 ruby;
    player.Send(11501, IntBody(kRubyGoods));
    ASSERT_TRUE(player.Await(10215, &ruby));
    // Takes the balance told for the ruby's purchase, 60. Left unread, it would be the next 10210
    // and the first step would compare it with 40.
    ASSERT_TRUE(player.Await(10210));
    struct
    {
        int32_t socket;
        int32_t code;        // 0 when it opens
        // The third open socket costs 20 (60 to 40) and the fourth 30 (40 to 10), though it is
        // socket 6. In between, 3 is already open, 1 was open from the start and 7 does not exist.
        // The last step fails because 10 diamonds do not pay for a fifth.
        int64_t diamondsLeft;
    } steps[] = {{3, 0, 40}, {3, 9553, 40}, {1, 9553, 40}, {7, 9553, 40}, {6, 0, 10}, {4, 2106, 10}};
    for (const auto& step : steps)
    {
        open(player, step.socket);
        if (step.code != 0)
        {
            EXPECT_EQ(player.AwaitRefusal(), step.code) << "socket " << step.socket;
            // The balance of a refused step is not compared here. A charge would show in the next
            // balance told, or in the snapshot's 10 at the end.
            continue;
        }
        SocketStruct084 diamonds;
        ASSERT_TRUE(player.Await(10210, &diamonds)) << "socket " << step.socket;
        EXPECT_EQ(diamonds.field1(), step.diamondsLeft);
        SocketStruct042 opened;
        ASSERT_TRUE(player.Await(10805, &opened));
        EXPECT_EQ(opened.field1(), sword.field1());
        EXPECT_EQ(opened.field2(), step.socket);
    }
    // An opened socket takes a gem.
    SocketStruct040 set;
    set.set_field1(sword.field1());
    set.set_field2(6);
    set.set_field3(ruby.field1());
    player.Send(10803, set);
    ASSERT_TRUE(player.Await(10803));
    SocketStruct204 snapshot;
    ASSERT_TRUE(player.Enter(roleId, &snapshot));
    EXPECT_EQ(ExtraOf(snapshot, sword.field1()), "lvl0#gems1,1,-1;2,1,-1;3,1,-1;4,0,-1;5,0,-1;6,1,2001");
    EXPECT_EQ(snapshot.field2().field14(), 10);
}

// Two limits are tested apart: a role of level 3 runs out of gold before it reaches its cap, and a
// new role of level 2 reaches its cap.
TEST(GameWorkbench, EnhancementCostsTheTablesGoldUpToTwiceTheRolesLevel)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t roleId = 0;
    SocketStruct185 sword, potion;
    {
        GamePlayer player(world.Port());
        roleId = player.Join("olga", "Olga");
        ASSERT_NE(roleId, 0);
        player.Send(11501, IntBody(kSwordGoods));
        ASSERT_TRUE(player.Await(10215, &sword));
        player.Send(11501, IntBody(kPotionGoods));
        ASSERT_TRUE(player.Await(10215, &potion));
    }
    world.Stop();
    // Level 3 puts the cap at 2 * 3 - 1 = 5, so the fourth enhancement below can only fail for
    // want of gold.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET level = 3"));
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("olga", "olga-password"));
    ASSERT_TRUE(player.Enter(roleId));
    // 1000 gold less the sword (120) and the potion (10); levels cost 100, 200, 400, 800.
    struct
    {
        int64_t item;
        int32_t code;  // 0 when enhanced
        // The gold runs 870 - 100 = 770, - 200 = 570, - 400 = 170, and 170 does not pay the 800 of
        // the fourth level. The first two rows are an item that takes no enhancement and a uid
        // that nobody holds; neither costs gold.
        int64_t goldLeft;
    } steps[] = {{potion.field1(), 9553, 870}, {999999, 105, 870}, {sword.field1(), 0, 770},
                 {sword.field1(), 0, 570},     {sword.field1(), 0, 170}, {sword.field1(), 1102, 170}};
    for (const auto& step : steps)
    {
        player.Send(10212, LongBody(step.item));
        if (step.code != 0)
        {
            EXPECT_EQ(player.AwaitRefusal(), step.code) << "item " << step.item;
            continue;
        }
        SocketStruct084 gold, enhanced;
        ASSERT_TRUE(player.Await(10206, &gold));
        EXPECT_EQ(gold.field1(), step.goldLeft);
        ASSERT_TRUE(player.Await(10212, &enhanced));
        EXPECT_EQ(enhanced.field1(), sword.field1());
    }
    SocketStruct204 snapshot;
    ASSERT_TRUE(player.Enter(roleId, &snapshot));
    // The first nine characters hold the level and end before the sockets, which this test leaves
    // open.
    EXPECT_EQ(ExtraOf(snapshot, sword.field1()).substr(0, 9), "lvl3#gems");

    // The cap is twice the role's level less one: a new role of level 2 gets three enhancements.
    GamePlayer newcomer(world.Port());
    // Joined after the level was edited, so this role keeps its starting level.
    ASSERT_NE(newcomer.Join("pia", "Pia"), 0);
    SocketStruct185 own;
    newcomer.Send(11501, IntBody(kSwordGoods));
    ASSERT_TRUE(newcomer.Await(10215, &own));
    for (int level = 1; level <= 3; ++level)
    {
        newcomer.Send(10212, LongBody(own.field1()));
        ASSERT_TRUE(newcomer.Await(10212)) << "level " << level;
    }
    // After the sword and three enhancements 1000 - 120 - 700 = 180 gold is left, too little for
    // the 800 of a fourth. The answer is still 9553 and not 1102, so the cap is checked before the
    // price.
    newcomer.Send(10212, LongBody(own.field1()));
    EXPECT_EQ(newcomer.AwaitRefusal(), 9553);
}

TEST(GameWorkbench, ThreeMaterialsComposeIntoTheirResult)
{
    constexpr int32_t kOre = 6001, kSword = 1001, kRuby = 2001;  // three ore make a sword
    constexpr int32_t kOreGoods = 9;
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_NE(player.Join("nora", "Nora"), 0);
    ASSERT_TRUE(EditWorldFile(path, "UPDATE roles SET diamonds = 50"));
    // Waits for each purchase's answer before sending the next. ASSERT_TRUE returns from the
    // lambda, which therefore must not return a value.
    auto buy = [&](int32_t goods, int times) {
        for (int i = 0; i < times; ++i)
        {
            player.Send(11501, IntBody(goods));
            ASSERT_TRUE(player.Await(11502));
        }
    };
    // With all at 0 the named material is composed once. With material 0 and all at 1, everything
    // held that can be composed is.
    auto compose = [&](int64_t material, int32_t all) {
        SocketStruct043 request;
        request.set_field1(material);
        request.set_field2(all);
        player.Send(10801, request);
    };
    // Gives the first stack's uid, or 0 when none is held. The cast keeps both returns the same
    // type, as the lambda's deduced return type requires.
    auto uidOf = [&](const SocketStruct204& snapshot, int32_t itemId) {
        for (const SocketStruct185& item : snapshot.field3().field1())
            if (item.field3().field1() == itemId)
                return item.field1();
        return int64_t(0);
    };
    buy(kOreGoods, 4);
    buy(kRubyGoods, 1);
    SocketStruct204 snapshot;
    ASSERT_TRUE(player.Enter(player.roleId, &snapshot));
    // Swords are counted against this number, so the test does not depend on what a new role
    // starts with.
    int32_t swords = CountOf(snapshot, kSword);
    compose(uidOf(snapshot, kRuby), 0);
    EXPECT_EQ(player.AwaitRefusal(), 1104) << "one ruby is not three";
    // Four ore are held: three go into one sword and one stays.
    compose(uidOf(snapshot, kOre), 0);
    SocketStruct092 made;
    ASSERT_TRUE(player.Await(10801, &made));
    EXPECT_EQ(made.field1(), 1);
    ASSERT_TRUE(player.Enter(player.roleId, &snapshot));
    EXPECT_EQ(CountOf(snapshot, kOre), 1);
    EXPECT_EQ(CountOf(snapshot, kSword), swords + 1);
    EXPECT_EQ(CountOf(snapshot, kRuby), 1);

    buy(kOreGoods, 6);
    // The ore left over and the six new ones make seven: two swords use six and one stays again.
    // The single ruby is passed over without a refusal.
    compose(0, 1);
    ASSERT_TRUE(player.Await(10801, &made));
    EXPECT_EQ(made.field1(), 2) << "seven ore make two swords";
    ASSERT_TRUE(player.Enter(player.roleId, &snapshot));
    EXPECT_EQ(CountOf(snapshot, kOre), 1);
    EXPECT_EQ(CountOf(snapshot, kSword), swords + 3);
    // One ore and one ruby are left. When nothing at all can be composed, the answer is a refusal
    // and not a count of 0.
    compose(0, 1);
    EXPECT_EQ(player.AwaitRefusal(), 1104);
}

TEST(GameWorkbench, AnEvolutionUsesItsItemsAndKeepsTheLevelAndTheGems)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t roleId = 0;
    SocketStruct185 sword;
    {
        GamePlayer player(world.Port());
        roleId = player.Join("vera", "Vera");
        ASSERT_NE(roleId, 0);
        player.Send(11501, IntBody(kSwordGoods));
        ASSERT_TRUE(player.Await(10215, &sword));
    }
    world.Stop();
    // The recipe of the iron sword: the travel scroll, two iron ore and a ruby; one ore short first.
    const std::string id = std::to_string(sword.field1()), role = std::to_string(roleId);
    // Written while the server is stopped. Position 8192 is the gem bag's first place, and 20 to
    // 22 lie in bag 0. Only socket 1 gets a row; socket 2 still shows as open at the end, because
    // it is open without one.
    ASSERT_TRUE(EditWorldFile(path, "INSERT INTO item_levels (item, level) VALUES (" + id + ", 2);"
                                    "INSERT INTO item_sockets (item, socket, gem) VALUES (" + id + ", 1, 2003);"
                                    "INSERT INTO items (id, role, item, count, position) VALUES (9001, " + role + ", 5002, 1, 20),"
                                    " (9002, " + role + ", 6001, 1, 21), (9003, " + role + ", 2001, 1, 8192), (9004, " + role + ", 5001, 1, 22)"));
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("vera", "vera-password"));
    ASSERT_TRUE(player.Enter(roleId));
    auto evolve = [&](int64_t required, int64_t equipment) { SendUse(player, required, equipment); };
    // Each refusal gets one step further: equipment without a recipe, then the wrong item for the
    // recipe, then the right item with too little ore.
    evolve(9001, 9004);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "a potion does not evolve";
    evolve(9004, sword.field1());
    EXPECT_EQ(player.AwaitRefusal(), 105) << "the potion is not the recipe's item";
    evolve(9001, sword.field1());
    EXPECT_EQ(player.AwaitRefusal(), 1104) << "one iron ore of two";
    SocketStruct204 snapshot;
    ASSERT_TRUE(player.Enter(roleId, &snapshot));
    EXPECT_EQ(CountOf(snapshot, 5002), 1) << "a refused evolution takes nothing";
    EXPECT_EQ(CountOf(snapshot, 2001), 1);

    // Only the ore changes, so the same request that was just refused must now go through.
    ASSERT_TRUE(EditWorldFile(path, "UPDATE items SET count = 2 WHERE id = 9002"));
    evolve(9001, sword.field1());
    SocketStruct185 evolved;
    ASSERT_TRUE(player.Await(10215, &evolved));
    // The uid stays and the item id becomes 1004, which is how the level and the gem, stored under
    // the uid, stay with the sword.
    EXPECT_EQ(evolved.field1(), sword.field1()) << "the same item, evolved";
    EXPECT_EQ(evolved.field3().field1(), 1004);
    ASSERT_TRUE(player.Enter(roleId, &snapshot));
    EXPECT_EQ(ExtraOf(snapshot, sword.field1()), "lvl2#gems1,1,2003;2,1,-1;3,0,-1;4,0,-1;5,0,-1;6,0,-1");
    // Counts are not negative here, so a sum of 0 means that none of the three is left. The gem
    // 2003 in the socket is no item in the bag and is not counted.
    EXPECT_EQ(CountOf(snapshot, 5002) + CountOf(snapshot, 6001) + CountOf(snapshot, 2001), 0) << "the scroll and the materials are used";
}

TEST(GameWorkbench, AnItemUpgradeUsesTheItemAndItsMaterialsForTheResult)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    ServedWorld world(path);
    ASSERT_TRUE(world.Start());
    int64_t roleId = 0;
    {
        GamePlayer player(world.Port());
        roleId = player.Join("ivo", "Ivo");
        ASSERT_NE(roleId, 0);
    }
    world.Stop();
    // The travel scroll's upgrade into the satchel takes three iron ore; two are held first.
    const std::string role = std::to_string(roleId);
    ASSERT_TRUE(EditWorldFile(path, "INSERT INTO items (id, role, item, count, position) VALUES (9001, " + role + ", 5002, 1, 20),"
                                    " (9002, " + role + ", 6001, 2, 21), (9003, " + role + ", 5001, 1, 22)"));
    ASSERT_TRUE(world.Start());
    GamePlayer player(world.Port());
    ASSERT_TRUE(player.SignIn("ivo", "ivo-password"));
    ASSERT_TRUE(player.Enter(roleId));
    // Naming the same uid twice is what makes this an upgrade and not an evolution.
    auto upgrade = [&](int64_t uid) { SendUse(player, uid, uid); };
    upgrade(9003);
    EXPECT_EQ(player.AwaitRefusal(), 9553) << "a potion has no upgrade";
    upgrade(9001);
    EXPECT_EQ(player.AwaitRefusal(), 1104) << "two iron ore of three";
    SocketStruct204 snapshot;
    ASSERT_TRUE(player.Enter(roleId, &snapshot));
    EXPECT_EQ(CountOf(snapshot, 5002), 1) << "a refused upgrade takes nothing";
    EXPECT_EQ(CountOf(snapshot, 6001), 2);

    ASSERT_TRUE(EditWorldFile(path, "UPDATE items SET count = 3 WHERE id = 9002"));
    upgrade(9001);
    SocketStruct185 satchel;
    ASSERT_TRUE(player.Await(10215, &satchel));
    // The result is checked by its item id alone; unlike in the evolution, the test does not
    // expect the uid to stay.
    EXPECT_EQ(satchel.field3().field1(), 7004);
    ASSERT_TRUE(player.Enter(roleId, &snapshot));
    EXPECT_EQ(CountOf(snapshot, 7004), 1);
    EXPECT_EQ(CountOf(snapshot, 5002) + CountOf(snapshot, 6001), 0) << "the scroll and the ore are used";
}

TEST(GameWorldFile, SchemaIsMigratedAndANewerFileRefused)
{
    TempFolder folder;
    std::string path = folder.Path() + "/world.db";
    std::string error;
    {
        // The block ends the connection's lifetime before the server opens the same file.
        gameserver::Database db;
        ASSERT_TRUE(db.Open(path, error)) << error;
        ASSERT_TRUE(gameserver::MigrateWorld(db, error)) << error;
        gameserver::Statement* version = db.Prepare("PRAGMA user_version");
        ASSERT_TRUE(version && version->Step());
        EXPECT_EQ(version->Int(0), gameserver::kWorldSchemaVersion);
        gameserver::Statement* mode = db.Prepare("PRAGMA journal_mode");
        ASSERT_TRUE(mode && mode->Step());
        EXPECT_EQ(mode->Text(0), "wal");
        // Migrating again changes nothing.
        ASSERT_TRUE(gameserver::MigrateWorld(db, error)) << error;
        ASSERT_TRUE(db.Execute("PRAGMA user_version = 99"));
    }
    gameserver::GameServer server;
    gameserver::GameServerOptions options;
    options.databasePath = path;
    options.dataFolder = SampleTablesFolder();
    EXPECT_FALSE(server.Open(options, error));
    // The data folder is a valid one, and the text must say "newer", so a refusal for some other
    // reason does not pass.
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
}
