// The battle result view and the stat comparison on the bench: the shares of the two sides'
// attribute records (a zero sum shows 0), the percentages cut to one decimal, the arrows, the hint
// rule, and the score panel spawned in each mode under that mode's parent.
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.Screens.BattleViews;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class BattleResultViewTests
    {
        ScreenBench bench;
        BattleResultView view;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            view = bench.Child("result view").AddComponentOfType<BattleResultView>();
        }

        [TearDown] public void Close() { bench.Dispose(); }

        // V0, A1, A2, B1, B2, S1, S2.
        static SocketStruct088 Record(long v0, long a1, long a2, long b1, long b2, long s1, long s2)
        {
            return new SocketStruct088 { Field1 = v0, Field2 = a1, Field3 = a2, Field4 = b1, Field5 = b2, Field6 = s1, Field7 = s2 };
        }

        StatComparePanel Compare(int classValue, SocketStruct088 own, SocketStruct088 other)
        {
            ScreenBench.Hub.selfInfo = new SocketStruct102 { Field5 = classValue };
            ScreenBench.Hub.playerHeader = own;
            view.ShowComparison(true, new SocketStruct093 { Field8 = other });
            StatComparePanel panel = view.GameObjectGetter().SearchComponentInChildren<StatComparePanel>();
            Assert.IsNotNull(panel, "the comparison is spawned under the view");
            return panel;
        }

        static string[] Percentages(StatComparePanel panel)
        {
            var texts = new string[6];
            for (int i = 0; i < 6; ++i)
                texts[i] = panel.percentLabels[i].GetText();
            return texts;
        }

        [Test]
        public void TheSharesOfTheTwoSides()
        {
            StatComparePanel panel = Compare(1, Record(300, 1, 1, 9, 9, 1, 2), Record(100, 3, 1, 9, 9, 1, 6));
            // own2 = (1/2 + 1/4) / 2, own3 = (2/8 + 1/2) / 2.
            Assert.AreEqual(new[] { "75%", "37.5%", "37.5%", "25%", "62.5%", "62.5%" }, Percentages(panel));
            Assert.AreEqual(0.75f, panel.ownBars[0].Value, 1e-6f);
            Assert.AreEqual(0.625f, panel.otherBars[1].Value, 1e-6f);
            Assert.IsTrue(panel.headerA.GameObjectGetter().active && !panel.headerB.GameObjectGetter().active);
        }

        [Test]
        public void Class4ReadsTheBPairOfBothRecords()
        {
            StatComparePanel panel = Compare(4, Record(1, 9, 9, 3, 1, 1, 1), Record(1, 9, 9, 1, 1, 1, 1));
            Assert.AreEqual(0.625f, BattleResultView.OwnRateA(ScreenBench.Hub.playerHeader, Record(1, 9, 9, 1, 1, 1, 1), BattleResultView.B1), 1e-6f);
            Assert.AreEqual(new[] { "50%", "62.5%", "50%", "50%", "37.5%", "50%" }, Percentages(panel));
        }

        [Test]
        public void AFieldThatBothSidesHoldAt0IsAShareOf0()
        {
            StatComparePanel panel = Compare(1, Record(0, 0, 0, 0, 0, 0, 0), Record(0, 0, 0, 0, 0, 0, 0));
            Assert.AreEqual(new[] { "0%", "0%", "0%", "0%", "0%", "0%" }, Percentages(panel));
            Assert.AreEqual("", panel.noteLabel.GetText());
        }

        [TestCase(0.12345f, "12.3%")]
        [TestCase(0.12355f, "12.3%")]
        [TestCase(0.5f, "50%")]
        [TestCase(1f, "100%")]
        [TestCase(0.0009f, "0%")]
        public void APercentageIsCutToOneDecimal(float share, string text)
        {
            Assert.AreEqual(text, StatComparePanel.PercentText(share));
        }

        // Differences other minus own.
        [TestCase(-0.1f, 0.2f, 0.0f, 1)]
        [TestCase(0.3f, 0.1f, 0.2f, 3)]
        [TestCase(0.1f, 0.3f, 0.2f, 2)]
        [TestCase(0.1f, 0.0f, 0.0f, 1)]
        [TestCase(0f, 0f, 0f, 0)]
        [TestCase(-0.2f, -0.1f, 0f, 0)]
        public void TheHintRule(float d1, float d2, float d3, int index)
        {
            Assert.AreEqual(index, StatComparePanel.NoteIndex(d1, d2, d3));
        }

        [Test]
        public void TheHintTextAndTheArrows()
        {
            StatComparePanel panel = Compare(1, Record(50, 2, 2, 0, 0, 1, 1), Record(50, 1, 1, 0, 0, 3, 1));
            Assert.AreEqual(GameScripts.Tables.ExlTableSet.LookupText(panel.noteTextIds[0]), panel.noteLabel.GetText(), "only share 2 favours the other side, and the rule keeps hint 1");
            Assert.AreEqual(new[] { panel.behindSprite, panel.behindSprite, panel.aheadSprite },
                new[] { panel.arrows[0].GetSpriteName(), panel.arrows[1].GetSpriteName(), panel.arrows[2].GetSpriteName() });
        }

        [Test]
        public void TheScorePanelIsSpawnedUnderTheParentOfItsMode()
        {
            view.parentA = bench.Child("result parent").transform;
            view.parentB = bench.Child("countdown parent").transform;
            view.pathA = view.pathB = "battle/ui/score panel";
            view.ConfigureView(true, 1, 2, 3, 400, 9, 1);
            BattleScorePanel result = view.parentA.GameObjectGetter().SearchComponentInChildren<BattleScorePanel>();
            Assert.IsTrue(result.resultMode);
            Assert.AreEqual(400, result.score);
            Assert.AreEqual(view.pathA, view.chosenPath);
            view.pathB = "battle/ui/stat compare";
            view.ConfigureView(false, 1, 2, 3, 400, 9, 1);
            Assert.AreEqual("battle/ui/stat compare", view.chosenPath);
            Assert.IsNotNull(view.parentB.GameObjectGetter().SearchComponentInChildren<StatComparePanel>(), "a prefab without a score panel is placed all the same");
        }
    }
}
