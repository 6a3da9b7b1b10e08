using System.Collections.Generic;
using System.Linq;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace BattleTests
{
    // The battle's set-up by type and its start handshake on the fixture battle scene: the sample
    // actors placed for the type, the start once the scene and the server are both ready, the popups
    // and the bounds of the current area; the ready requests on the test server.
    [TestFixture]
    public class BattleStartTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static SocketStruct093 Member(long id, int classValue, int appearanceA = 0, int appearanceB = 0, int bonus = 0)
        {
            return new SocketStruct093 { Field1 = id, Field2 = "m" + id, Field3 = 7, Field4 = classValue, Field6 = appearanceA,
                Field7 = appearanceB, Field13 = bonus };
        }

        // The hub's member list for the test, restored afterwards.
        sealed class Members : System.IDisposable
        {
            readonly List<SocketStruct093> before = Hub.battleMembers;
            public Members(params SocketStruct093[] members) { Hub.battleMembers = new List<SocketStruct093>(members); }
            public void Dispose() { Hub.battleMembers = before; }
        }

        [Test]
        public void TheSetUpByTypeShowsTheControlsAndPutsTheIntroPiecesAway()
        {
            // battle type, the HUD root left active, the start popup kept, member bars prepared
            object[][] cases = { new object[] { 0, false, false, true }, new object[] { 3, true, true, false }, new object[] { 1, false, false, true } };
            foreach (object[] c in cases)
                using (var scene = new BattleScene((int)c[0], BattleScene.FixtureStage, BattleScene.Player(2)))
                {
                    var registry = scene.Open<StartRegistry>();
                    registry.ui.startRoot = scene.stage.Keep(new GameObject("start"));
                    registry.ui.startRoot.SetActive(false);
                    registry.ui.battleControls = scene.stage.Keep(new GameObject("controls"));
                    registry.ui.battleControls.SetActive(false);
                    registry.ui.hudRoot = scene.stage.Keep(new GameObject("hud"));
                    registry.ui.confirmPopup = scene.stage.Keep(new GameObject("popup"));
                    scene.Frames(1);
                    string type = "type " + c[0];
                    Assert.IsTrue(registry.ui.startRoot.activeSelf, type);
                    Assert.IsTrue(registry.ui.battleControls.activeSelf, type);
                    Assert.AreEqual((bool)c[1], registry.ui.hudRoot.activeSelf, type);
                    Assert.AreEqual((bool)c[2], registry.ui.confirmPopup != null, type);
                    Assert.AreEqual((bool)c[3] ? 1 : 0, registry.Calls("MemberBars").Count, type);
                    StartScene.ReleaseSetUpActors(registry);
                }
        }

        [Test]
        public void AStageStartsOnTheSecondStartAndAStartedBattleIgnoresTheServersStart()
        {
            using (var started = new StartScene(0, false))
            {
                StartRegistry registry = started.registry;
                Assert.IsNotNull(registry.scene.localActor, "the stage set-up placed the local player");
                Assert.IsFalse(registry.scene.localActor.AreActionsEnabled());
                registry.calls.Clear();
                registry.StartStageBattle();
                Assert.IsTrue(registry.state.sceneReady);
                Assert.IsFalse(registry.state.battleStarted, "the first start only marks the scene ready");
                Assert.IsEmpty(registry.Calls("StartArea"));
                registry.OnBattleStartEvent();
                Assert.IsTrue(registry.state.battleStarted);
                Assert.IsTrue(registry.state.battleRunning);
                Assert.IsTrue(registry.state.areaTimersOn);
                Assert.IsTrue(registry.scene.localActor.AreActionsEnabled(), "the actors act");
                Assert.IsNotNull(registry.kills.killRecords);
                Assert.AreEqual(new[] { "StartArea 0", "Notice True" }, registry.calls.ToArray(), "the area starts, the notice plays");
                Assert.IsTrue(registry.state.noticeShown);
                registry.OnBattleStartEvent();
                Assert.AreEqual(1, registry.Calls("StartArea").Count, "a second start event begins nothing");
            }
        }

        [Test]
        public void ADialogueOnScreenKeepsTheStartedBattlePausedAndARoomGuestStartsWithoutTimers()
        {
            using (var started = new StartScene(1))
            {
                StartRegistry registry = started.registry;
                registry.ui.dialogueBox = started.scene.stage.Keep(new GameObject("dialogue"));
                registry.state.waveIndex = 3;
                registry.StartRoomBattle();
                registry.StartRoomBattle();
                Assert.IsTrue(registry.state.battleStarted);
                Assert.IsFalse(registry.state.battleRunning, "the dialogue pauses it");
                Assert.IsFalse(registry.state.areaTimersOn, "a guest's timers wait for the host");
                Assert.AreEqual(0, registry.state.waveIndex);
                Assert.AreEqual(-1, registry.state.promptState);
            }
        }

        [Test]
        public void ADuelKeepsItsLimitOnMinusTenAndOpensTheStartPopupWhenReady()
        {
            using (var started = new StartScene(2))
            {
                StartRegistry registry = started.registry;
                registry.state.timeLimit = 90f;
                registry.StartDuel(ActorRegistry.KeepTimeLimit);
                Assert.AreEqual(90f, registry.state.timeLimit);
                Assert.IsNull(registry.ui.confirmPopup, "not ready before the first start");
                registry.StartDuel(120);
                Assert.AreEqual(120f, registry.state.timeLimit);
                Assert.IsNotNull(registry.ui.confirmPopup);
                Assert.AreEqual(new[] { "PopupCallback" }, registry.calls.ToArray());
                Assert.AreEqual(registry.scene.sceneView.TransformGetter(), registry.ui.confirmPopup.transform.parent);
                Assert.AreEqual(new Vector3(0f, -40f, 0f), registry.ui.confirmPopup.transform.LocalPositionGetter(), "placed as the prefab");
                registry.popupAnswer();
                Assert.IsTrue(registry.state.battleStarted, "the answer starts the actors");
                Assert.IsNull(registry.ui.confirmPopup, "and closes the popup");
            }
        }

        [Test]
        public void TheNoticePopupIsMadeOnceAndPlayedOnEveryCall()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                Assert.IsTrue(registry.ShowNoticePopup());
                GameObject popup = registry.ui.noticePopup;
                Assert.IsTrue(registry.ShowNoticePopup());
                Assert.AreSame(popup, registry.ui.noticePopup);
                Assert.IsTrue(popup.activeSelf);
                Assert.AreEqual(2, registry.Calls("Notice").Count);
            }
        }

        [Test]
        public void AreaBoundsFollowTheAreaNumber()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                Assert.AreEqual(0, registry.state.rowBaseX);
                Assert.AreEqual(1250f, registry.state.segmentWidth);
                registry.SetRightBound(2);
                Assert.AreEqual(2500, registry.GetRightBound());
                registry.EnterAreaBounds(2);
                Assert.AreEqual(1250, registry.GetLeftBound());
                Assert.AreEqual(2500f, registry.state.areaScrollX);
                Assert.AreEqual(2, registry.state.currentAreaId);
            }
        }

        [Test]
        public void ASetAreaEventMovesTheAreaOnlyForTheFollowedPlayerOfARoomWhileTheLocalOneIsDown()
        {
            using (var started = new StartScene(1))
            {
                StartRegistry registry = started.registry;
                registry.PlacePlayerActor(2, -1, 5000, registry.CreatePlayerRecord(2), 0, "", "", null);
                registry.PlacePlayerActor(2, -1, 6000, registry.CreatePlayerRecord(1), 1, "", "", null);
                ActorObjectPojo_kx other = registry.GetPlayerActor(6000);
                registry.GiveCameraFollow(other);
                registry.OnSetArea(6000, 2);
                Assert.IsFalse(registry.state.areaChanged, "the local actor is alive");
                registry.scene.localActor.SetFlag(false);
                registry.OnSetArea(5000, 2);
                Assert.IsFalse(registry.state.areaChanged, "the camera does not follow that player");
                registry.OnSetArea(6000, 2);
                Assert.IsTrue(registry.state.areaChanged);
                Assert.AreEqual(new object[] { 2, 2, 2500, 1250 },
                    new object[] { registry.state.areaIndex, registry.state.currentAreaId, registry.GetRightBound(), registry.GetLeftBound() });
                registry.state.areaChanged = false;
                registry.state.battleType = 0;
                registry.OnSetArea(6000, 3);
                Assert.IsFalse(registry.state.areaChanged, "only room battles follow another player");
            }
        }

        [Test]
        public void RoomMembersArePlacedLeftInListOrderSkippingUnknownClasses()
        {
            using (new Members(Member(6000, 0), Member(6100, 9), Member(5000, 2), Member(6200, 1, 1, 3, 2)))
            using (var started = new StartScene(1, false))
            {
                StartRegistry registry = started.registry;
                Assert.AreEqual(new long[] { 6000, 5000, 6200 }, registry.scene.playerActors.Keys.ToArray(), "class 9 has no row");
                Assert.AreEqual(registry.GetFormationPosition(4, 1, -1), registry.scene.localActor.rootObject.transform.PositionGetter(),
                    "the local member is the second placed of four entries");
                Assert.AreEqual(1L, registry.GetPlayerActor(6000).kindId, "class 0 plays row 1");
                Assert.AreEqual(new[] { "Bonus 6200 2" }, registry.Calls("Bonus").ToArray());
                Assert.IsEmpty(registry.Calls("Member "), "without a member panel no bars");
                Assert.IsFalse(registry.state.battleRunning, "the room waits for its start");
            }
        }

        [Test]
        public void ABonusRowReplacesTheFirstAppearanceAndItsMappingTheSecond()
        {
            // bonus row, its mapping, the member's second appearance, the looks expected
            object[][] cases =
            {
                new object[] { 2, 0, 3, "iron_armour", "swift_boots" },
                new object[] { 2, 1, 3, "iron_armour", "plain_robe" },
                new object[] { 0, 0, 3, "plain_robe", "swift_boots" },
            };
            foreach (object[] c in cases)
                using (new Members(Member(6000, 0, 1, (int)c[2], (int)c[0])))
                using (var started = new StartScene(1))
                {
                    StartRegistry registry = started.registry;
                    registry.mappedAppearances[2] = (int)c[1];
                    registry.SetUpRoomActors();
                    ActorObjectPojo_kx member = registry.GetPlayerActor(6000);
                    Assert.AreEqual(new[] { (string)c[3], (string)c[4] }, new[] { member.lookA, member.lookB }, "bonus " + c[0] + " maps to " + c[1]);
                }
        }

        [Test]
        public void VersusOpponentsStandAtTheThirdsWhateverTheListsLength()
        {
            using (new Members(Member(7000, 0), Member(7100, 1)))
            using (var started = new StartScene(3))
            {
                StartRegistry registry = started.registry;
                registry.SetUpVersusActors();
                Assert.AreEqual(180f, registry.state.timeLimit);
                MapBounds map = registry.scene.mapView;
                float third = (map.top - map.bottom) / 4f;
                Assert.AreEqual(new[] { map.top - third, map.top - 2 * third },
                    registry.scene.monsterActors.Values.Select(a => a.rootObject.transform.PositionGetter().y).ToArray());
                Assert.AreEqual(new[] { "AutoFight 7000", "AutoFight 7100" }, registry.Calls("AutoFight").ToArray(), "they fight by themselves");
                Assert.IsFalse(registry.GetMonsterActor(7000).AreActionsEnabled(), "stopped until the start");
            }
        }

        [Test]
        public void TheLocalDuellistsPositionPicksTheTeams()
        {
            // The local player is the third entry: its team is the even positions, on the left.
            using (new Members(Member(7000, 0), Member(6000, 1), Member(5000, 2), Member(7100, 3)))
            using (var started = new StartScene(2))
            {
                StartRegistry registry = started.registry;
                registry.SetUpDuelActors();
                Assert.AreEqual(4, registry.state.memberCount);
                Assert.AreEqual(1, registry.state.promptState);
                Assert.AreEqual(new long[] { 7000, 5000 }, registry.scene.playerActors.Keys.ToArray());
                Assert.AreEqual(new long[] { 6000, 7100 }, registry.scene.monsterActors.Keys.ToArray());
                Assert.Less(registry.scene.localActor.rootObject.transform.PositionGetter().x, registry.GetMonsterActor(6000).rootObject.transform.PositionGetter().x);
                Assert.AreEqual(1, registry.GetMonsterActor(6000).gauge.side);
            }
            // An empty entry before the local player does not move it to the other team.
            using (new Members(null, Member(7000, 0), Member(5000, 2), Member(6000, 1)))
            using (var started = new StartScene(2))
            {
                StartRegistry registry = started.registry;
                registry.SetUpDuelActors();
                Assert.AreEqual(new long[] { 5000 }, registry.scene.playerActors.Keys.ToArray());
                Assert.AreEqual(new long[] { 7000, 6000 }, registry.scene.monsterActors.Keys.ToArray());
            }
            using (new Members(Member(7000, 0), Member(6000, 1)))
            using (var started = new StartScene(2))
            {
                StartRegistry registry = started.registry;
                registry.state.promptState = -1;
                registry.SetUpDuelActors();
                Assert.IsNull(registry.scene.playerActors, "without the local member nobody is placed");
                Assert.AreEqual(-1, registry.state.promptState);
            }
        }

        [Test]
        public void TheStageSetUpPlacesTheLocalPlayerByTypeAndShowsTheGoal()
        {
            // battle type, win condition, formation count, goal shown
            object[][] cases =
            {
                new object[] { 0, 1, 3, "GoalTimeAndKills" }, new object[] { 3, 2, 2, "GoalKills" },
                new object[] { 4, 4, 3, "GoalLosses" }, new object[] { 5, 3, 2, null },
            };
            foreach (object[] c in cases)
                using (var started = new StartScene((int)c[0]))
                {
                    StartRegistry registry = started.registry;
                    registry.ui.goalDisplay = started.scene.stage.Keep(new GameObject("goal"));
                    registry.state.winCondition = (int)c[1];
                    registry.SetUpLocalPlayer();
                    Vector3 at = registry.scene.localActor.rootObject.transform.PositionGetter();
                    Assert.AreEqual(registry.GetFormationPosition((int)c[2], 0, -1), at, "type " + c[0]);
                    Assert.AreEqual(c[3] == null ? 0 : 1, registry.calls.Count(s => s.StartsWith("Goal")), "type " + c[0]);
                    if (c[3] != null)
                        StringAssert.StartsWith((string)c[3], registry.Calls("Goal")[0]);
                }
        }

        [Test]
        public void TheReadyRequestsReachTheServer()
        {
            using (var started = new StartScene(1))
            using (var server = new BattleServer())
            {
                StartRegistry registry = started.registry;
                registry.SignalRoomReady();
                Assert.AreEqual("77", server.Single(11309).Field(1), "the room id");
                Assert.AreEqual(1, registry.state.promptState);
                Assert.IsTrue(registry.state.sceneReady);
                registry.SignalDuelReady();
                server.Single(11112);
                Hub.resumeFlag = true;
                try
                {
                    registry.SignalDuelReady();
                    server.Single(20104);
                    Assert.AreEqual(1, server.Requests().Count(r => r.id == 11112), "a resumed duel asks to resume instead");
                }
                finally
                {
                    Hub.resumeFlag = false;
                }
            }
        }
    }
}
