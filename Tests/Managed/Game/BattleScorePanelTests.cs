// The battle score panel of the sample prefab on the bench: the delayed totals by kind with the
// multiplier's bonus in 64-bit arithmetic, the items, the row slides and their chimes, the grade by
// battle kind, the countdown, and the scene it leaves for (a record request on the loopback test
// server in the special-entry case).
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.Audio;
using GameScripts.Battle;
using GameScripts.Config;
using GameScripts.GameData.StageWalk;
using GameScripts.GameState;
using GameScripts.Screens.BattleViews;
using GameScripts.Tables;
using GameScripts.Widgets;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class BattleScorePanelTests
    {
        ScreenBench bench;
        BattleScorePanel panel;
        readonly List<string> chimes = new List<string>();
        readonly List<string> loaded = new List<string>();
        System.Action<string> loaderBefore;
        BattleRecord recordBefore;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            chimes.Clear();
            loaded.Clear();
            BattleScorePanel.chimePlayer = chimes.Add;
            loaderBefore = GameEventHub.levelLoader;
            GameEventHub.levelLoader = loaded.Add;
            recordBefore = Hub.battleRecord;
            Hub.battleRecord = new BattleRecord { multiplier = 1f };
            panel = OverheadBarTests.Spawn<BattleScorePanel>(bench, "battle/ui/score panel");
        }

        [TearDown]
        public void Close()
        {
            BattleScorePanel.chimePlayer = GameScripts.Audio.LoadedSound.Play;
            GameEventHub.levelLoader = loaderBefore;
            Hub.battleRecord = recordBefore;
            Hub.enterCopiesDirectly = false;
            Hub.stageWalkModel.walking = false;
            GameEventHub.specialEntry = false;
            bench.Dispose();
        }

        static GameEventHub Hub { get { return ScreenBench.Hub; } }

        static RewardEntry Entry(int kind, long value, int count = 1) { return new RewardEntry { kind = kind, value = value, count = count }; }

        static string ValueOf(GameScripts.Widgets.TitleValueRow row) { return row.valueText.GetText(); }

        void ShowResult()
        {
            Hub.battleRecord.entries = new List<RewardEntry> { Entry(1, 150), Entry(1, 50), Entry(2, 7), Entry(3, 1001, 2), Entry(5, 3) };
            panel.Refresh(true, 11, 12, 13, 700, 0, 1);
        }

        [Test]
        public void ResultModeShowsItsRowsAtOnceAndTheTotalsTwoSecondsAfterTheyAreEnabled()
        {
            // The item slots read the item table.
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            Hub.battleRecord.typeValue = 2;
            ShowResult();
            // The time carries its unit.
            Assert.AreEqual(new[] { FixtureTexts.Text(BattleScorePanel.SecondsText, "11"), "12", "13" }, new[] { ValueOf(panel.valueRowA), ValueOf(panel.valueRowB), ValueOf(panel.valueRowC) });
            Assert.AreEqual(ExlTableSet.LookupText(2009), panel.valueRowA.labelText.GetText());
            Assert.AreEqual(BattleScorePanel.TypePrefixes[1] + ExlTableSet.LookupText(2006), ValueOf(panel.typeRow));
            Assert.IsFalse(panel.hiddenObject.active || panel.bonusObject.active || panel.finalObject.active);
            panel.EnableTotals();
            panel.Step(1.9f);
            Assert.AreEqual("", ValueOf(panel.kind1Row), "not before 2 s");
            panel.Step(0.2f);
            Assert.AreEqual(new[] { "200", "7", "0" }, new[] { ValueOf(panel.kind1Row), ValueOf(panel.kind2Row), ValueOf(panel.kind4Row) });
            Assert.AreEqual(new long[] { 1001 }, panel.itemIds.ToArray());
            Assert.AreEqual("2", panel.itemSlots[0].GetCountText().GetText());
            Assert.AreEqual("Iron Sword", panel.itemSlots[0].nameText.GetText(), "the item is named under its icon");
            Assert.IsTrue(panel.itemSlots[0].GameObjectGetter().activeInHierarchy, "the first row slide brings the slots in");
            Assert.IsFalse(panel.itemSlots[1].GameObjectGetter().activeInHierarchy, "the unused slot is hidden while the rows slide");
            Assert.IsNull(Hub.battleRecord.entries, "the totals are shown once");
            Assert.IsTrue(panel.scoreCounter.running);
        }

        // A part's box in the panel's own units, from its widgets' placed boxes.
        Bounds BoxOf(string path)
        {
            Transform root = panel.TransformGetter();
            Transform part = root.Find(path);
            Assert.IsNotNull(part, path);
            return UIKitMath.CalculateRelativeWidgetBounds(root, part);
        }

        static bool Inside(Bounds inner, Bounds outer)
        {
            Vector3 innerMin = inner.MinGetter(), innerMax = inner.MaxGetter(), outerMin = outer.MinGetter(), outerMax = outer.MaxGetter();
            return innerMin.x >= outerMin.x && innerMin.y >= outerMin.y && innerMax.x <= outerMax.x && innerMax.y <= outerMax.y;
        }

        static bool Apart(Bounds a, Bounds b)
        {
            Vector3 aMin = a.MinGetter(), aMax = a.MaxGetter(), bMin = b.MinGetter(), bMax = b.MaxGetter();
            return aMax.x <= bMin.x || bMax.x <= aMin.x || aMax.y <= bMin.y || bMax.y <= aMin.y;
        }

        [Test]
        public void TheFilledResultKeepsItsPartsApartOnTheCentredPlate()
        {
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            Hub.battleRecord.multiplier = 1.5f;
            Hub.battleRecord.typeValue = 4;
            ShowResult();
            panel.EnableTotals();
            // The totals after 2 s, then the row slides and the counter (a step each frame).
            for (int frame = 0; frame < 80; ++frame)
                OverheadBarTests.Pass(bench, 50);
            Assert.IsTrue(panel.finalObject.activeInHierarchy, "the rows have slid in and the score is counted");
            Bounds plate = BoxOf("frame/plate");
            Assert.AreEqual(0f, plate.CentreGetter().x, 0.5f, "the plate stands in the middle of the interface's width");
            string[] parts = { "kind 1 row", "type row", "row a", "row b", "row c", "kind 2 row", "kind 4 row", "score counter", "grade",
                               "row panel 1/item slot 1", "back to town", "won" };
            foreach (string part in parts)
                Assert.IsTrue(Inside(BoxOf(part), plate), part + " lies on the plate");
            for (int i = 0; i < parts.Length; ++i)
                for (int j = i + 1; j < parts.Length; ++j)
                    Assert.IsTrue(Apart(BoxOf(parts[i]), BoxOf(parts[j])), parts[i] + " is clear of " + parts[j]);
        }

        [Test]
        public void WithoutEnablingNoTotalsAppearAndTheEntriesStay()
        {
            ShowResult();
            panel.Step(5f);
            Assert.AreEqual("", ValueOf(panel.kind1Row));
            Assert.AreEqual(5, Hub.battleRecord.entries.Count);
        }

        [TestCase(150L, 1.5f, 50L)]
        [TestCase(100L, 1.5f, 33L)]
        [TestCase(3L, 2f, 1L)]
        [TestCase(150L, 1f, 0L)]
        [TestCase(150L, 0f, 0L)]
        [TestCase(-6L, 2f, 0L)]
        [TestCase(13L, 1.3f, 3L)]
        [TestCase(3000000000L, 1.5f, 1000000000L)]
        [TestCase(16777217L, 1f, 0L)]
        [TestCase(1099511627777L, 2f, 549755813888L)]
        public void TheBonusPartOfATotal(long total, float multiplier, long bonus)
        {
            Hub.battleRecord.multiplier = multiplier;
            Assert.AreEqual(bonus, panel.BonusPart(total));
        }

        [Test]
        public void AMultiplierAbove1SplitsTheAmountIntoBaseAndBonus()
        {
            Hub.battleRecord.multiplier = 1.5f;
            Assert.AreEqual("100" + BattleScorePanel.BaseAmountText + "50" + BattleScorePanel.BonusAmountText, panel.AmountText(150));
            Hub.battleRecord.multiplier = 1f;
            Assert.AreEqual("150", panel.AmountText(150));
        }

        // ClientConfig's three threshold pairs (high, low): 900/500, 800/400, 700/300.
        [TestCase(1, 899f, 1)]
        [TestCase(1, 900f, 2)]
        [TestCase(3, 499f, 0)]
        [TestCase(3, 500f, 1)]
        [TestCase(2, 800f, 2)]
        [TestCase(2, 399f, 0)]
        [TestCase(5, 700f, 2)]
        [TestCase(0, 300f, 1)]
        [TestCase(1, float.NaN, 0)]
        public void TheGradeByBattleKind(int kind, float score, int grade)
        {
            ClientConfig config = Singleton<ClientConfig>.instance;
            int[] before = { config.setting11, config.setting12, config.setting13, config.setting14, config.setting15, config.setting16 };
            config.setting11 = 900; config.setting12 = 500;
            config.setting13 = 800; config.setting14 = 400;
            config.setting15 = 700; config.setting16 = 300;
            try
            {
                panel.battleKind = kind;
                Assert.AreEqual(panel.gradeSprites[grade], panel.GradeSprite(score));
            }
            finally
            {
                config.setting11 = before[0]; config.setting12 = before[1]; config.setting13 = before[2];
                config.setting14 = before[3]; config.setting15 = before[4]; config.setting16 = before[5];
            }
        }

        [Test]
        public void TwoRowSlidersChimeTwiceAndTheSecondFinishStepRevealsTheLastObject()
        {
            ShowResult();
            panel.StartSliders();
            Assert.AreEqual(0, chimes.Count, "no chime before the first slide");
            for (int i = 0; i < 40 && !panel.firstFinishDone; ++i)
                ScriptedInput.Frame(0.05);
            Assert.AreEqual(new[] { BattleScorePanel.ChimePath, BattleScorePanel.ChimePath }, chimes.ToArray());
            Assert.IsFalse(panel.finalObject.active);
            panel.FinishStep();
            Assert.IsTrue(panel.finalObject.active);
            Assert.AreEqual(panel.GradeSprite(700f), panel.gradeImage.GetSpriteName());
        }

        [Test]
        public void NoRowSlidersChimeOnceAndFinishAtOnce()
        {
            panel.rowSliders = new GameScripts.Widgets.PanelSlider[0];
            panel.StartSliders();
            Assert.AreEqual(1, chimes.Count);
            Assert.IsTrue(panel.firstFinishDone);
        }

        // The sample's lost panel has no countdown: this one is given an image, its sprites and the
        // default limit.
        [Test]
        public void TheCountdownNamesThePlayerAndChangesItsImageEachSecond()
        {
            GameObject image = bench.Child("countdown");
            panel.countdownImage = image.AddComponentOfType<UIImageWidget>();
            image.AddComponentOfType<ScalePopScript>();
            panel.countdownSprites = new[] { "count 9", "count 8", "count 7" };
            panel.countdownLimit = 10f;
            FixtureTexts.SetRow(8101, "Well done, {name}! {name}", 0);
            Hub.selfInfo = new SocketStruct102 { Field2 = "Fixture" };
            panel.Refresh(false, 0, 0, 0, 0, 0, 0);
            Assert.AreEqual("Well done, Fixture! Fixture", panel.nameLabel.GetText());
            Assert.IsFalse(panel.itemSlots.Any(slot => slot.GameObjectGetter().activeInHierarchy), "a lost battle shows no empty item slots");
            Assert.IsFalse(panel.scoreCounter.GameObjectGetter().activeInHierarchy, "nor a score");
            panel.Step(0.5f);
            Assert.IsTrue(string.IsNullOrEmpty(panel.countdownImage.GetSpriteName()), "the first sprite is never set");
            panel.Step(0.5f);
            Assert.AreEqual(panel.countdownSprites[1], panel.countdownImage.GetSpriteName());
            Assert.IsNotNull(panel.countdownPop);
            Assert.IsTrue(panel.countdownImage.GetComponent<UIScaleTransition>().enabled, "the image pops");
            panel.Step(8.9f);
            Assert.AreEqual(0, loaded.Count);
            panel.Step(0.2f);
            Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded.ToArray());
        }

        // The sample's lost panel (its limit 0) stays up until its way back is taken.
        [Test]
        public void ACountdownWithoutALimitWaitsForTheWayBack()
        {
            panel.Refresh(false, 0, 0, 0, 0, 0, 0);
            for (int i = 0; i < 20; ++i)
                panel.Step(1f);
            Assert.AreEqual(0, loaded.Count, "still up after 20 s");
            Assert.IsTrue(panel.GameObjectGetter().activeSelf);
            panel.CloseAndLeave();
            Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded.ToArray());
        }

        // (record mode, direct entry, stage walk, special entry, scene name, scene number)
        static readonly object[][] LeaveCases =
        {
            new object[] { 1, true, true, true, BattleExit.RoomSceneName, 5 },
            new object[] { 0, true, true, true, BattleScorePanel.DirectSceneName, 14 },
            new object[] { 3, false, true, true, StageWalkModel.WalkSceneName, 8 },
            new object[] { 0, false, false, false, GameEventHub.HomeSceneName, 1 },
        };

        [TestCaseSource("LeaveCases")]
        public void TheBattleRecordAndTheHubsFlagsChooseTheNextScene(int mode, bool direct, bool walking, bool special, string scene, int number)
        {
            Hub.battleRecord.mode = mode;
            Hub.enterCopiesDirectly = direct;
            Hub.stageWalkModel.walking = walking;
            GameEventHub.specialEntry = special;
            GameObject own = panel.GameObjectGetter();
            panel.Refresh(false, 0, 0, 0, 0, 0, 0);
            panel.CloseAndLeave();
            Assert.AreEqual(scene, Hub.targetSceneName);
            Assert.AreEqual(number, Hub.currentScene);
            Assert.AreEqual(mode == 1 ? 0 : BattleScorePanel.ReturnRoute, Hub.battleRecord.returnRoute);
            Assert.IsNull(panel.rowSliders);
            ScriptedInput.Frame();
            Assert.IsTrue(own == null);
        }

        [Test]
        public void ASpecialEntryRequestsTheRecordThenEntersItsScene()
        {
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                Hub.battleRecord.mode = 3;
                Hub.battleRecord.idValue = 4242;
                GameEventHub.specialEntry = true;
                panel.Refresh(false, 0, 0, 0, 0, 0, 0);
                panel.CloseAndLeave();
                Assert.AreEqual(BattleExit.SpecialEntrySceneName, Hub.targetSceneName);
                Assert.AreEqual(15, Hub.currentScene);
                BenchRequest request = server.WaitFor(10602, 1).Single();
                // The id goes as field 2 and the mode as field 9; the eight zero values are not sent.
                Assert.AreEqual(new[] { "2=4242", "9=3" }, request.fields.Select(f => f.Key + "=" + f.Value).ToArray(),
                    string.Join("\n", server.process.Transcript()));
            }
        }
    }
}
