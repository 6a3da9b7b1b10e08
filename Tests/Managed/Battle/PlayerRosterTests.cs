using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    // The player roster on the sample town: its records and caches, the town it builds and tears
    // down, and the players the hub lists.
    [TestFixture]
    public class PlayerRosterTests
    {
        static GameEventHub Hub { get { return TownStage.Hub; } }

        [TestCase(0, 1)]
        [TestCase(1, 3)]
        [TestCase(2, 2)]
        [TestCase(3, 4)]
        [TestCase(4, 0)]
        [TestCase(-1, 0)]
        public void TheClassGivesTheModelKind(int classNumber, int kind)
        {
            Assert.AreEqual(kind, PlayerRoster.ClassToModelKind(classNumber));
        }

        [Test]
        public void RecordsAreCachedByKindMadeFreshOnRequestAndNamesRememberedPerSlot()
        {
            var tables = new SampleTables();
            var holder = new GameObject("roster");
            PlayerRoster roster = holder.AddComponentOfType<PlayerRoster>();
            try
            {
                Assert.IsNull(roster.GetPlayerConfig(0));
                Assert.IsNull(roster.playerConfigCache, "kind 0 makes no cache");
                Assert.AreSame(roster.GetPlayerConfig(3), roster.GetPlayerConfig(3));
                Assert.AreNotSame(roster.CreatePlayerRecord(3), roster.CreatePlayerRecord(3));
                Assert.IsNull(roster.LoadPrefabCached(""));
                Assert.IsNull(roster.LoadPrefabCached("shared/nothing"));
                Assert.IsFalse(roster.prefabCache.ContainsKey("shared/nothing"), "a missing prefab is tried again next time");
                Assert.AreSame(roster.LoadPrefabCached(PlayerRoster.PlayerPrefabPath), roster.LoadPrefabCached(PlayerRoster.PlayerPrefabPath));

                Assert.AreEqual("iron_armour", roster.GetCachedRowText(2, 1));
                Assert.AreEqual("plain_robe", roster.GetCachedRowText(1, 0));
                Assert.AreEqual("swift_boots", roster.GetCachedRowText(3, 2));
                Assert.AreEqual(3, roster.records.cachedTextId1, "slot 2 overwrites the memo of slot 1");
                Assert.AreEqual(1, roster.records.cachedTextId0);

                // Pet 1 has model 2, both of whose assets are one; pet 2 has model 1 with two.
                List<string> names = roster.AddPetAssetNames(1, new List<string>());
                CollectionAssert.AreEqual(new[] { "bundles/pets/dog.assetbundle" }, names);
                names = roster.AddPetAssetNames(2, new List<string> { "bundles/pets/cat_a.assetbundle" });
                CollectionAssert.AreEqual(new[] { "bundles/pets/cat_a.assetbundle", "bundles/pets/cat_b.assetbundle" }, names);
                Assert.AreEqual(2, roster.AddPetAssetNames(99, names).Count, "a pet without a row adds nothing");
            }
            finally
            {
                Object.DestroyImmediateDefault(holder);
                tables.Dispose();
            }
        }

        // The scene-state notices the server received, as the sizes of their bodies: a notice of 0
        // is empty (a field at its default is not written), one of 1 takes two bytes.
        static List<string> Notices(BattleServer server)
        {
            server.Requests();
            var sizes = new List<string>();
            foreach (string line in server.process.Transcript())
                if (line.Contains(" id=10404 "))
                    sizes.Add(line.Substring(line.IndexOf(" bytes=", System.StringComparison.Ordinal) + 7).Split(' ')[0]);
            return sizes;
        }

        [Test]
        public void TheTownIsBuiltAnnouncedAndTornDownWithItsNotices()
        {
            using (var server = new BattleServer())
            {
                int readies = 0, closes = 0;
                RosterReadyHandler ready = () => readies++;
                RosterClosedHandler closed = () => closes++;
                Hub.RosterReady += ready;
                Hub.RosterClosed += closed;
                try
                {
                    using (var town = new TownStage())
                    {
                        PlayerRoster roster = town.roster;
                        Assert.IsTrue(roster.IsReady());
                        Assert.AreEqual(1, readies);
                        Assert.IsNotNull(roster.localActor);
                        Assert.AreSame(roster.localActor, roster.playerActors[TownStage.LocalId]);
                        Assert.AreSame(roster.localActor, roster.FindListedActor(TownStage.LocalId));
                        Assert.AreEqual(1L, roster.localActor.kindId, "class 0 is model kind 1");
                        CollectionAssert.AreEqual(new[] { 180L }, roster.tableActors.Keys);
                        CollectionAssert.AreEqual(new[] { 900L }, roster.sceneActors.Keys);
                        Assert.AreEqual(PlayerRoster.KindOneLinkName, roster.sceneActors[900].rootObject.name);
                        Assert.AreEqual(new Vector3(400f, 300f, 0f), roster.tableActors[180].rootObject.transform.PositionGetter());
                        Assert.AreEqual(1, roster.clickTargetsA.Count);
                        Assert.AreEqual(1, roster.clickTargetsB.Count);
                        Assert.AreEqual(20, GameEventHub.shownPlayerLimit, "the whole display-count setting by default");
                        CollectionAssert.AreEqual(new[] { "0" }, Notices(server), "the start notice");
                    }
                    Assert.IsNull(PlayerRoster.current);
                    Assert.AreEqual(1, closes);
                    CollectionAssert.AreEqual(new[] { "0", "2" }, Notices(server), "the leave notice");

                    using (new TownStage(r => Hub.skipNotice = true)) {}
                    CollectionAssert.AreEqual(new[] { "0", "2", "0" }, Notices(server), "a skipped leave sends no notice");
                }
                finally
                {
                    Hub.RosterReady -= ready;
                    Hub.RosterClosed -= closed;
                }
            }
        }

        [Test]
        public void TableActorsAreBuiltUntilAnActorIdOfZeroAndSkipPlaceholdersAndOtherScenes()
        {
            string[] columns = { "id", "scene", "x", "y", "speed", "clipa", "clipb", "texturea", "textureb" };
            ExlTable table = TableFixtures.Indexed(columns,
                new object[] { 181, 4, 10, 10, 1f, "figure/idle", "figure/attack", "a", "b" },
                new object[] { 182, TownStage.TownScene, 20, 20, 1f, "figure/idle", PlayerRoster.PlaceholderClip, "a", "b" },
                new object[] { 183, TownStage.TownScene, 30, 30, 1f, "figure/idle", "figure/attack", "a", "b" },
                new object[] { 0, TownStage.TownScene, 40, 40, 1f, "figure/idle", "figure/attack", "a", "b" },
                new object[] { 184, TownStage.TownScene, 50, 50, 1f, "figure/idle", "figure/attack", "a", "b" });
            using (var town = new TownStage(r => SharedSceneTables.Instance.sceneObjectTable = table))
            {
                CollectionAssert.AreEqual(new[] { 183L }, town.roster.tableActors.Keys);
                Assert.IsTrue(town.roster.tableActors[183].spriteAnimation.IsPlaying("idle"), "sets that do not load leave the clips as they are");
            }
        }

        [Test]
        public void AListedPlayerIsBuiltOnceAndBeyondTheLimitWithItsFlagFalse()
        {
            using (var town = new TownStage())
            {
                PlayerRoster roster = town.roster;
                PlayerPojo_kx config = roster.CreatePlayerRecord(2);
                Assert.IsTrue(roster.BuildListedPlayer(1, 77, config, "", "", new Vector3(300f, 200f, 0f), null));
                Assert.IsFalse(roster.BuildListedPlayer(1, 77, config, "", "", Vector3.Zero, null), "a second build of the player");
                Assert.IsTrue(roster.playerActors[77].IsAlive());
                roster.playerShown[78] = false;
                Assert.IsTrue(roster.BuildListedPlayer(1, 78, config, "", "", Vector3.Zero, new SocketStruct150 { Field1 = 1, Field2 = 2 }));
                ActorObjectPojo_kx hidden = roster.playerActors[78];
                Assert.IsFalse(hidden.IsAlive());
                Assert.IsFalse(hidden.rootObject.activeSelf);
                Assert.IsNotNull(hidden.follower);
                Assert.IsFalse(hidden.follower.GameObjectGetter().activeSelf, "its pet is put away too");
            }
        }

        // Players 1, 2, 3, the local player and 4 with a limit of 3: the i-th load starts after
        // i x 0.1 s; the local player is shown wherever it stands and is not loaded again.
        [Test]
        public void ListedPlayersLoadStaggeredAndOnlyTheFirstWithinTheLimitAreShown()
        {
            using (var town = new TownStage())
            {
                PlayerRoster roster = town.roster;
                Hub.sceneMembers.AddRange(new[] { TownStage.Listed(1), TownStage.Listed(2, 1), TownStage.Listed(3, 2),
                                                  TownStage.Listed(TownStage.LocalId), TownStage.Listed(4, 3) });
                GameEventHub.shownPlayerLimit = 3;
                roster.RefreshPlayers();
                roster.RefreshPlayers();
                Assert.IsTrue(roster.playerShown[1] && roster.playerShown[2] && roster.playerShown[3]);
                Assert.IsTrue(roster.playerShown[TownStage.LocalId]);
                Assert.IsFalse(roster.playerShown[4]);

                // Frames at 0.025 s and every 0.05 s after, never on a start time.
                var built = new List<int>();
                for (int step = 0; step < 10; step++)
                {
                    UIKitTestSupport.ScriptedInput.Frame(step == 0 ? 0.025 : 0.05);
                    built.Add(roster.playerActors.Count - 1);
                }
                CollectionAssert.AreEqual(new[] { 1, 1, 2, 2, 3, 3, 3, 3, 4, 4 }, built);
                Assert.AreEqual(4, Object.FindObjectsOfType(typeof(ActorBehaviour)).Length, "two refreshes build every player once (player 4 inactive)");
                Assert.IsTrue(roster.playerActors[3].IsAlive());
                Assert.IsFalse(roster.playerActors[4].IsAlive());
                Assert.AreEqual(new Vector3(300f, 200f, 0f), roster.playerActors[1].rootObject.transform.PositionGetter());

                GameEventHub.shownPlayerLimit = 5;
                GameEventHub.RaiseShownPlayerLimitChanged();
                Assert.IsTrue(roster.playerActors[4].IsAlive(), "the settings' higher limit shows player 4 at once");
            }
        }

        [Test]
        public void LeavingPlayersLoseActorAndRecordAndTheirCollectionsComeOncePerFrame()
        {
            using (var town = new TownStage())
            {
                PlayerRoster roster = town.roster;
                PlayerPojo_kx config = roster.CreatePlayerRecord(1);
                Hub.sceneMembers.AddRange(new[] { TownStage.Listed(61), TownStage.Listed(62), TownStage.Listed(63) });
                roster.BuildListedPlayer(1, 61, config, "", "", Vector3.Zero, null);
                roster.BuildListedPlayer(1, 62, config, "", "", Vector3.Zero, null);
                town.stage.Frames(1);

                int before = System.GC.CollectionCount(System.GC.MaxGeneration);
                GameEventHub.RaisePlayerLeft(61);
                GameEventHub.RaisePlayerLeft(62);
                GameEventHub.RaisePlayerLeft(63);
                Assert.IsNull(roster.FindPlayerActor(61));
                Assert.IsNull(roster.FindPlayerActor(62));
                Assert.AreEqual(0, Hub.sceneMembers.Count, "a player without an actor loses its record too");
                Assert.IsTrue(roster.collectionRequested);
                town.stage.Frames(1);
                Assert.IsFalse(roster.collectionRequested);
                Assert.LessOrEqual(System.GC.CollectionCount(System.GC.MaxGeneration) - before, 1);
            }
        }

        [Test]
        public void LookLevelAndValueChangesReachTheActorAndALookOfNoItemsPutsTheBaseLooksBack()
        {
            using (var town = new TownStage())
            {
                ActorObjectPojo_kx local = town.roster.localActor;
                GameEventHub.RaiseLookChanged(TownStage.LocalId, 2, 3);
                Assert.AreEqual("iron_armour", local.lookA);
                Assert.AreEqual("swift_boots", local.lookB);
                GameEventHub.RaiseLookChanged(TownStage.LocalId, 0, 0);
                Assert.AreEqual("warrior_a", local.lookA);
                Assert.AreEqual("warrior_b", local.lookB);
                GameEventHub.RaiseLookChanged(404, 2, 3);
                Assert.AreEqual("warrior_a", local.lookA, "a player without an actor changes nothing");

                GameEventHub.RaiseLevelChanged(TownStage.LocalId, 12);
                GameEventHub.RaisePlayerValue(TownStage.LocalId, 34);
                Assert.AreEqual(12, Hub.localPlayerInfo.level);
                Assert.AreEqual(12, local.ownerRecord.GetBarLabelValue());
                Assert.AreEqual(34, Hub.localPlayerInfo.valueB);
                Assert.AreEqual(34, local.ownerRecord.infoValueB);
            }
        }
    }
}
