using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Overlays;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // A stage registry whose sample monsters carry a brain, a placement and a skill set, and that
    // records the side moves launched on them.
    public class PartsRegistry : StageRegistry
    {
        public readonly List<string> launches = new List<string>();

        public override ActorObjectPojo_kx TakePooledMonsterActor(int monsterId)
        {
            ActorObjectPojo_kx actor = base.TakePooledMonsterActor(monsterId);
            if (actor == null || MonsterAiOf(actor) != null)
                return actor;
            GameObject root = actor.rootObject;
            root.AddComponentOfType<MonsterPlacementComponent>();
            root.AddComponentOfType<ActorSkillSetComponent>();
            root.AddComponentOfType<MonsterAiController>().SetActorRegistry(this);
            actor.InitComponents(actor.ownerRecord);
            return actor;
        }

        public override void LaunchObjectMove(GameObject holder, int moveId, Vector3 first, Vector3 second, int flag)
        {
            launches.Add(holder.name + " move " + moveId + " to " + first.x + " heading " + second.x);
        }
    }

    // The monster's skill part (its brain and skill set), the side entries of the wave monsters,
    // their speech lines and the local player's skill panel and automatic control, as the stage flow
    // reaches them on the sample stage.
    [TestFixture]
    public class SpawnEntryTests
    {
        const int SampleStage = 10001;
        const int Slime = 11;

        static PartsRegistry Open(BattleScene scene)
        {
            var registry = scene.Open<PartsRegistry>();
            registry.stage = scene.stage;
            scene.Frames(1);
            return registry;
        }

        // One slime in column 3 of a 3-row grid; the per-position row of kinds 7 and 9 is 2.
        static string SideWave(int kind)
        {
            return "{\"typeText\":\"11\",\"remaining\":\"1\",\"positionText\":\"2\",\"cellRow\":\"3\",\"cellColumn\":\"3\","
                   + "\"approach\":\"1\",\"approachDistance\":\"150\",\"spawnKind\":\"" + kind + "\"}";
        }

        static ActorObjectPojo_kx SpawnOne(ActorRegistry registry)
        {
            long id = registry.state.nextActorId;
            registry.state.pendingSpawns = 1;
            registry.SpawnNextWaveMonster();
            return registry.GetMonsterActor(id);
        }

        [Test]
        public void EachSideEntryKindComesInFromItsSideWithItsBrainSetUp()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                PartsRegistry registry = Open(scene);
                registry.launches.Clear();
                registry.state.currentAreaId = 1;
                registry.scene.waveParams = StageFlowTests.Waves(SideWave(7), SideWave(8), SideWave(9), SideWave(10), SideWave(1));
                registry.state.waveIndex = 0;
                registry.LoadNextWave();
                MapBounds map = registry.scene.mapView;
                float columnX = map.left + 2.5f * registry.state.spawnStepX;
                float rowTwoY = map.bottom + 1.5f * registry.state.spawnStepY;
                int moveId = registry.GetMonsterRecord(Slime).moveId;
                for (int kind = 7; kind <= 10; kind++)
                {
                    ActorObjectPojo_kx monster = SpawnOne(registry);
                    Assert.IsNotNull(monster, "kind " + kind);
                    MonsterAiController ai = ActorRegistry.MonsterAiOf(monster);
                    Assert.IsTrue(ai.actorActive, "ready");
                    Assert.AreEqual(monster.id, ai.actorId);
                    Assert.IsTrue(ai.autonomous, "this client drives a monster of its own stage");
                    Assert.IsFalse(ai.aggressive, "the wave's approach keeps it near home");
                    Assert.AreEqual(150f, ai.homeRadius);
                    Assert.AreEqual(0, ai.wanderMode, "only kinds 1 and 6 wander in");
                    Vector3 at = monster.rootObject.transform.PositionGetter();
                    Assert.AreEqual(columnX, at.x, 0.01f, "kind " + kind + " stands in the wave's column");
                    if (kind == 7 || kind == 9)
                        Assert.AreEqual(rowTwoY, at.y, 0.01f, "in the row of its position");
                    bool fromLeftKind = kind <= 8;
                    string side = (fromLeftKind ? map.left : map.right) - MonsterSpawner.SideEntryOffset + " heading " + (fromLeftKind ? -1 : 1);
                    Assert.AreEqual(monster.rootObject.name + " move " + moveId + " to " + side, registry.launches[kind - 7]);
                }
                ActorObjectPojo_kx edge = SpawnOne(registry);
                Assert.AreEqual(2, ActorRegistry.MonsterAiOf(edge).wanderMode, "a monster from the field's edge wanders across once");
                Assert.AreEqual(4, registry.launches.Count, "no side move for kind 1");
            }
        }

        // A bubble template under the marker layer's speech bubbles, two bubbles made from it.
        static SpeechBubbleManager MarkerBubbles(BattleScene scene)
        {
            scene.stage.Keep(new GameObject(OverlayTexts.BubbleContainerName));
            GameObject template = scene.stage.Keep(new GameObject("bubble template"));
            template.AddComponentOfType<SpeechBubble>();
            template.SetActiveRecursively(false);
            var bubbles = scene.stage.Keep(new GameObject(ActorRegistry.MarkerLayerName)).AddComponentOfType<SpeechBubbleManager>();
            bubbles.prefab = template;
            bubbles.Prewarm(2);
            foreach (SpeechBubble bubble in bubbles.bubbles.Values)
                scene.stage.Keep(bubble.GameObjectGetter());
            return bubbles;
        }

        static ExlTable SpeechTable()
        {
            return TableFixtures.Indexed(new[] { "id", "name", "linetext", "linevalue", "weight", "durationseconds", "linekind" },
                new object[] { 1, "taunt", "Come closer!", 0, 2500, 2, 1 },
                new object[] { 2, "cheer", "Onward!", 0, 20000, 3, 2 },
                new object[] { 3, "mutter", "", 0, 4000, 2, 1 });
        }

        [Test]
        public void AWaveMonsterSaysItsLinesEveryTenSecondsAndRemovalHidesThem()
        {
            ExlTable before = BattleTableSet.Instance.speechTable;
            BattleTableSet.Instance.speechTable = SpeechTable();
            try
            {
                using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
                {
                    PartsRegistry registry = Open(scene);
                    SpeechBubbleManager bubbles = MarkerBubbles(scene);
                    registry.GetMonsterRecord(Slime).speechIds = "1;2;9";
                    registry.state.currentAreaId = 1;
                    registry.scene.waveParams = StageFlowTests.Waves(SideWave(4));
                    registry.state.waveIndex = 0;
                    registry.LoadNextWave();
                    scene.SetServerTimeMs(1000);
                    ActorObjectPojo_kx monster = SpawnOne(registry);
                    MonsterAiController ai = ActorRegistry.MonsterAiOf(monster);
                    CollectionAssert.AreEqual(new[] { "taunt" }, ai.speech.lines.ConvertAll(l => l.name), "9 has no row");
                    CollectionAssert.AreEqual(new[] { "cheer" }, ai.speech.eventLines.ConvertAll(l => l.name));
                    var random = new ScriptedAiRandom();
                    ai.SetRandom(random);

                    scene.SetServerTimeMs(10999);
                    scene.Frames(1);
                    int caller = monster.id.GetHashCode();
                    Assert.IsFalse(bubbles.byCaller.ContainsKey(caller), "no line before ten seconds (" + monster.id + ")");
                    random.floats.Enqueue(2600f);
                    scene.SetServerTimeMs(11000);
                    scene.Frames(1);
                    Assert.IsFalse(bubbles.byCaller.ContainsKey(caller), "a draw past the line's weight says nothing");
                    Assert.Contains("Range 0 10000", random.asked, "a light list is measured against 10000");
                    random.floats.Enqueue(2500f);
                    scene.SetServerTimeMs(21000);
                    scene.Frames(1);
                    SpeechBubble said = bubbles.GetBubble(monster.id.GetHashCode());
                    Assert.IsTrue(said.IsActive, "the line shows at the next pick");
                    Assert.AreSame(monster.rootObject.transform, said.target);
                    Assert.AreEqual(2000L, said.duration);

                    registry.RemoveOpponent(monster.id, true);
                    Assert.IsFalse(said.IsActive, "a removed monster's line goes with it");
                    Assert.IsFalse(ai.busy);
                }
            }
            finally
            {
                BattleTableSet.Instance.speechTable = before;
            }
        }

        [Test]
        public void EventLinesArePickedAtMostOnceInTenSeconds()
        {
            var set = new SpeechLineSet();
            set.Load(new[] { 1, 2, 3 }, SpeechTable(), true, 5000);
            set.Load(new[] { 1, 2, 3 }, SpeechTable(), false, 5000);
            CollectionAssert.AreEqual(new[] { "taunt", "mutter" }, set.lines.ConvertAll(l => l.name));
            var totals = new List<float>();
            System.Func<float, float> draw = total => { totals.Add(total); return 1f; };
            Assert.AreEqual("cheer", set.PickEvent(5000, draw).name);
            Assert.IsNull(set.PickEvent(14999, draw), "the cool-down runs");
            Assert.AreEqual("cheer", set.PickEvent(15000, draw).name);
            Assert.IsNull(set.PickDue(14999, draw));
            Assert.AreEqual("taunt", set.PickDue(15000, draw).name, "the lighter line comes first");
            CollectionAssert.AreEqual(new[] { 20000f, 20000f, 10000f }, totals, "each list against its own total");
            set.Load(null, SpeechTable(), false, 15000);
            Assert.IsEmpty(set.lines, "a new load replaces the list");
            Assert.IsNull(set.PickDue(40000, draw));
        }

        [Test]
        public void TheSkillHooksReachTheBrainAndSkillSetAndAFormationSlotWaitsForItsArea()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                PartsRegistry registry = Open(scene);
                var wave = new SpawnWave { spawnKind = MonsterSpawner.FormationSpawnKind, cellRow = 2, cellColumn = 1, approach = 0 };
                wave.SetTypeText("11");
                long id = registry.state.nextActorId;
                Assert.IsTrue(registry.SpawnFormationMonster(2, wave, 40f, 30f));
                ActorObjectPojo_kx monster = registry.GetMonsterActor(id);
                MonsterAiController ai = ActorRegistry.MonsterAiOf(monster);
                Assert.IsTrue(registry.HasSkillPart(monster));
                Assert.IsFalse(ai.actorActive, "a later slot is not ready");
                Assert.AreEqual(8, ai.aiState, "placed and entering");
                Vector3 at = monster.rootObject.transform.PositionGetter();
                float originX = registry.state.areaLayoutMode == 1 ? registry.state.rowBaseX + registry.state.segmentWidth : registry.scene.mapView.left;
                Assert.AreEqual(originX + 20f, at.x, 0.01f);
                Assert.AreEqual(registry.scene.mapView.bottom + 45f, at.y, 0.01f);
                registry.state.currentAreaId = 2;
                registry.WakeAreaMonsters();
                Assert.IsTrue(ai.actorActive, "its area wakes it");

                registry.SetRoomHost(0, 99);
                Assert.IsFalse(ai.autonomous, "only the room's host chooses its monsters' actions");
                registry.SetRoomHost(1, 99);
                Assert.IsTrue(ai.autonomous);

                ActorObjectPojo_kx player = registry.AddPlayer(5000, 100f, 300f);
                ai.SetTarget(player);
                Assert.AreSame(player, registry.GetSkillTarget(monster));
                monster.skillSet.skills = new[] { new SkillRecord { id = 1001, lastUseMs = 900 }, null };
                registry.ResetSkillCooldowns(monster);
                Assert.AreEqual(0L, monster.skillSet.skills[0].lastUseMs);

                registry.PlaceActorAt(monster, new Vector3(250f, 180f, 0f), 1.5f, -1);
                Assert.AreEqual(1.5f, monster.rootObject.GetComponent<SpriteAnim.SpriteAnimation>().speed);
                Assert.AreEqual(-1, monster.behaviour.facingSign);
                Assert.AreEqual(250f, monster.rootObject.transform.PositionGetter().x);
            }
        }

        [Test]
        public void AnActorWithoutPartsAnswersNoneAndIsLeftAsItIs()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = scene.Open<StageRegistry>();
                registry.stage = scene.stage;
                scene.Frames(1);
                ActorObjectPojo_kx plain = registry.AddPlayer(5000, 100f, 300f);
                ActorObjectPojo_kx sampleMonster = registry.GetMonsterActor(100010001);
                Assert.IsTrue(registry.HasSkillPart(sampleMonster), "the sample's monsters carry their brain");
                foreach (ActorObjectPojo_kx actor in new[] { plain, null })
                {
                    Assert.IsFalse(registry.HasSkillPart(actor));
                    Assert.IsNull(registry.GetSkillTarget(actor));
                    Assert.IsFalse(registry.HasSkillPanel(actor));
                    registry.SetSkillLocalControl(actor, true);
                    registry.SetSkillApproach(actor, false, 10f);
                    registry.PlaceActorInCell(actor, 0f, 0f, 10f, 10f, 1, 1, 2f);
                    registry.PlaceActorAt(actor, new Vector3(1f, 2f, 0f), 2f, 1);
                    registry.SetSkillActive(actor, true, 1);
                    registry.LoadActorSpeech(actor, "1");
                    registry.SetSkillReady(actor, true);
                    registry.ResetSkillCooldowns(actor);
                    registry.SetSkillMode(actor, 2);
                    registry.SetSkillHostFlag(actor, true);
                    registry.ClearPendingTimedAction(actor);
                    registry.SetSkillPanelMark(actor, true);
                    registry.SetSkillPanelButtonsShown(actor, true);
                    registry.RestartAutoControl(actor);
                }
                Assert.AreEqual(new Vector3(100f, 300f, 0f), plain.rootObject.transform.PositionGetter());
            }
        }

        [Test]
        public void AWalkHidesTheSkillPanelAndTheArrivalShowsItOrRestartsTheAutomaticFight()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                PartsRegistry registry = Open(scene);
                ActorObjectPojo_kx local = registry.AddPlayer(5000, 100f, 300f);
                registry.scene.localActor = local;
                registry.state.currentAreaId = 1;
                BattleControlPad pad = local.rootObject.AddComponentOfType<BattleControlPad>();
                pad.SetPadVisible(true);
                registry.WalkActorTo(local, new Vector3(400f, 300f, 0f));
                Assert.IsFalse(pad.IsPadVisible(), "the walk hides the buttons");
                Assert.IsFalse(pad.GetInputEnabled(), "and the pad steers no scripted walk");
                registry.OnActorArrived(local.id);
                Assert.IsTrue(pad.IsPadVisible());
                Assert.IsTrue(pad.GetInputEnabled());

                AutoFightController fight = local.rootObject.AddComponentOfType<AutoFightController>();
                fight.SetActorRegistry(registry);
                registry.state.autoBattle = true;
                registry.WalkActorTo(local, new Vector3(400f, 300f, 0f));
                ActorObjectPojo_kx near = registry.GetMonsterActor(100010001);
                Assert.IsNull(fight.target);
                registry.OnActorArrived(local.id);
                Assert.IsTrue(fight.IsEnabled());
                Assert.AreSame(near, fight.target, "the restart picks the nearest monster");
                Assert.IsTrue(pad.GetInputEnabled(), "the mark is set");
                Assert.IsFalse(pad.IsPadVisible(), "the buttons stay hidden in the automatic battle");
            }
        }
    }
}
