using System.Collections.Generic;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace BattleTests
{
    // The battle's actors made from the sample prefabs on the fixture battle scene: formations,
    // placement on each side, gauges scaled once, and the monster pool.
    [TestFixture]
    public class ActorCreationTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [Test]
        public void FormationsSpreadOverTheFieldAndOnlyTheDuelsRightColumnShifts()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.scene.mapView.top = 300;
                registry.scene.mapView.bottom = 0;
                registry.scene.sceneView.width = 800f;
                registry.scene.sceneView.TransformGetter().PositionSetter(new Vector3(1000f, 0f, 0f));
                var ys = new List<float>();
                for (int i = 0; i < 3; i++)
                    ys.Add(registry.GetFormationPosition(3, i, -1).y);
                CollectionAssert.AreEqual(new[] { 225f, 150f, 75f }, ys);
                // battle type, side, x
                object[][] cases = { new object[] { 0, -1, 700f }, new object[] { 0, 1, 1300f }, new object[] { 2, 1, 1540f },
                    new object[] { 2, -1, 700f }, new object[] { 5, 1, 1300f } };
                foreach (object[] c in cases)
                {
                    registry.state.battleType = (int)c[0];
                    Vector3 at = registry.GetFormationPosition(3, 0, (int)c[1]);
                    Assert.AreEqual((float)c[2], at.x, "type " + c[0] + " side " + c[1]);
                    Assert.AreEqual(0f, at.z);
                }
            }
        }

        [Test]
        public void PlacedPlayersAndOpponentsStandOnTheirSidesInTheirTables()
        {
            using (var started = new StartScene(1))
            {
                StartRegistry registry = started.registry;
                registry.ui.namePlatePrefab = Resources.LoadByPath("battle/name plate") as GameObject;
                PlayerPojo_kx warrior = registry.CreatePlayerRecord(1), archer = registry.CreatePlayerRecord(2);
                registry.PlacePlayerActor(2, -1, 5000, archer, 1, "a", "b", new[] { 0 });
                registry.PlacePlayerActor(2, -1, 6000, warrior, 0, "", "", null);
                registry.PlaceOpponentActor(1, 1, 7000, archer, 0, "", "", null);
                registry.PlacePlayerActor(2, -1, 0, archer, 0, "", "", null);
                registry.PlaceOpponentActor(1, 1, 8000, null, 0, "", "", null);

                ActorObjectPojo_kx local = registry.GetPlayerActor(5000), other = registry.GetPlayerActor(6000);
                ActorObjectPojo_kx opponent = registry.GetMonsterActor(7000);
                Assert.AreSame(local, registry.scene.localActor, "the hub's own id is the local actor");
                Assert.AreEqual(2, registry.scene.playerActors.Count, "id 0 places nothing");
                Assert.AreEqual(1, registry.scene.monsterActors.Count, "no record places nothing");
                Assert.IsTrue(local.IsAlive() && !local.AreActionsEnabled(), "alive, waiting for the start");
                Assert.AreEqual(new object[] { 2, 2, 1 }, new object[] { local.gauge.side, other.gauge.side, opponent.gauge.side });
                Assert.AreEqual(new object[] { 2L, 1L }, new object[] { local.kindId, other.kindId });
                Assert.AreEqual(new[] { "a", "b" }, new[] { local.lookA, local.lookB });
                Vector3 at = local.rootObject.transform.PositionGetter();
                Assert.AreEqual(registry.GetFormationPosition(2, 1, -1).y, at.y, "member 1 of 2");
                Assert.AreEqual(registry.GetFormationPosition(1, 0, 1), registry.state.lastPlacement, "the opponent's place is kept");
                Assert.AreEqual(1, local.behaviour.facingSign, "the left column faces right");
                Assert.AreEqual(-1, opponent.behaviour.facingSign);
                Assert.IsTrue(local.gauge.reportsEvents, "a room battle reports its actors");
                Assert.AreEqual(PlayerRoster.fastAnimSpeed, other.rootObject.GetComponent<SpriteAnim.SpriteAnimation>().speed, "record 1 runs fast");
                Assert.AreEqual(PlayerRoster.normalAnimSpeed, local.rootObject.GetComponent<SpriteAnim.SpriteAnimation>().speed);
                Assert.IsNotNull(local.headBar, "a room battle's players have plates");
                Assert.IsNotNull(opponent.headBar);
                Assert.IsNull(local.follower, "follower id 0 brings none");
                Assert.IsTrue(local.rootObject.transform.parent == registry.scene.actorRoot.transform, "under the actor root");
            }
        }

        [Test]
        public void VersusGaugesAreScaledOnceOnAPrivateCopy()
        {
            using (var started = new StartScene(3))
            {
                StartRegistry registry = started.registry;
                PlayerPojo_kx shared = registry.GetPlayerRecord(2);
                shared.SetGaugeMaximum(100);
                shared.SetAltGaugeMaximum(50);
                registry.PlacePlayerActor(2, -1, 5000, shared, 0, "", "", null);
                registry.PlaceOpponentActor(2, 1, 7000, shared, 0, "", "", null);
                Assert.AreSame(shared, registry.GetPlayerRecord(2), "the record is cached");
                Assert.AreEqual(new[] { 100, 50 }, new[] { shared.GetGaugeMaximum(), shared.GetAltGaugeMaximum() }, "the shared record is untouched");
                PlayerPojo_kx own = registry.scene.localActor.ownerRecord;
                Assert.AreEqual(new[] { 1000, 500 }, new[] { own.GetGaugeMaximum(), own.GetAltGaugeMaximum() });
                Assert.AreEqual(1000, registry.GetMonsterActor(7000).ownerRecord.GetGaugeMaximum(), "each actor scaled once");

                SocketStruct088 before = Hub.playerHeader;
                try
                {
                    Hub.playerHeader = new SocketStruct088 { Field19 = -1 };
                    registry.BeginBattle();
                    Assert.AreEqual(1000, own.GetGaugeMaximum(), "a live set without a maximum keeps the scaled one");
                    Assert.AreEqual(1000, registry.scene.localActor.gauge.GetCurrent(), "the gauge starts full");
                    Hub.playerHeader = new SocketStruct088 { Field1 = 300, Field19 = 40 };
                    registry.BeginBattle();
                    Assert.AreEqual(new[] { 3000, 400 }, new[] { own.GetGaugeMaximum(), own.GetAltGaugeMaximum() }, "the live maximum scaled once");
                }
                finally
                {
                    Hub.playerHeader = before;
                }
            }
        }

        [Test]
        public void TheMonsterPoolGrowsOnlyWhenEveryObjectIsAlive()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.scene.actorPool = null;
                Assert.IsNull(registry.TakePooledMonsterActor(0));
                ActorObjectPojo_kx first = registry.TakePooledMonsterActor(11);
                Assert.IsNotNull(first);
                Assert.IsFalse(first.IsAlive(), "made not alive");
                Assert.AreEqual(0L, first.id);
                Assert.AreSame(first, registry.TakePooledMonsterActor(11), "a dead object is free");
                first.SetFlag(true);
                ActorObjectPojo_kx second = registry.TakePooledMonsterActor(11);
                Assert.AreNotSame(first, second);
                Assert.AreEqual(2, registry.scene.actorPool[11].Count);
                Assert.IsNull(registry.TakePooledMonsterActor(99), "a kind without a row");
                Assert.AreEqual(1, registry.scene.actorPool[99].Count, "the failed object is still listed");
            }
        }

        [Test]
        public void PlayersAttackInTheirRecordsStepsAndFightersTakeTheirLooksAgainWhenSwitchedOn()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.PlacePlayerActor(1, -1, 5000, registry.CreatePlayerRecord(1), 0, "", "", null);
                ActorObjectPojo_kx hero = registry.scene.localActor;
                Assert.AreEqual(new object[] { "warrior_clips", 101 }, new object[] { hero.behaviour.skinName, hero.behaviour.skinVariant },
                    "the record's clip set and its appearance row of the battle graph");
                Assert.AreEqual(new[] { 1, 2, 3 }, hero.attack.stepIds, "the record's action steps are its combo's steps");
                Assert.IsNotNull(hero.attack.GetStep(2), "rows of the attack table");

                ActorObjectPojo_kx wolf = registry.TakePooledMonsterActor(13);
                wolf.SetFlag(false);
                wolf.SetFlag(true);
                Assert.AreEqual(new object[] { "wolf_clips", 113, true }, new object[] { wolf.behaviour.skinName, wolf.behaviour.skinVariant, wolf.behaviour.skinReady },
                    "a pooled monster switched on again takes its appearance again");

                // Enabling the actions switches the components on, disabling them off.
                hero.SetActionsEnabled(true);
                Assert.IsTrue(hero.movement.actorActive && hero.attack.actorActive && hero.skillSet.actorActive && hero.gauge.actorActive);
                hero.SetActionsEnabled(false);
                Assert.IsFalse(hero.movement.actorActive || hero.attack.actorActive || hero.skillSet.actorActive || hero.gauge.actorActive);
                wolf.SetFlag(false);
            }
        }

        // The sample level table asks 200 experience at level 2 and 400 at level 3; a level the table
        // lacks leaves the fill empty.
        [TestCase(2, 50L, 0.25f)]
        [TestCase(3, 400L, 1.0f)]
        [TestCase(99, 10L, 0.0f)]
        public void TheLocalHeroBarFillsWithTheShareOfTheLevelsExperience(int level, long experience, float fill)
        {
            object saved = Hub.selfInfo;
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                var sample = (GameObject)Resources.Load("battle/ui/overhead bar", typeof(GameObject));
                GameObject barObject = started.scene.stage.Keep((GameObject)Object.Clone(sample));
                registry.ui.localHudBar = barObject;
                Hub.selfInfo = new SocketStruct102 { Field3 = level, Field4 = experience };
                registry.PlacePlayerActor(1, -1, 5000, registry.CreatePlayerRecord(1), 0, "", "", null);
                UIPlayerData_kx bar = barObject.GetComponent<UIPlayerData_kx>();
                Assert.AreEqual(fill, bar.fillValue, 1e-6);
                Assert.AreEqual(fill, bar.fillSlider.Value, 1e-6);
            }
            Hub.selfInfo = saved;
        }

        // The sample body of the model with further components, kept inactive in the registry's
        // resource cache, so that the registry makes its actors of the model from it.
        static void CacheBodyWith(StartScene started, string modelName, params System.Type[] components)
        {
            var sample = (GameObject)Resources.Load(ActorRegistry.ActorPrefabPrefix + modelName, typeof(GameObject));
            Assert.IsNotNull(sample, modelName);
            GameObject body = started.scene.stage.Keep((GameObject)Object.Clone(sample));
            body.SetActiveRecursively(false);
            foreach (System.Type component in components)
                body.AddComponentOfType(component);
            if (started.registry.scene.resourceCache == null)
                started.registry.scene.resourceCache = new Dictionary<string, Object>();
            started.registry.scene.resourceCache[ActorRegistry.ActorPrefabPrefix + modelName] = body;
        }

        static PlayerPojo_kx WithSkills(PlayerPojo_kx record)
        {
            PlayerPojo_kx own = record.Copy();
            own.skillIds = "1001;1002;1101";
            own.tableValue10 = 1101;
            own.tableValue11 = 1001;
            return own;
        }

        [Test]
        public void AnActorsSkillSetTakesTheSpecialStagesSlotSkillsOrTheRecordsSkillState()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                PlayerPojo_kx archer = WithSkills(registry.CreatePlayerRecord(2));
                CacheBodyWith(started, archer.modelName, typeof(ActorSkillSetComponent), typeof(BattleControlPad));
                registry.state.stageId = ActorRegistry.FirstStageId;
                registry.PlacePlayerActor(1, -1, 5000, archer, 0, "", "", null);
                ActorSkillSetComponent skills = registry.scene.localActor.skillSet;
                Assert.IsNotNull(skills, "the actor holds its skill set");
                Assert.AreEqual(5000L, skills.actorId);
                Assert.AreEqual(new[] { 1101, 1001 }, new[] { skills.GetSkillInSlot(0).id, skills.GetSkillInSlot(1).id }, "the record's slot skills");
                Assert.IsFalse(skills.GetSkills()[skills.IndexOfSkill(1002)].readyFlag, "a skill in no slot is off");
                BattleControlPad pad = ActorRegistry.PartOf<BattleControlPad>(registry.scene.localActor);
                Assert.AreSame(skills, pad.skills, "the local pad casts through the skill set");
                Assert.IsTrue(pad.IsPadVisible(), "its buttons are set up");

                // Any other stage: the record's skill state (level, slot) switches the skills on.
                registry.state.stageId = 1;
                archer.TakeSkillList(new List<SkillListEntry> { new SkillListEntry(1002, 2, 3), new SkillListEntry(1001, 0, 1) });
                registry.PlaceOpponentActor(1, 1, 7000, archer, 0, "", "", null);
                ActorSkillSetComponent other = registry.GetMonsterActor(7000).skillSet;
                SkillRecord whirl = other.GetSkillInSlot(3);
                Assert.AreEqual(new[] { 1002, 2 }, new[] { whirl.id, whirl.level });
                Assert.IsNull(other.GetSkillInSlot(1), "level 0 stays off");
                Assert.IsNull(other.GetSkillInSlot(0), "the slot skills are the special stage's only");
            }
        }

        [Test]
        public void TheAutomaticBattleSwitchesTheLocalAutoFightAndTheVersusOpponentFightsByItself()
        {
            using (var started = new StartScene(3))
            {
                StartRegistry registry = started.registry;
                PlayerPojo_kx archer = registry.CreatePlayerRecord(2);
                CacheBodyWith(started, archer.modelName, typeof(AutoFightController), typeof(BattleControlPad));
                registry.PlacePlayerActor(1, -1, 5000, archer, 0, "", "", null);
                registry.PlaceOpponentActor(1, 1, 7000, archer, 0, "", "", null);
                ActorObjectPojo_kx opponent = registry.GetMonsterActor(7000);
                AutoFightController opposing = opponent.rootObject.GetComponent<AutoFightController>();
                Assert.IsTrue(opposing.IsEnabled() && opposing.actorActive, "a versus opponent fights by itself");
                Assert.AreSame(registry, opposing.actorRegistry);

                GameObject local = registry.scene.localActor.rootObject;
                AutoFightController fight = local.GetComponent<AutoFightController>();
                Assert.IsFalse(fight.IsEnabled(), "the local actor's fight waits for the switch");
                registry.SetAutoBattle(true);
                Assert.AreEqual(0, fight.state);
                started.scene.Frames(2);
                Assert.IsTrue(fight.IsEnabled(), "on, and still on after its start-up ran");
                Assert.IsFalse(ActorRegistry.PartOf<BattleControlPad>(registry.scene.localActor).IsPadVisible(), "the buttons hide");
                Assert.IsTrue(registry.LocalButtonsHidden());
                registry.SetAutoBattle(false);
                Assert.IsFalse(fight.IsEnabled());
                Assert.IsFalse(registry.LocalButtonsHidden(), "the buttons show again");
            }
        }

        [Test]
        public void TheAutomaticBattleAddsTheFightToALocalActorWithoutOne()
        {
            using (var started = new StartScene(0, false))
            {
                StartRegistry registry = started.registry;
                GameObject local = registry.scene.localActor.rootObject;
                Assert.IsNull(local.GetComponent<AutoFightController>());
                registry.SetAutoBattle(true);
                started.scene.Frames(2);
                AutoFightController fight = local.GetComponent<AutoFightController>();
                Assert.IsTrue(fight != null && fight.IsEnabled(), "added and switched on");
                registry.SetAutoBattle(false);
                registry.SetAutoBattle(true);
                Assert.AreEqual(1, local.ComponentsOfType<AutoFightController>().Length, "switched on again, not added again");
            }
        }

        // The stage row's automatic fight: read from the row, it takes the local actor over when the
        // actors start; a stage without it leaves the fight to the player.
        [Test]
        public void AStageFoughtAutomaticallyStartsItsLocalActorsFight()
        {
            using (var started = new StartScene(0, false))
            {
                StartRegistry registry = started.registry;
                GameObject local = registry.scene.localActor.rootObject;
                registry.ReadStageRow(1101);
                registry.StartActors();
                Assert.IsFalse(registry.state.autoBattle, "the first copy is fought by the player");
                Assert.IsNull(local.GetComponent<AutoFightController>());
                registry.ReadStageRow(1102);
                Assert.AreEqual(1, registry.state.stageAutoFight, "the Old Mine's row sets it");
                registry.StartActors();
                started.scene.Frames(2);
                AutoFightController fight = local.GetComponent<AutoFightController>();
                Assert.IsTrue(registry.state.autoBattle && fight != null && fight.IsEnabled(), "the fight is on from the start");
            }
        }

        [Test]
        public void AMonsterObjectCarriesItsAiWhichTheAreaWakes()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.scene.actorPool = null;
                PlayerPojo_kx record = registry.GetMonsterRecord(11);
                CacheBodyWith(started, record.modelName, typeof(MonsterAiController));
                ActorObjectPojo_kx monster = registry.TakePooledMonsterActor(11);
                MonsterAiController ai = ActorRegistry.MonsterAiOf(monster);
                Assert.IsNotNull(ai, "the monster carries its AI");
                Assert.AreSame(registry, ai.actorRegistry);
                Assert.AreSame(record, ai.GetOwnerRecord());
                Assert.AreEqual(record.skillTimeSeconds * 1000f, ai.decisionIntervalMs, "the record's decision interval");

                ai.actorActive = false;
                monster.gauge.groupNumber = 2;
                registry.scene.monsterActors = new Dictionary<long, ActorObjectPojo_kx> { { 1, monster } };
                registry.state.currentAreaId = 1;
                registry.WakeAreaMonsters();
                Assert.IsFalse(ai.actorActive, "a monster of another area sleeps on");
                registry.state.currentAreaId = 2;
                registry.WakeAreaMonsters();
                Assert.IsTrue(ai.actorActive, "the area's monsters wake");
            }
        }

        // The sample's monster body carries the brain its row feeds: the AI entries of the row
        // (attack, approach, wait for the goblin), its speech lines, its moves and the placement that
        // walks it in.
        [Test]
        public void ASampleMonsterCarriesTheBrainOfItsRow()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.scene.actorPool = null;
                PlayerPojo_kx record = registry.GetMonsterRecord(12);
                ActorObjectPojo_kx monster = registry.TakePooledMonsterActor(12);
                started.scene.stage.Keep(monster.rootObject);
                MonsterAiController ai = ActorRegistry.MonsterAiOf(monster);
                Assert.IsNotNull(ai, "the goblin has its brain");
                CollectionAssert.AreEquivalent(new[] { "attack", "approach", "wait" }, ai.aiEntries.ConvertAll(e => e.name));
                Assert.IsTrue(registry.HasMonsterMover(monster.rootObject), "and the placement that walks it in");
                Assert.IsNotNull(monster.movement, "its moves");
                Assert.IsNotNull(monster.skillSet, "its skills");
                registry.LoadActorSpeech(monster, record.speechIds);
                CollectionAssert.AreEqual(new[] { "Come closer!" }, ai.speech.lines.ConvertAll(l => l.lineText).ToArray());
                CollectionAssert.AreEqual(new[] { "Onward!" }, ai.speech.eventLines.ConvertAll(l => l.lineText).ToArray());
            }
        }

        // The slime's wander entry walks it on the sample's wander move: a slow roam with pauses.
        [Test]
        public void ASampleSlimeWandersOnItsRowsWanderEntry()
        {
            using (var started = new StartScene(0))
            {
                StartRegistry registry = started.registry;
                registry.scene.actorPool = null;
                ActorObjectPojo_kx slime = registry.TakePooledMonsterActor(11);
                started.scene.stage.Keep(slime.rootObject);
                MonsterAIPojo_kx wander = ActorRegistry.MonsterAiOf(slime).aiEntries.Find(e => e.name == "wander");
                Assert.IsNotNull(wander, "the slime's row lists the wander entry");
                slime.rootObject.SetActiveRecursively(true);
                slime.SetComponentsActive(true);
                started.scene.Frames(1);
                Vector3 from = slime.rootObject.transform.PositionGetter();
                slime.movement.StartMove(wander.moveId, from + new Vector3(200f, 0f, 0f), new Vector3(1f, 0f, 0f), null);
                Assert.IsTrue(slime.movement.wandering);
                Assert.AreEqual(120f, slime.movement.speed, "the wander move's speed");
                started.scene.Frames(2);
                Assert.AreNotEqual(from, slime.rootObject.transform.PositionGetter(), "it roams");
            }
        }
    }
}
