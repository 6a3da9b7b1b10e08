using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    // The actor's life gauge on the fixture battle scene: healing and its bounds, the bars it drives,
    // the kill slow motion's end, local and reported hits, the pushes and flings the states refuse,
    // death and the revival bonuses.
    [TestFixture]
    public class GaugeComponentTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [Test]
        public void HealingStaysWithinZeroAndTheMaximumAndAPercentHealTruncates()
        {
            using (var field = new CombatField())
            {
                ActorGaugeComponent gauge = field.Fighter(1, 9001, 300f, 300f, CombatTables.Record(999)).gauge;
                gauge.SetCurrent(900);
                gauge.Heal(500, 0);
                Assert.AreEqual(new[] { 999, 999 }, new[] { gauge.GetCurrent(), (int)gauge.GetShownAsFloat() });
                gauge.Heal(-5000, 0);
                Assert.AreEqual(0, gauge.GetCurrent(), "a negative amount stops at 0");
                gauge.HealPercent(50f, 0);
                Assert.AreEqual(499, gauge.GetCurrent());
                CollectionAssert.IsEmpty(field.registry.combat, "no popup for a popup value of 0");
                gauge.Heal(1, 7);
                CollectionAssert.AreEqual(new[] { "Heal 7" }, field.registry.combat);
                gauge.SetCurrent(1200);
                Assert.AreEqual(-201L, gauge.GetMissing());
            }
        }

        [Test]
        public void TheAlternativeMaximumStartsTheGaugeWhileTheRatioDividesByTheMaximum()
        {
            using (var field = new CombatField())
            {
                PlayerPojo_kx record = CombatTables.Record(1000);
                record.SetAltGaugeMaximum(500);
                bool before = Hub.flagD;
                Hub.flagD = true;
                try
                {
                    ActorGaugeComponent gauge = field.Fighter(1, 9001, 300f, 300f, record).gauge;
                    Assert.AreEqual(500, gauge.GetCurrent());
                    Assert.AreEqual(0.5f, gauge.GetRatio());
                }
                finally
                {
                    Hub.flagD = before;
                }
            }
        }

        [TestCase(2, 4)] [TestCase(3, 8)] [TestCase(4, 16)] [TestCase(5, 2)] [TestCase(0, 2)]
        public void TheLargeBarIsSplitByTheBarStyle(int style, int segments)
        {
            using (var field = new CombatField())
            {
                var record = CombatTables.Record(800);
                record.category = ActorGaugeComponent.BossCategory;
                record.name = "boss";
                record.SetBarLabelValue(40);
                field.registry.largeBar = new RecordingBar();
                field.registry.lifeBars.style = style;
                ActorGaugeComponent gauge = field.Fighter(1, 9001, 300f, 300f, record).gauge;
                gauge.InitGauge();
                CollectionAssert.AreEqual(new[] { "SetSegments 800 " + segments, "SetLabel 40 boss", "SetColour 0" }, field.registry.largeBar.calls);
            }
        }

        [Test]
        public void AHitOnAMonsterMakesItsOverheadBarWhichThenShowsEachLoss()
        {
            using (var field = new CombatField())
            {
                var made = field.stage.Keep((GameObject)Object.Clone(Resources.LoadByPath("battle/ui/overhead bars")));
                var bars = made.GetComponent<PlayerBarRegistry>();
                field.registry.lifeBars.generalBars = bars;
                var record = CombatTables.Record(1000);
                record.name = "wolf";
                ActorGaugeComponent gauge = field.Fighter(1, 9001, 300f, 300f, record).gauge;
                gauge.OnBeAttacked(5000, 250f, 1, 0, 0f, Vector3.Zero, false);
                UIPlayerData_kx bar = bars.LookupByLongKey(9001);
                Assert.IsNotNull(bar, "made by the first hit");
                Assert.AreSame(bar, bars.FirstAltBar(), "of kind 1");
                Assert.AreEqual(0.75f, bar.lastSecondValue);
                gauge.OnBeAttacked(5000, 250f, 1, 0, 0f, Vector3.Zero, false);
                Assert.AreEqual(0.5f, bar.lastSecondValue, "from the shown value down to the current one");
                Assert.AreEqual(new[] { "Damage 250 False", "Damage 250 False" }, field.registry.combat.ToArray());
            }
        }

        [Test]
        public void TheSlowMotionEndsStrictlyAfter2000MsOfServerTime()
        {
            using (var field = new CombatField())
            {
                var record = CombatTables.Record(800);
                record.category = ActorGaugeComponent.BossCategory;
                ActorGaugeComponent gauge = field.Fighter(1, 9001, 300f, 300f, record).gauge;
                field.At(10000);
                gauge.StartKillSlowMotion(5000);
                Assert.AreEqual(0.2f, Time.timeScale, 1e-6f);
                Assert.IsTrue(field.registry.combatState.featuredKill);
                field.At(12000);
                field.Frames(1);
                Assert.AreEqual(0.2f, Time.timeScale, 1e-6f, "at exactly 2000 ms not yet");
                field.At(12001);
                field.Frames(1);
                Assert.AreEqual(1f, Time.timeScale);
            }
        }

        [Test]
        public void ALocalHitDealsAtLeastTheMinimumAndTheAttackersVarianceTakesUpToATenthOff()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx attacker = field.Fighter(2, 5000, 200f, 300f);
                PlayerPojo_kx target = CombatTables.Record(1000);
                target.SetDefence3(30);
                ActorGaugeComponent gauge = field.Fighter(1, 9001, 300f, 300f, target).gauge;
                attacker.ownerRecord.tableValue72 = 3;
                gauge.ApplyLocalHit(5000, 0, 100f, 1f, 80f, 1, 0, 10f, 0, false, null, false);
                Assert.AreEqual(80f, gauge.lastDamage, "70 is raised to the minimum, no variance");
                Assert.AreEqual(920, gauge.GetCurrent());
                Assert.IsTrue(gauge.flashing, "an ordinary hit flashes red");
                Assert.AreEqual(1, gauge.GetComponent<ActorHitStats>().hitCount);

                attacker.ownerRecord.tableValue72 = 1;
                for (int i = 0; i < 20; i++)
                {
                    gauge.ApplyLocalHit(5000, 0, 100f, 1f, 80f, 1, 0, 10f, 0, false, null, false);
                    Assert.That(gauge.lastDamage, Is.InRange(72f, 80f));
                }
            }
        }

        [Test]
        public void EachHitOnTheLocalPlayersActorCountsOneHitTakenWhetherComputedHereOrReported()
        {
            using (var field = new CombatField())
            {
                field.Fighter(1, 9001, 300f, 300f);
                ActorGaugeComponent own = field.Fighter(2, 5000, 320f, 300f).gauge;
                ActorGaugeComponent other = field.Fighter(2, 5001, 340f, 300f).gauge;
                own.ApplyLocalHit(9001, 0, 100f, 1f, 0f, 1, 0, 10f, 0, false, null, false);
                Assert.AreEqual(1, field.registry.hitChain.hitsTaken, "a hit computed here");
                own.OnBeAttacked(9001, 50f, 1, 0, 0f, Vector3.Zero, false);
                Assert.AreEqual(2, field.registry.hitChain.hitsTaken, "a hit the server reported");
                other.ApplyLocalHit(9001, 0, 100f, 1f, 0f, 1, 0, 10f, 0, false, null, false);
                Assert.AreEqual(2, field.registry.hitChain.hitsTaken, "another player's actor is not counted");
            }
        }

        [Test]
        public void AHitToZeroInAFlingDoesNotKillButTheFurtherPushHandsTheDeathCallback()
        {
            using (var field = new CombatField())
            {
                field.Fighter(2, 5000, 200f, 300f);
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f, CombatTables.Record(50));
                ActorGaugeComponent gauge = actor.gauge;
                foreach (int state in new[] { 7, 12 })
                {
                    actor.behaviour.SetActionState(state);
                    gauge.ApplyLocalHit(5000, 0, 500f, 1f, 0f, 1, 0, 10f, 1, false,
                                        new[] { new HitEffectEntry(ActorListComponent.FollowUpEffectId, 0, 0, 0, 0, 0) }, false);
                    Assert.AreEqual(0, gauge.GetCurrent(), "not below 0");
                    Assert.AreEqual(state, actor.behaviour.actionState, "no death in state " + state);
                }
                gauge.PushFurther(0, 0.5f, 10f);
                Assert.AreEqual(12, actor.behaviour.actionState);
                Assert.IsNotNull(actor.behaviour.onActionDone, "the push ends in the death sequence");
            }
        }

        [Test]
        public void AKillingLocalHitPlaysTheDeathAndTheCorpseRemovesTheMonster()
        {
            using (var field = new CombatField())
            {
                var record = CombatTables.Record(50);
                record.tableValue76 = 1;
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f, record);
                actor.gauge.ApplyLocalHit(5000, 0, 500f, 1f, 0f, -1, 0, 10f, 0, false, null, false);
                Assert.AreEqual(new object[] { 0, 8, 1 }, new object[] { actor.gauge.GetCurrent(), actor.behaviour.actionState, actor.gauge.deathId });
                Assert.AreEqual(-1, actor.behaviour.launchParams.facingSign, "flung along the hit's direction");
                CollectionAssert.Contains(field.registry.combat, "Died 9001");
                actor.gauge.OnDeathAnimationDone();
                Assert.AreEqual(8, actor.behaviour.actionState, "the corpse");
                actor.gauge.OnCorpseShown();
                CollectionAssert.Contains(field.registry.combat, "RemoveOpponent 9001");
            }
        }

        [Test]
        public void ABlinkingActorRefusesLocalHitsButNotesThem()
        {
            using (var field = new CombatField())
            {
                ActorGaugeComponent gauge = field.Fighter(1, 9001, 300f, 300f).gauge;
                gauge.blinking = true;
                gauge.wasHit = false;
                gauge.ApplyLocalHit(5000, 0, 500f, 1f, 0f, 1, 0, 10f, 0, false, null, false);
                Assert.IsTrue(gauge.wasHit);
                Assert.AreEqual(1000, gauge.GetCurrent());
                Assert.IsFalse(gauge.flashing);
            }
        }

        [Test]
        public void ASpecialEntryOnAnImmuneActorIsSkippedAndTheHitStillFlashes()
        {
            using (var field = new CombatField())
            {
                var record = CombatTables.Record(1000);
                record.hitSwitch = 3;
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f, record);
                actor.gauge.ApplyLocalHit(5000, 0, 10f, 1f, 0f, 1, 0, 10f, 0, true,
                                          new[] { new HitEffectEntry(12000, 1, 1, 1, 1, 0), new HitEffectEntry(60, 3, 0, 0, 5, 2) }, false);
                Assert.IsNotNull(actor.list.FindEffectById(60), "the others are applied");
                Assert.AreEqual(15, record.GetSlot(9));
                Assert.IsTrue(actor.gauge.flashing);
            }
        }

        [Test]
        public void TheStatesRefuseWhatTheyRefuse()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f, CombatTables.Record(100));
                actor.gauge.OnBeAttackedFlyMove(1, 0.5f, new Vector3(350f, 300f, 0f), false);
                Assert.AreEqual(1, actor.behaviour.actionState, "a further push needs a flung actor");
                actor.behaviour.SetActionState(8);
                actor.gauge.OnDead(1, 1, new Vector3(300f, 300f, 0f), 5000);
                Assert.AreEqual(100, actor.gauge.GetCurrent(), "a dead actor ignores a death event");
                actor.behaviour.SetActionState(1);
                actor.gauge.OnDead(77, 1, new Vector3(300f, 300f, 0f), 5000);
                Assert.AreEqual(new object[] { 0, 1 }, new object[] { actor.gauge.GetCurrent(), actor.behaviour.actionState },
                                "an unknown death id: life 0, no dying animation");
                actor.gauge.SetCurrent(100);
                actor.gauge.OnDead(1, 1, new Vector3(300f, 300f, 0f), 5000);
                Assert.AreEqual(8, actor.behaviour.actionState, "dying");
            }
        }

        [Test]
        public void TheSecondRevivalWithFiveHundredBasisPointsAddsATenth()
        {
            using (var field = new CombatField())
            {
                var record = CombatTables.Record(1000);
                record.SetAttackRating1(400);
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f, record);
                field.registry.combatState.reviveBonus = 500;
                actor.gauge.SetReviveCount(1);
                actor.gauge.defenceBonusKind1 = 0.5f;
                actor.gauge.Revive(0, new Vector3(1f, 1f, 0f), new Vector3(320f, 300f, 0f));
                Assert.AreEqual(2, actor.gauge.GetReviveCount());
                Assert.AreEqual(40, record.GetSlot(14), "2 x 500 x 400 / 10000");
                Assert.AreEqual(1000, actor.gauge.GetCurrent(), "full, and not above the maximum");
                Assert.AreEqual(0f, actor.gauge.defenceBonusKind1);
                Assert.IsTrue(actor.gauge.blinking);
                actor.gauge.SetCurrent(500);
                actor.gauge.ApplyReviveBonus(2, 500);
                Assert.AreEqual(600, actor.gauge.GetCurrent(), "a tenth of the maximum added");
            }
        }

        [Test]
        public void ARevivedHeroShowsHisOwnBarAgainThatHisFallHid()
        {
            using (var field = new CombatField(0))
            {
                var made = field.stage.Keep((GameObject)Object.Clone(Resources.LoadByPath("battle/ui/overhead bar")));
                UIPlayerData_kx own = made.GetComponent<UIPlayerData_kx>();
                field.registry.lifeBars.ownPlayerBar = own;
                var record = CombatTables.Record(1000);
                record.name = "Fixture";
                record.SetBarLabelValue(12);
                ActorObjectPojo_kx hero = field.Fighter(2, 5000, 300f, 300f, record);
                own.SetVisible(false);
                hero.gauge.Revive(0, new Vector3(1f, 1f, 0f), new Vector3(320f, 300f, 0f));
                Assert.IsTrue(own.IsVisible(), "shown again");
                Assert.AreEqual(UIPlayerData_kx.LevelPrefix + "12" + UIPlayerData_kx.NameSeparator + "Fixture", own.nameLabel.GetText());
                Assert.AreEqual(1f, own.lastSecondValue, "full");
            }
        }
    }
}
