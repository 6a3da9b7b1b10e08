// The union war field on the union bench: the walk limits by phase and side, the challenge
// geometry, the job and position mappings, the player records keyed by player id (added and
// removed without a trace, the local player only on the score panel and at the place the server
// gives it, counted on its side), its walks told to the server, the name labels over the actors, one
// challenge (20103) per fight phase on the test server, the duel's launch record, the actors' looks,
// pets and markers on the sample tables and resources, and the score panel's texts and land records.
using System.Collections.Generic;
using System.Linq;
using BattleTests;
using GameNetTests;
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Screens.UnionWar;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using SpriteAnim;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionWarFieldTests
    {
        const long SideA = 900, SideB = 901;

        static UnionWarHud Hud(ScreenBench bench)
        {
            GameObject holder = bench.Child("union war hud");
            var hud = holder.AddComponentOfType<UnionWarHud>();
            hud.titleLabel = UnionPanelWidgets.Text(holder, "title");
            hud.countLabelA = UnionPanelWidgets.Text(holder, "count A");
            hud.countLabelB = UnionPanelWidgets.Text(holder, "count B");
            hud.ownLabelA = UnionPanelWidgets.Text(holder, "own A");
            hud.ownLabelB = UnionPanelWidgets.Text(holder, "own B");
            return hud;
        }

        static UnionWarFieldCtrl Field(ScreenBench bench, UnionWarHud hud, bool weAreSideA)
        {
            var field = bench.Child("union war field").AddComponentOfType<UnionWarFieldCtrl>();
            field.hud = hud;
            field.sideA = SideA;
            field.sideB = SideB;
            field.weAreSideA = weAreSideA;
            field.land = new StructNewLand { Field1 = 31 };
            return field;
        }

        static StructUnionWarPlayer Record(long union, long playerId, int state, long lookId)
        {
            return new StructUnionWarPlayer { Field2 = union, Field3 = playerId, Field4 = state, Field6 = 12,
                                              Field5 = new SocketStruct093 { Field1 = lookId, Field4 = 9 } };
        }

        static void Texts()
        {
            UnionPanelWidgets.AddTexts(UnionWarHud.PreparationTitle, UnionWarHud.FightTitle, UnionWarHud.EndTitle, UnionWarHud.CountSuffix, UnionWarHud.OwnSideMarker);
            UnionBench.Union.Apply11402(new List<SocketStruct120> { new SocketStruct120 { Field1 = SideA, Field2 = "Oak" }, new SocketStruct120 { Field1 = SideB, Field2 = "Pine" } });
        }

        static string L(int id) { return ExlTableSet.LookupText(id); }

        [Test]
        public void StartNeedsTheArenaBoundsThenEntersTheLandsPhase()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.LoadThree();
                var land = new StructNewLand { Field1 = 31, Field2 = 4, Field8 = 90 };
                land.Field4.AddRange(new[] { SideB, SideA });
                UnionBench.Hub.refA = land;
                UnionWarFieldCtrl.current = null;
                var early = union.bench.Child("field without bounds").AddComponentOfType<UnionWarFieldCtrl>();
                ScriptedInput.Frame();
                Assert.IsNull(UnionWarFieldCtrl.current, "nothing runs without the arena bounds");
                Object.DestroyNoDelay(early.GameObjectGetter());

                union.bench.Child(UnionWarFieldCtrl.ArenaBoundsName).AddComponentOfType<MapBounds>();
                var field = union.bench.Child("field").AddComponentOfType<UnionWarFieldCtrl>();
                ScriptedInput.Frame();
                Assert.AreSame(field, UnionWarFieldCtrl.current);
                Assert.AreEqual(new object[] { SideB, SideA, false, 4, 20000 },
                    new object[] { field.sideA, field.sideB, field.weAreSideA, field.phase, UnionBench.Hub.sceneChoice.nextScene });
                Assert.AreEqual(90f, field.timeLeft, 0.5f);
                List<BenchRequest> sent = UnionBench.SentBeforeFence(server, 20101);
                Assert.AreEqual(new[] { "31,,,," }, sent.Select(UnionBench.Fields).ToArray());
                UnionWarFieldCtrl.current = null;
            }
        }

        [TestCase(true, 3, 1000f, 400f, 800f, 300f)]
        [TestCase(false, 3, 100f, -5f, 2180f, 0f)]
        [TestCase(true, 3, 500f, 200f, 500f, 200f)]
        [TestCase(true, 4, 1000f, 400f, 1000f, 350f)]
        [TestCase(false, 4, -20f, -30f, 10f, 20f)]
        [TestCase(true, 4, 5000f, 100f, 3000f, 100f)]
        public void AWalkStaysInTheOwnHalfWhilePreparingAndInTheArenaOtherwise(bool sideA, int phase, float x, float y, float toX, float toY)
        {
            using (var union = new UnionBench())
            {
                UnionWarFieldCtrl field = Field(union.bench, null, sideA);
                field.arenaBounds = union.bench.Child("bounds").AddComponentOfType<MapBounds>();
                field.arenaBounds.top = 350; field.arenaBounds.bottom = 20; field.arenaBounds.left = 10; field.arenaBounds.right = 3000;
                field.phase = phase;
                Assert.AreEqual(new Vector3(toX, toY, 7f), field.ClampMoveTarget(new Vector3(x, y, 7f)));
            }
        }

        [TestCase(100f, 50f, true)]
        [TestCase(80f, 50f, true)]
        [TestCase(120f, 75f, true)]
        [TestCase(79f, 50f, false)]
        [TestCase(121f, 50f, false)]
        [TestCase(100f, 49f, false)]
        [TestCase(100f, 76f, false)]
        public void TheChallengeSpotIsTheLowerQuarterOfTheEnemysSpriteBox(float x, float y, bool target)
        {
            // An enemy at (100, 50) whose sprite is 40 wide and 100 high.
            Assert.AreEqual(target, UnionWarFieldCtrl.IsOnChallengeSpot(new Vector3(x, y, 0), new Vector3(100, 50, 0), 40, 100));
        }

        [Test]
        public void JobsMapToPlayerRowsAndTheThirdFloatIsX()
        {
            CollectionAssert.AreEqual(new[] { 1, 3, 2, 4, 0, 0 }, new[] { 0, 1, 2, 3, 4, -1 }.Select(UnionWarFieldCtrl.JobToConfigRow));
            Assert.AreEqual(new Vector3(3, 2, 1), UnionWarFieldCtrl.FieldPosition(new SocketStruct087 { Field1 = 1, Field2 = 2, Field3 = 3 }));
        }

        [Test]
        public void PlayersAreKeyedByTheirIdAndLeaveNoActorWhenRemoved()
        {
            using (var union = new UnionBench())
            {
                Texts();
                UnionWarHud hud = Hud(union.bench);
                UnionWarFieldCtrl field = Field(union.bench, hud, true);
                hud.Init(field.land, SideA, SideB);
                field.OnUnitList(new List<StructUnionWarPlayer> { Record(SideA, 50, 1, 5000), Record(SideB, 60, 1, 6000), Record(SideA, UnionBench.OwnId, 1, 0) });
                CollectionAssert.AreEquivalent(new long[] { 50 }, field.allies.Keys, "the record's player id, not its appearance id; the local player spawns nothing");
                CollectionAssert.AreEquivalent(new long[] { 60 }, field.enemies.Keys);
                Assert.AreEqual("[ffffff]Oak[-] 2" + L(UnionWarHud.CountSuffix) + "[-]", hud.countLabelA.GetText(), "the local player counts on its side");
                Assert.AreEqual("[ffffff]" + L(UnionWarHud.OwnSideMarker) + "[-] 12[-]", hud.ownLabelA.GetText());

                field.OnUnitList(null);
                field.OnUnitLeft(new S2COuterUnionWar { Field2 = 50 });
                field.OnUnitLeft(new S2COuterUnionWar { Field2 = 60 });
                field.RemoveUnit(77);
                Assert.IsEmpty(field.allies);
                Assert.IsEmpty(field.enemies);
                CollectionAssert.AreEquivalent(new[] { UnionBench.OwnId }, field.units.Keys);
                Assert.AreEqual("[ffffff]Pine[-] 0" + L(UnionWarHud.CountSuffix) + "[-]", hud.countLabelB.GetText());

                field.OnUnitStates(new List<StructUnionWarPlayer> { Record(SideB, 61, 2, 6100) });
                Assert.IsFalse(field.units.ContainsKey(61), "states of players not on the field are ignored");
            }
        }

        // The own actor and an enemy actor made by hand: the actor prefab is game data.
        static ActorObjectPojo_kx Actor(ScreenBench bench, long id, Vector3 at)
        {
            GameObject root = bench.Child("actor " + id);
            root.transform.PositionSetter(at);
            var sprite = root.AddComponentOfType<SpriteRenderer>();
            sprite.minU = -20; sprite.maxU = 20; sprite.minV = 0; sprite.maxV = 100;
            var actor = new ActorObjectPojo_kx { rootObject = root, spriteRenderer = sprite };
            actor.SetActorId(id);
            return actor;
        }

        [Test]
        public void AFreePlayerOnAFreeEnemyChallengesItOncePerFightPhase()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionWarFieldCtrl field = Field(union.bench, null, true);
                field.ownActor = Actor(union.bench, UnionBench.OwnId, new Vector3(100, 60, 0));
                field.enemies[60] = Actor(union.bench, 60, new Vector3(100, 50, 0));
                field.enemies[61] = Actor(union.bench, 61, new Vector3(100, 50, 0));
                field.units[60] = Record(SideB, 60, 2, 60);
                field.units[61] = Record(SideB, 61, 1, 61);
                field.Tick(0.1f);
                Assert.AreEqual(0, field.FindChallengeTarget(), "no target without the local player's record");
                field.units[UnionBench.OwnId] = Record(SideA, UnionBench.OwnId, 1, UnionBench.OwnId);
                Assert.AreEqual(61, field.FindChallengeTarget(), "the enemy in a duel is no target");

                field.Tick(0.1f);
                Assert.IsFalse(field.challengeSent, "no challenge while preparing");
                field.EnterFight(90);
                field.Tick(0.1f);
                field.Tick(0.1f);
                List<BenchRequest> sent = UnionBench.SentBeforeFence(server, 20103);
                Assert.AreEqual(1, sent.Count);
                Assert.AreEqual("31,7,61,,", UnionBench.Fields(sent[0]));

                field.StartDuel(UnionBench.OwnId, 61);
                GameEventHub hub = UnionBench.Hub;
                Assert.IsFalse(field.challengeSent);
                Assert.AreEqual(new object[] { 2, 10625, true }, new object[] { hub.sceneChoice.mode, hub.sceneChoice.nextScene, hub.flagD });
                CollectionAssert.AreEqual(new long[] { UnionBench.OwnId, 61 }, hub.battleMembers.Select(m => m.Field1));
                Assert.IsEmpty(field.units, "the duel cleans the field up");
                Assert.IsNull(field.ownActor);
            }
        }

        [Test]
        public void LabelsAreYellowForThePlayerWhiteForItsSideRedOtherwiseAndGoWithTheirActor()
        {
            using (var union = new UnionBench())
            {
                UnionWarFieldCtrl field = Field(union.bench, null, false);
                field.labelPrefab = union.bench.Child("label prefab");
                field.labelPrefab.AddComponentOfType<NameLabel>();
                field.units[50] = Record(SideB, 50, 1, 50);
                field.units[60] = Record(SideA, 60, 2, 60);
                CollectionAssert.AreEqual(new[] { Color.Yellow, Color.White, Color.Red, Color.Red },
                    new[] { UnionBench.OwnId, 50, 60, 99 }.Select(field.LabelColour));

                ActorObjectPojo_kx actor = Actor(union.bench, 60, new Vector3(4, 5, 0));
                field.enemies[60] = actor;
                field.ApplyUnitState(actor);
                Assert.AreEqual(new object[] { Color.Red, false, actor }, new object[] { actor.label.colour, actor.label.active, actor.label.actor }, "in a duel");
                GameObject labelObject = actor.label.GameObjectGetter();
                field.OnUnitStates(new List<StructUnionWarPlayer> { Record(SideA, 60, 5, 60) });
                Assert.IsFalse(field.units.ContainsKey(60), "state 5 leaves the field");
                ScriptedInput.Frame();
                Assert.IsTrue(labelObject == null, "the label goes with its actor");
            }
        }

        // Job 0 is player row 1; on the sample tables appearance ids 1 and 2 name plain_robe and
        // iron_armour, and pet 2's model names pets/cat_a and pets/cat_b.
        static SocketStruct093 Look(long id, int job)
        {
            return new SocketStruct093 { Field1 = id, Field4 = job, Field6 = 1, Field7 = 2, Field12 = new SocketStruct087 { Field1 = 1, Field2 = 2, Field3 = 3 },
                                         Field16 = new SocketStruct150 { Field1 = 1, Field2 = 2 } };
        }

        static ActorObjectPojo_kx SpawnedEnemy(UnionWarFieldCtrl field, long id)
        {
            ActorObjectPojo_kx actor = null;
            for (int frame = 0; frame < 10 && actor == null; frame++)
            {
                ScriptedInput.Frame();
                field.enemies.TryGetValue(id, out actor);
            }
            return actor;
        }

        [Test]
        public void AnotherPlayersActorWearsItsLoadedLooksAndPetAtItsRecordsPlace()
        {
            using (var union = new UnionBench())
            using (new SampleTables())
            {
                UnionWarFieldCtrl field = Field(union.bench, null, true);
                CollectionAssert.AreEqual(new[] { "bundles/plain_robe.assetbundle", "bundles/iron_armour.assetbundle", "bundles/pets/cat_a.assetbundle",
                                                  "bundles/pets/cat_b.assetbundle" }, field.LoadUnitAssets(Look(60, 0), 1));
                ScriptedInput.Frame();
                Assert.IsEmpty(field.enemies, "a player not on the field gets no actor when its assets arrive");
                Assert.Throws<System.InvalidCastException>(() => field.OnAssetsLoaded(new List<object> { Look(60, 0) }));

                field.OnUnitList(new List<StructUnionWarPlayer> { new StructUnionWarPlayer { Field2 = SideB, Field3 = 60, Field4 = 1, Field5 = Look(60, 0) } });
                ActorObjectPojo_kx actor = SpawnedEnemy(field, 60);
                Assert.IsNotNull(actor);
                Assert.AreEqual(new object[] { "plain_robe", "iron_armour", 1L, 60L, true }, new object[] { actor.lookA, actor.lookB, actor.kindId, actor.id, actor.visible });
                Assert.AreEqual(new Vector3(3, 2, 1), actor.rootObject.transform.PositionGetter());
                Assert.IsNotNull(actor.follower, "the shown pet follows the actor");
                Assert.AreEqual(2, actor.follower.configId);
                Assert.IsTrue(actor.follower.GameObjectGetter().activeSelf);

                GameObject root = actor.rootObject;
                field.RemoveUnit(60);
                ScriptedInput.Frame();
                Assert.IsEmpty(field.enemies);
                Assert.IsTrue(root == null, "the actor leaves with its record");
            }
        }

        [Test]
        public void TheOwnActorIsAnAllyWithItsJobsRowAndItsShownPet()
        {
            using (var union = new UnionBench())
            using (new SampleTables())
            {
                UnionBench.Hub.selfInfo = new SocketStruct102 { Field1 = UnionBench.OwnId, Field5 = 2, Field34 = new SocketStruct150 { Field1 = 1, Field2 = 1 } };
                UnionWarFieldCtrl field = Field(union.bench, null, true);
                field.SpawnOwnActor();
                ActorObjectPojo_kx own = field.ownActor;
                Assert.IsNotNull(own);
                Assert.AreSame(own, field.allies[UnionBench.OwnId]);
                Assert.AreEqual(new object[] { "", "", 2L, UnionBench.OwnId }, new object[] { own.lookA, own.lookB, own.kindId, own.id }, "nothing worn: no looks");
                Assert.AreEqual(1, own.follower.configId);

                UnionBench.Hub.selfInfo = new SocketStruct102 { Field1 = UnionBench.OwnId, Field5 = 7 };
                UnionWarFieldCtrl other = Field(union.bench, null, true);
                other.SpawnOwnActor();
                Assert.IsNull(other.ownActor, "a job outside 0 to 3 has no row");
            }
        }

        [Test]
        public void TheOwnActorTakesTheServersPlaceAndWalksWhereTappedTellingTheServer()
        {
            using (var union = new UnionBench())
            using (new SampleTables())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionBench.Hub.selfInfo = new SocketStruct102 { Field1 = UnionBench.OwnId, Field5 = 0 };
                UnionWarFieldCtrl field = Field(union.bench, null, false);
                field.SpawnOwnActor();
                ActorObjectPojo_kx own = field.ownActor;
                Assert.IsNotNull(own);
                StructUnionWarPlayer record = Record(SideB, UnionBench.OwnId, 1, UnionBench.OwnId);
                record.Field5.Field12 = new SocketStruct087 { Field1 = 0, Field2 = 150, Field3 = 2580 };
                field.OnUnitList(new List<StructUnionWarPlayer> { record });
                Assert.AreEqual(new Vector3(2580, 150, 0), own.rootObject.transform.PositionGetter(), "the server's place, not the last scene's");
                Assert.AreEqual(ActorBehaviour.WalkSpeed, own.behaviour.moveSpeed, "the idle pose keeps the walking speed");

                field.WalkOwnActorTo(new Vector3(2000, 150, 0));
                for (int frame = 0; frame < 5; frame++)
                    ScriptedInput.Frame();
                Assert.Less(own.rootObject.transform.PositionGetter().x, 2580f, "the actor walks");
                Assert.AreEqual(1, UnionBench.SentBeforeFence(server, 10116).Count, "the walk is told to the server for the others");
            }
        }

        [Test]
        public void ANameLabelShowsItsActorsNameInItsColourOverItWhileActive()
        {
            using (var union = new UnionBench())
            {
                GameObject holder = union.bench.Child("label");
                var label = holder.AddComponentOfType<NameLabel>();
                label.text = UnionPanelWidgets.Text(holder, "name");
                ActorObjectPojo_kx actor = Actor(union.bench, 60, new Vector3(40, 50, 0));
                actor.ownerRecord = new PlayerPojo_kx { name = "Brynna" };
                label.Setup(actor, Color.Red, true);
                Assert.AreEqual(new object[] { "Brynna", Color.Red, true, new Vector3(40, 50, 0) + label.offset },
                    new object[] { label.text.GetText(), label.text.GetColor(), label.text.GameObjectGetter().activeSelf, holder.transform.PositionGetter() });

                actor.rootObject.transform.PositionSetter(new Vector3(90, 60, 0));
                label.Refresh();
                Assert.AreEqual(new Vector3(90, 60, 0) + label.offset, holder.transform.PositionGetter(), "it follows its actor");
                label.Setup(actor, Color.Red, false);
                Assert.IsFalse(label.text.GameObjectGetter().activeSelf, "a label of a duellist is hidden");
            }
        }

        static Component Marker(ScreenBench bench, string name)
        {
            GameObject marker = bench.Child(name);
            marker.AddComponentOfType<SpriteRenderer>();
            return marker.AddComponentOfType<SpriteAnimation>();
        }

        [Test]
        public void MarkersGetTheirClipOnceAndAMissingClipIsLoggedOnceAndSkipped()
        {
            using (var union = new UnionBench())
            {
                UnionWarFieldCtrl field = Field(union.bench, null, true);
                field.sideMarkerA = Marker(union.bench, "side marker a");
                field.sideMarkerB = Marker(union.bench, "side marker b");
                field.moveMarker = Marker(union.bench, "move marker");
                field.sideMarkerClipB = "union war/no such marker";
                var log = new LogRecorder();
                log.Start();
                try
                {
                    field.ShowSideMarkers(true);
                    field.ShowSideMarkers(true);
                }
                finally
                {
                    log.Stop();
                }
                var a = (SpriteAnimation)field.sideMarkerA;
                var b = (SpriteAnimation)field.sideMarkerB;
                Assert.AreEqual("figure/npc 7/idle", a.defaultClip.name, "the sample's side markers are signposts");
                Assert.IsNull(b.defaultClip);
                Assert.AreEqual(new[] { 200, 200 }, new[] { a.GetComponent<SpriteRenderer>().depthOrder, b.GetComponent<SpriteRenderer>().depthOrder });
                CollectionAssert.AreEqual(new[] { UnionWarFieldCtrl.MissingMarkerText + "bundles/union war/no such marker.assetbundle" }, log.messages);

                field.ShowMoveMarker(true, new Vector3(4, 5, 0));
                var move = (SpriteAnimation)field.moveMarker;
                Assert.AreEqual(new object[] { true, new Vector3(4, 5, 0), "spark" },
                    new object[] { move.GameObjectGetter().activeSelf, move.GameObjectGetter().transform.LocalPositionGetter(), move.defaultClip.name });
                field.ShowMoveMarker(false, UnionWarFieldCtrl.HiddenMarkerPosition);
                field.ShowSideMarkers(false);
                Assert.AreEqual(new[] { false, false, false }, new[] { move.GameObjectGetter().activeSelf, a.GameObjectGetter().activeSelf, b.GameObjectGetter().activeSelf });
            }
        }

        [Test]
        public void TheScorePanelNamesThePhaseTheSidesAndFollowsItsLandsRecords()
        {
            using (var union = new UnionBench())
            {
                Texts();
                UnionBench.LoadThree();
                UnionWarHud hud = Hud(union.bench);
                hud.Init(new StructNewLand { Field1 = 31, Field2 = 3 }, SideA, -1);
                Assert.AreEqual("[00ff00]" + L(20048) + "[-]", hud.titleLabel.GetText());
                Assert.AreEqual(new[] { "[ffffff]Oak[-]", "" }, new[] { hud.countLabelA.GetText(), hud.countLabelB.GetText() }, "side -1 has no name");
                Assert.AreEqual("[ffffff]" + L(20053) + "[-]", hud.ownLabelA.GetText(), "the bench's union 900 is side A");
                hud.countLabelB.SetText("kept");
                hud.SetCounts(3, 0);
                Assert.AreEqual(new[] { "[ffffff]Oak[-] 3" + L(20051) + "[-]", "kept" }, new[] { hud.countLabelA.GetText(), hud.countLabelB.GetText() });
                hud.SetTitleFight();
                Assert.AreEqual("[ffffff]" + L(20049) + "[-]", hud.titleLabel.GetText());
                hud.SetTitleEnd(905);
                Assert.AreEqual("[ffd700]" + L(20050) + " [-]", hud.titleLabel.GetText(), "an unknown union has an empty name");

                GameEventHub.RaiseUnionWarRecordReceived(new S2CUnionWarRecord { Field1 = 32, Field2 = new StructKeyValue { Field1 = 1 } });
                Assert.IsEmpty(hud.land.Field9, "another land's record");
                GameEventHub.RaiseUnionWarRecordReceived(new S2CUnionWarRecord { Field1 = 31, Field2 = new StructKeyValue { Field1 = 2 } });
                CollectionAssert.AreEqual(new long[] { 2 }, hud.land.Field9.Select(e => e.Field1));
            }
        }
    }
}
