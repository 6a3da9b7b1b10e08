// The union draw panel against the test server: its requests on opening and closing, the slots the
// server's participants fill (class portraits, the own id disabling the join button), the history row,
// the result's message box and the 3 s cooldown during which slot events wait; the join caption by
// player counter 25, the portrait table and the reward texts by type.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Unions;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class UnionDrawPanelTests
    {
        public const int PushDraw = 911411;

        static readonly int[] OneArgumentTexts = { 3266, 3267, 3268, 3269, 3270, 3271, 3272, 3273, 3274, 3275, 3276, 3277 };

        static string One(int id, object argument) { return UnionPanelWidgets.One(id, argument); }

        static string Raw(int id) { return UnionPanelWidgets.Raw(id); }

        static string[] SlotNames(UnionDrawPanel panel) { return panel.slotNames.Select(s => s.GetText()).ToArray(); }

        static StructTradeUnionMember Member(long id, string name, int jobClass)
        {
            StructTradeUnionMember member = UnionBench.Member(id, name, 0, true);
            member.Field9 = jobClass;
            return member;
        }

        static void LoadMembers()
        {
            UnionBench.Load(9, Member(UnionBench.OwnId, "Tester", 2), Member(42, "Mira", 0), Member(43, "Oswin", 5));
        }

        [Test]
        public void TheServersDrawFillsTheSlotsHistoryAndResultAndTheSlotsWaitOutTheCooldown()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionPanelWidgets.OneArgument(OneArgumentTexts);
                LoadMembers();
                UnionDrawPanel panel = UnionPanelWidgets.Draw(union.bench);
                server.WaitFor(11412, 1);
                Assert.AreEqual(new[] { 11415, 11412 }, server.Requests().Where(r => r.id == 11415 || r.id == 11412).Select(r => r.id).ToArray(),
                                "the state first, then the history");

                server.Trigger(PushDraw);
                Assert.IsTrue(server.Pump(() => UnionBench.Notices(panel).Length == 1), "the result's message box");
                CollectionAssert.AreEqual(new[] { "Mira", "Tester", "" }, SlotNames(panel));
                Assert.AreEqual(new[] { true, true, false }, panel.slotPortraits.Select(p => p.GameObjectGetter().activeSelf).ToArray());
                Assert.AreEqual(UnionDrawPanel.ClassSprite(0), panel.slotPortraits[0].GetSpriteName());
                Assert.AreEqual(new Vector3(80, 86, 1), panel.slotPortraits[1].GameObjectGetter().transform.LocalScaleGetter(), "the player's class 2");
                Assert.IsFalse(panel.joinButton.IsEnabled, "the player takes part");

                TextRow[] history = UnionScreens.Rows<TextRow>(panel.historyGrid);
                Assert.AreEqual(1, history.Length, "one row holds every record");
                string title = string.Format(UnionDrawPanel.TitleFormat, Raw(3257));
                Assert.AreEqual(title + "\nMira: " + One(3267, 20) + " " + One(3269, 500) + "\n" + One(3266, 1000) + "\n"
                              + title + "\nOswin: " + Raw(3265) + "\n" + One(3266, 2000) + "\n", history[0].label.GetText());

                ToastPopup box = UnionBench.Notices(panel).Single();
                Assert.AreEqual(One(3269, 300), box.GetText(), "type 11 adds nothing");
                Assert.IsFalse(panel.slotsShown);

                UnionBench.Union.Apply10422(new List<int> { 43 });
                CollectionAssert.AreEqual(new[] { "Mira", "Tester", "" }, SlotNames(panel), "slot events wait during the cooldown");
                UnionPanelWidgets.Seconds(2.5);
                CollectionAssert.AreEqual(new[] { "Mira", "Tester", "" }, SlotNames(panel));
                Assert.IsFalse(panel.joinButton.IsEnabled);
                UnionPanelWidgets.Seconds(0.6);
                CollectionAssert.AreEqual(new[] { "Oswin", "", "" }, SlotNames(panel), "the cooldown's end redraws from the model");
                Assert.AreEqual(new Vector3(69, 84, 1), panel.slotPortraits[0].GameObjectGetter().transform.LocalScaleGetter());
                Assert.IsTrue(panel.joinButton.IsEnabled);

                panel.JoinDraw();
                Assert.AreEqual(1, server.WaitFor(11413, 1).Count, "the join button joins");
                UIKitTools.Destroy(panel.GameObjectGetter());
                ScriptedInput.Frame();
                Assert.AreEqual(1, server.WaitFor(11416, 1).Count, "closing leaves the draw");
            }
        }

        [Test]
        public void AResultWithoutKnownRewardsShowsNoBoxButStillCoolsDown()
        {
            using (var union = new UnionBench())
            {
                LoadMembers();
                UnionDrawPanel panel = UnionPanelWidgets.Draw(union.bench);
                UnionBench.Union.Apply10421(new List<StructReward> { new StructReward { Field1 = 0, Field2 = 5 }, new StructReward { Field1 = 11, Field2 = 5 } });
                Assert.AreEqual(0, UnionBench.Notices(panel).Length);
                Assert.IsFalse(panel.slotsShown);
                Assert.AreEqual(3f, panel.cooldown, 1e-6);
                UnionBench.Union.Apply10422(new List<int> { 42 });
                Assert.AreEqual("", panel.slotNames[0].GetText());
                UnionPanelWidgets.Seconds(3.1);
                Assert.AreEqual("Mira", panel.slotNames[0].GetText());
            }
        }

        [Test]
        public void TheJoinCaptionFollowsPlayerCounter25()
        {
            var cases = new[] { new { counter = (int?)0, text = 3202 }, new { counter = (int?)1, text = 3278 }, new { counter = (int?)null, text = 3278 } };
            foreach (var c in cases)
            {
                using (var union = new UnionBench())
                {
                    UnionBench.Hub.playerCounts.RemoveAll(k => k.key == UnionDrawPanel.JoinCounter);
                    if (c.counter.HasValue)
                        UnionBench.Hub.playerCounts.Add(new KeyedCount { key = UnionDrawPanel.JoinCounter, value = c.counter.Value });
                    UnionDrawPanel panel = UnionPanelWidgets.Draw(union.bench);
                    Assert.AreEqual(Raw(c.text), panel.joinCaption.textWidget.GetText(), "counter " + c.counter);
                }
            }
        }

        [Test]
        public void PortraitsAndRewardTextsByTable()
        {
            Assert.AreEqual(new[] { new Vector3(73, 85, 1), new Vector3(80, 86, 1), new Vector3(69, 84, 1), new Vector3(69, 84, 1), new Vector3(69, 84, 1) },
                            new[] { 0, 2, 1, -1, 7 }.Select(UnionDrawPanel.ClassScale).ToArray());
            Assert.AreEqual(3, new[] { 0, 2, 1 }.Select(UnionDrawPanel.ClassSprite).Distinct().Count(), "three sprites");
            Assert.AreEqual(UnionDrawPanel.ClassSprite(1), UnionDrawPanel.ClassSprite(-4));

            using (new UnionBench())
            {
                UnionPanelWidgets.OneArgument(OneArgumentTexts);
                var expected = new Dictionary<int, int> { { 1, 3269 }, { 2, 3270 }, { 4, 3273 }, { 5, 3268 }, { 6, 3272 }, { 7, 3271 }, { 8, 3274 }, { 9, 3275 }, { 10, 3276 } };
                foreach (KeyValuePair<int, int> row in expected)
                    Assert.AreEqual(One(row.Value, 12345678901L), UnionDrawPanel.RewardText(row.Key, 12345678901L, 1), "type " + row.Key);
                foreach (int type in new[] { 0, 11, -1 })
                    Assert.AreEqual("", UnionDrawPanel.RewardText(type, 5, 1), "type " + type);
                Assert.AreEqual(new[] { Raw(3003) + "5", Raw(9169) + "5", "", "" }, new[] { 1, 9, 10, 0 }.Select(t => UnionDrawPanel.RewardTextShort(t, 5, 1)).ToArray(),
                                "the short form: types 1 to 9");
            }
        }

        [Test]
        public void TheItemLineNamesTheItemAndItsCountOrNothingWithoutItsRow()
        {
            using (var items = new ItemBench())
            {
                UnionPanelWidgets.OneArgument(OneArgumentTexts);
                var seed = new GameScripts.GameData.Items.ClientItemSeed();
                Assert.IsTrue(seed.Load(1001));
                Assert.AreEqual(One(3277, seed.GetColoredName() + UnionRewardTexts.ItemSeparator + "4"), UnionDrawPanel.RewardText(3, 1001, 4));
                Assert.AreEqual("", UnionDrawPanel.RewardText(3, 999999, 4));
                Assert.AreEqual("", UnionDrawPanel.RewardText(3, 1L << 40, 4), "an id outside the item ids");
            }
        }
    }
}
