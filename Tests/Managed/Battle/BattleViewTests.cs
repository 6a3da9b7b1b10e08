// The battle interface's views joined to the registry on the fixture battle scene: the goal texts
// by win condition, the hit-chain counter, hit numbers over an actor and their release, the member
// bars of the sample bar panel, the control panel and the member bars heard on inactive objects, the
// two sample intro popups, and a scene without the views.
using System;
using GameScripts.Battle;
using GameScripts.Overlays;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    // A registry of its own in every step but the area start, which it counts.
    public class ViewRegistry : ActorRegistry
    {
        public int areasStarted;

        public override void StartArea(int index) { areasStarted++; }
    }

    // The fixture battle scene with a view registry whose scene references hold the views (or,
    // without views, nothing). The registry's release runs first when it goes.
    public sealed class ViewScene : IDisposable
    {
        public const string BarPanelPrefab = "battle/ui/overhead bars";

        public readonly BattleScene scene;
        public readonly ViewRegistry registry;
        public GoalDisplay goal;
        public SpriteCountPulse combo;
        public FloatingNumberPool numbers;
        public PlayerBarRegistry members;

        public ViewScene(bool withViews = true)
        {
            scene = new BattleScene(0, BattleScene.FixtureStage, BattleScene.Player(2));
            registry = scene.Open<ViewRegistry>();
            if (!withViews)
                return;
            goal = View<GoalDisplay>("goal");
            Transform goalParts = goal.TransformGetter();
            goal.countRenderer = Part<BitmapFontTextRenderer>("count", goalParts);
            goal.labelRenderer = Part<BitmapFontTextRenderer>("label", goalParts);
            goal.timerRenderer = Part<BitmapFontTextRenderer>("timer", goalParts);
            goal.GameObjectGetter().SetActiveRecursively(false);
            registry.ui.goalDisplay = goal.GameObjectGetter();
            combo = View<SpriteCountPulse>("combo");
            combo.digits = Part<BitmapFontTextRenderer>("digits", combo.TransformGetter());
            combo.icon = Part<SpriteRenderer>("icon", combo.TransformGetter());
            registry.ui.comboDisplay = combo.GameObjectGetter();
            numbers = View<FloatingNumberPool>("hit numbers");
            numbers.prefab = Part<BitmapFontTextRenderer>("number template", null).GameObjectGetter();
            registry.ui.floatingTextPanel = numbers.GameObjectGetter();
            registry.ui.rightMemberPanel = scene.stage.Keep((GameObject)Object.Clone(Resources.LoadByPath(BarPanelPrefab)));
            members = registry.ui.rightMemberPanel.GetComponent<PlayerBarRegistry>();
        }

        public T View<T>(string name) where T : Component { return Part<T>(name, null); }

        public T Part<T>(string name, Transform parent) where T : Component
        {
            GameObject made = scene.stage.Keep(new GameObject(name));
            if (parent != null)
                made.transform.parent = parent;
            return made.AddComponentOfType<T>();
        }

        public void Dispose()
        {
            registry.ReleaseAll();
            scene.Dispose();
        }
    }

    [TestFixture]
    public class BattleViewTests
    {
        static readonly Color First = new Color(0f, 1f, 0f, 1f), Second = new Color(0f, 0f, 1f, 1f);

        [Test]
        public void TheGoalDisplayShowsTheTimeKillsAndLossesOfTheWinCondition()
        {
            using (var views = new ViewScene())
            {
                ViewRegistry registry = views.registry;
                GoalDisplay goal = views.goal;
                registry.state.timeLimit = 75.5f;
                registry.ShowGoalTimeAndKills(registry.state.timeLimit, 12);
                Assert.IsTrue(goal.IsShown);
                Assert.AreEqual("ab2bf3fa", goal.timerRenderer.Text, "01:15.50 in the timer font");
                Assert.IsFalse(goal.countRenderer.Visible || goal.labelRenderer.Visible, "the countdown alone");
                registry.state.elapsedTime = 90f;
                registry.UpdateGoalTimer();
                Assert.AreEqual(75.5f, registry.state.elapsedTime, "the elapsed time stops at the limit");
                Assert.AreEqual("aa2aa3aa", goal.timerRenderer.Text, "nothing remains");

                var cases = new[]
                {
                    new { condition = 2, target = 12, count = 7, text = "07" + OverlayTexts.CountSeparator + "12", label = OverlayTexts.LabelA },
                    new { condition = 4, target = 3, count = 1, text = "01" + OverlayTexts.CountSeparator + "03", label = OverlayTexts.LabelB },
                };
                foreach (var c in cases)
                {
                    goal.SetShown(false);
                    registry.state.winCondition = c.condition;
                    if (c.condition == 2)
                        registry.ShowGoalKills(c.target);
                    else
                        registry.ShowLossCount(c.target);
                    registry.ShowGoalCount(c.count);
                    Assert.AreEqual(c.text, goal.countRenderer.Text, "win condition " + c.condition);
                    Assert.AreEqual(c.label, goal.labelRenderer.Text);
                    Assert.IsFalse(goal.timerRenderer.Visible, "the counter without the timer");
                }

                goal.SetShown(false);
                registry.ShowGoalTimeBare(30f);
                Assert.AreEqual("aa2da3aa", goal.timerRenderer.Text);
                Assert.IsTrue(goal.timerRenderer.Visible);
                Assert.IsFalse(goal.countRenderer.Visible || goal.labelRenderer.Visible);
            }
        }

        [Test]
        public void TheHitChainCounterCountsTheHitsAndHidesAtZero()
        {
            using (var views = new ViewScene())
            {
                SpriteCountPulse combo = views.combo;
                views.registry.AddComboHit();
                Assert.IsTrue(combo.GameObjectGetter().activeSelf);
                Assert.AreEqual("1", combo.digits.Text);
                views.registry.AddComboHit();
                Assert.AreEqual("2", combo.digits.Text);
                Assert.AreEqual(0f, combo.elapsed, "a count of 2 pulses");
                views.registry.ResetCombo();
                Assert.IsFalse(combo.GameObjectGetter().activeSelf);
                Assert.IsFalse(combo.digits.Visible || combo.icon.Visible, "0 hides the counter");
                Assert.AreEqual(2, views.registry.hitChain.maxCombo);
            }
        }

        [Test]
        public void HitNumbersRiseOverTheActorFromThePreloadedOnesAndGoWithThePanel()
        {
            using (var views = new ViewScene())
            {
                ViewRegistry registry = views.registry;
                FloatingNumberPool numbers = views.numbers;
                registry.PreloadHitNumbers(2);
                Assert.AreEqual(2, numbers.pool.Count);
                GameObject actor = views.View<SpriteRenderer>("actor").GameObjectGetter();
                actor.transform.PositionSetter(new Vector3(120f, 80f, 0f));

                registry.ShowDamageNumber(actor, 42.9f, First, Second, false);
                registry.ShowHitText(actor, 7f, 1, First, Second, 0f, 0f, 1f, 1f, 1f, 0, true);
                registry.ShowFloatingNumber(new ActorObjectPojo_kx { rootObject = actor }, 305, First, Second);
                Assert.AreEqual(0, numbers.pool.Count, "the preloaded numbers first");
                Assert.AreEqual(3, numbers.active.Count, "then a new one");
                FloatingNumber damage = numbers.active[0], big = numbers.active[1], gain = numbers.active[2];
                Assert.AreEqual(new[] { "42", "7", "305" }, new[] { damage.numberRenderer.Text, big.numberRenderer.Text, gain.numberRenderer.Text });
                Assert.AreEqual(new Vector3(120f, 80f, 0f), damage.numberObject.transform.PositionGetter(), "over the actor");
                Assert.AreEqual(Second, damage.numberRenderer.color);
                Assert.AreEqual(First, damage.numberRenderer.cornerColors[0]);
                Assert.IsTrue(big.big, "the flag makes the big red number");
                Assert.AreEqual(new Color(1f, 0f, 0f, 1f), big.numberRenderer.color);

                registry.ReleaseAll();
                Assert.IsNull(registry.ui.floatingTextPanel);
                Assert.IsTrue(damage.numberObject == null && gain.numberObject == null, "the numbers go with the panel");
                Assert.IsTrue(numbers == null, "and so does the panel");
            }
        }

        // A heal shows "+" and its amount in the heal font on a pooled hit label, which follows the
        // healed actor while it is up and is handed back when its time has run.
        [Test]
        public void AHealShowsItsNumberInTheHealFontOverTheActorUntilItsTimeRuns()
        {
            using (var views = new ViewScene(false))
            {
                ViewRegistry registry = views.registry;
                registry.ui.labelPrefab = Resources.LoadByPath(FieldRegistry.LabelPrefabPath) as GameObject;
                ActorObjectPojo_kx actor = ResultRegistry.Actors(views.scene.stage, true, 21)[21];
                ActorGaugeComponent gauge = actor.gauge;
                gauge.TransformGetter().PositionSetter(new Vector3(200f, 150f, 0f));
                gauge.Heal(30, 250);
                HitLabel popup = gauge.numberPopup;
                Assert.IsNotNull(popup, "the heal took a label");
                Assert.IsTrue(popup.shown);
                Assert.AreEqual("+250", popup.number.Text);
                Assert.AreSame(Resources.LoadByPath(HitLabel.HealFontPath), popup.number.font);
                Assert.AreEqual(4, popup.number.UsedCount, "its glyphs are laid out: the label's material template serves the text");
                Assert.IsTrue(popup.number.Visible);
                Assert.AreEqual(new Vector3(200f, 150f, 0f), popup.TransformGetter().PositionGetter());
                gauge.TransformGetter().PositionSetter(new Vector3(260f, 150f, 0f));
                views.scene.Frames(1);
                Assert.AreEqual(260f, popup.TransformGetter().PositionGetter().x, "it follows the actor");
                views.scene.Frames((int)(HitLabel.NumberSeconds / ActorStage.FrameTime) + 1);
                Assert.IsFalse(popup.shown, "its time ran");
                Assert.IsFalse(popup.number.Visible);
                Assert.IsNull(gauge.numberPopup, "the gauge heard of its end");
                Assert.AreSame(popup, registry.AcquireHitLabel(), "back in the pool");
                gauge.Heal(1, 0);
                Assert.IsNull(gauge.numberPopup, "no popup value: no number");
            }
        }

        // The battle's set-up makes the marker layer's bubbles ready, so a monster's line shows over
        // it; a layer that holds bubbles keeps them.
        [Test]
        public void TheSetUpMakesTheSpeechBubblesReadyAndALineShowsOverTheSpeaker()
        {
            using (var views = new ViewScene(false))
            {
                GameObject template = views.scene.stage.Keep(new GameObject("bubble template"));
                template.AddComponentOfType<SpeechBubble>();
                template.SetActive(false);
                var bubbles = views.View<SpeechBubbleManager>(ActorRegistry.MarkerLayerName);
                bubbles.prefab = template;
                views.scene.Frames(1);
                Assert.AreEqual(ActorRegistry.PreloadedSpeechBubbles, bubbles.bubbles.Count);
                foreach (SpeechBubble made in bubbles.bubbles.Values)
                    views.scene.stage.Keep(made.GameObjectGetter());
                views.registry.PreloadSpeechBubbles(2);
                Assert.AreEqual(ActorRegistry.PreloadedSpeechBubbles, bubbles.bubbles.Count, "kept");

                Transform speaker = views.View<SpriteRenderer>("goblin").TransformGetter();
                views.registry.ShowSpeechLine(9001, speaker, new SpeechLine { lineText = "Come closer!", durationSeconds = 2 }, 1);
                SpeechBubble shown = bubbles.FindByTarget(speaker);
                Assert.IsNotNull(shown, "the line is up over the speaker");
                Assert.AreEqual(2000L, shown.duration);
            }
        }

        [Test]
        public void MemberBarsArePreparedHiddenAndFilledForMembersAndTheTarget()
        {
            using (var views = new ViewScene())
            {
                ViewRegistry registry = views.registry;
                PlayerBarRegistry members = views.members;
                registry.PrepareMemberBars();
                UIPlayerData_kx spare = members.LookupByLongKey(PlayerBarRegistry.PreloadAltId);
                Assert.IsNotNull(members.LookupByLongKey(PlayerBarRegistry.PreloadMainId));
                Assert.IsFalse(members.LookupByLongKey(PlayerBarRegistry.PreloadMainId).IsVisible() || spare.IsVisible(), "both prepared hidden");

                registry.AddMemberEntry(registry.ui.rightMemberPanel, 0, 5000, "Fixture", 7, 0.5f, "");
                UIPlayerData_kx member = members.LookupByLongKey(5000);
                Assert.AreEqual("Lv.7 Fixture", member.nameLabel.GetText());
                Assert.AreEqual(0.5f, member.lastSecondValue);
                Assert.AreSame(spare, members.FirstAltBar(), "a side-0 member is not of kind 1");

                var record = new PlayerPojo_kx { name = "wolf" };
                record.SetBarLabelValue(12);
                registry.ShowTargetHpBar(new ActorObjectPojo_kx { id = 9001, ownerRecord = record });
                Assert.IsTrue(spare.IsVisible(), "the spare kind-1 bar shows the target");
                Assert.AreEqual("Lv.12 wolf", spare.nameLabel.GetText());
                Assert.IsNull(members.LookupByLongKey(9001), "no bar of its own");

                registry.HideMemberBars();
                Assert.IsFalse(spare.IsVisible() || member.IsVisible(), "every bar hidden");
            }
        }

        // The views hear the registry's events on their objects whether or not those are active.
        [Test]
        public void TheControlPanelAndTheMemberBarsHearTheRegistryOnInactiveObjects()
        {
            using (var views = new ViewScene())
            {
                ViewRegistry registry = views.registry;
                BattleControlPanel panel = views.View<BattleControlPanel>("controls");
                panel.joystick = views.scene.stage.Keep(new GameObject("stick"));
                panel.GameObjectGetter().SetActiveRecursively(false);
                panel.joystick.SetActiveRecursively(true);
                registry.ui.battleControls = panel.GameObjectGetter();
                registry.SwitchOffBattleControls();
                Assert.IsFalse(panel.joystick.activeSelf, "the inactive panel switched its stick off");

                registry.ui.rightMemberPanel.SetActiveRecursively(false);
                registry.AddMemberEntry(registry.ui.rightMemberPanel, 0, 5000, "Fixture", 7, 0.5f, "");
                Assert.IsNotNull(views.members.LookupByLongKey(5000), "the inactive panel made the entry");
                registry.state.battleType = 1;
                Assert.IsTrue(registry.HideMemberBarIn(5000, registry.ui.rightMemberPanel), "a member's bar hides");
                Assert.IsFalse(registry.HideMemberBarIn(6000, registry.ui.rightMemberPanel), "no bar of another id");
                Assert.IsFalse(registry.HideMemberBarIn(5000, panel.GameObjectGetter()), "no bars on the control panel");
            }
        }

        [Test]
        public void TheTargetBarFollowsTheTargetsLifeAndSkipsCategoryThreeBesideTheOtherHudBar()
        {
            using (var field = new CombatField())
            {
                CombatRegistry registry = field.registry;
                registry.ui.rightMemberPanel = field.stage.Keep((GameObject)Object.Clone(Resources.LoadByPath(ViewScene.BarPanelPrefab)));
                PlayerBarRegistry members = registry.ui.rightMemberPanel.GetComponent<PlayerBarRegistry>();
                PlayerPojo_kx record = CombatTables.Record(1000);
                record.name = "wolf";
                ActorObjectPojo_kx target = field.Fighter(1, 9001, 300f, 300f, record);

                target.gauge.OnBeAttacked(5000, 250f, 1, 0, 0f, Vector3.Zero, false);
                registry.ShowTargetHpBar(target);
                UIPlayerData_kx bar = members.LookupByLongKey(9001);
                Assert.IsNotNull(bar, "a panel without a kind-1 bar makes one for the target");
                Assert.AreSame(bar, members.FirstAltBar());
                Assert.AreEqual(0.75f, bar.lastSecondValue);
                target.gauge.OnBeAttacked(5000, 250f, 1, 0, 0f, Vector3.Zero, false);
                registry.ShowTargetHpBar(target);
                Assert.AreEqual(0.5f, bar.lastSecondValue, "the same bar shows the next loss");

                record.category = 3;
                registry.ui.otherHudBar = field.stage.Keep(new GameObject("other hud bar"));
                target.gauge.OnBeAttacked(5000, 250f, 1, 0, 0f, Vector3.Zero, false);
                registry.ShowTargetHpBar(target);
                Assert.AreEqual(0.5f, bar.lastSecondValue, "left to the other HUD bar");
            }
        }

        [Test]
        public void TheSamplePopupsStartTheActorsOnTheAnswerOnceAndCloseBoth()
        {
            using (var views = new ViewScene())
            {
                ViewRegistry registry = views.registry;
                Assert.IsTrue(registry.ShowNoticePopup());
                var notice = registry.ui.noticePopup.GetComponent<BattleNotice>();
                Assert.IsTrue(notice.GameObjectGetter().activeSelf);
                Assert.AreSame(registry.GameObjectGetter(), notice.receiver);
                notice.Report("OnHubPrompt");
                Assert.AreEqual(4, registry.state.promptState, "the notice's messages reach the registry");

                registry.ShowConfirmPopup();
                var start = registry.ui.confirmPopup.GetComponent<StartPopup>();
                Assert.IsNotNull(start.callback);
                Assert.AreEqual(0, registry.areasStarted);
                start.OnClick();
                start.OnClick();
                Assert.AreEqual(1, registry.areasStarted, "the answer starts the actors once");
                Assert.IsNull(registry.ui.confirmPopup);
                Assert.IsNull(registry.ui.noticePopup);
                Assert.IsTrue(notice == null, "the notice is released at once");
            }
        }

        [Test]
        public void ASceneWithoutTheViewsOrWithBareObjectsShowsNothingAndDoesNotThrow()
        {
            foreach (bool bare in new[] { false, true })
                using (var views = new ViewScene(false))
                {
                    ViewRegistry registry = views.registry;
                    if (bare)
                        foreach (string name in new[] { "goal", "combo", "numbers", "members", "start", "notice" })
                        {
                            GameObject made = views.scene.stage.Keep(new GameObject(name));
                            switch (name)
                            {
                                case "goal": registry.ui.goalDisplay = made; break;
                                case "combo": registry.ui.comboDisplay = made; break;
                                case "numbers": registry.ui.floatingTextPanel = made; break;
                                case "members": registry.ui.rightMemberPanel = made; break;
                                case "start": registry.ui.confirmPopup = made; break;
                                case "notice": registry.ui.noticePopup = made; break;
                            }
                        }
                    GameObject actor = views.scene.stage.Keep(new GameObject("actor"));
                    var target = new ActorObjectPojo_kx { id = 9001, rootObject = actor, ownerRecord = new PlayerPojo_kx() };
                    Assert.DoesNotThrow(() =>
                    {
                        registry.ShowGoalTimeAndKills(10f, 3);
                        registry.ShowGoalKills(3);
                        registry.ShowLossCount(3);
                        registry.ShowGoalTime(5f);
                        registry.ShowGoalTimeBare(5f);
                        registry.ShowGoalCount(1);
                        registry.AddComboHit();
                        registry.ResetCombo();
                        registry.PreloadHitNumbers(10);
                        registry.ShowDamageNumber(actor, 5f, First, Second, false);
                        registry.ShowHitText(actor, 5f, 1, First, Second, 0f, 0f, 1f, 1f, 1f, 0, false);
                        registry.ShowFloatingNumber(target, 5, First, Second);
                        registry.PrepareMemberBars();
                        registry.AddMemberEntry(registry.ui.rightMemberPanel, 1, 5000, "Fixture", 1, 1f, "");
                        registry.ShowTargetHpBar(target);
                        registry.HideMemberBars();
                        registry.ShowConfirmPopup();
                        registry.ShowNoticePopup();
                        registry.ReleaseAll();
                    }, bare ? "bare objects" : "no views");
                }
        }
    }
}
