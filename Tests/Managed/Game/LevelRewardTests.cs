// The level reward panel, its rows and marker: the grid positions, the claimed rows, the marker by
// the player's level, the claim and the second request on the wire, and the reward notice.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rewards;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class LevelRewardTests
    {
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }
        static readonly int[] Levels = { 20, 25, 30, 35, 40, 45, 50, 55 };

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field3 = 34 };
            foreach (int id in new[] { LevelRewardPanel.TitleTextId, LevelRewardPanel.SecondRequestTextId })
                FixtureTexts.SetRow(id, "T" + id + "|{0}", 0);
            Singleton<ExlTableSet>.instance.configTable019 = RewardWidgets.Table(new[] { "id", "level", "reward" },
                Levels.Select((level, i) => new object[] { i + 1, level, "reward " + level }).ToArray());
            ExlColumnIndexes.Resolve(19);
        }

        [TearDown]
        public void Close()
        {
            Singleton<ExlTableSet>.instance.configTable019 = null;
            bench.Dispose();
        }

        GameObject RowPrefab(string name)
        {
            GameObject prefab = bench.Child(name);
            LevelRewardRow row = prefab.AddComponentOfType<LevelRewardRow>();
            GameObject claim = UIKitTools.AddChild(prefab);
            claim.name = "claim";
            row.claimButton = RewardWidgets.Button(claim);
            row.claimCaption = RewardWidgets.TextUnder(claim, "caption");
            row.stateText = RewardWidgets.TextUnder(prefab, "state");
            row.titleText = RewardWidgets.TextUnder(prefab, "title");
            prefab.SetActiveRecursively(false);
            return prefab;
        }

        LevelRewardPanel Panel()
        {
            GameObject holder = bench.Child("level rewards");
            holder.SetActiveRecursively(false);
            var panel = holder.AddComponentOfType<LevelRewardPanel>();
            panel.rowPrefab = RowPrefab("row prefab");
            panel.bigRowPrefab = RowPrefab("big row prefab");
            panel.rowParent = bench.Child("rows");
            panel.floatParent = bench.Child("floats");
            holder.SetActiveRecursively(true);
            return panel;
        }

        static LevelRewardRow Row(LevelRewardPanel panel, int index) { return panel.rows[index].GetComponent<LevelRewardRow>(); }

        [Test]
        public void RowsStandInThreeColumnsAndTheBigRowsAtTheRight()
        {
            Hub.playerCounts.Add(new KeyedCount { key = GameEventHub.LevelRewardsOpenedCounter, value = 1 });
            Hub.claimedLevelRewards.Add(25);
            UITextWidget hint = RewardWidgets.Text(bench, LevelRewardPanel.HintName);
            LevelRewardPanel panel = Panel();
            Assert.AreEqual(T(LevelRewardPanel.HintTextId), hint.GetText(), "opened rewards say so on the hint line");
            Assert.IsTrue(hint.GameObjectGetter().activeInHierarchy);
            Assert.AreEqual(Levels.Length, panel.rows.Count);
            var expected = new Dictionary<int, float[]>
            {
                { 0, new[] { -300f, 20f, -1f } }, { 2, new[] { 199f, 20f, -1f } }, { 4, new[] { -100f, -90f, -1f } },
                { 5, new[] { 199f, -90f, -1f } }, { 7, new[] { -100f, -200f, -1f } },
            };
            foreach (var pair in expected)
            {
                Vector3 at = ScreenBench.LocalPosition(panel.rows[pair.Key]);
                Assert.AreEqual(pair.Value, new[] { at.x, at.y, at.z }, "row " + pair.Key);
            }
            Assert.AreEqual(LevelRewardRow.TitlePrefix + "T9705|20" + LevelRewardRow.MarkSuffix, Row(panel, 0).titleText.GetText());
            Assert.AreEqual(new object[] { "reward 20", true }, new object[] { Row(panel, 0).stateText.GetText(), Row(panel, 0).claimButton.IsEnabled });
            Assert.AreEqual(new object[] { LevelRewardRow.ClaimedPrefix + T(3029) + LevelRewardRow.MarkSuffix, false },
                new object[] { Row(panel, 1).stateText.GetText(), Row(panel, 1).claimButton.IsEnabled });
        }

        [Test]
        public void TheMarkerShowsWhileAReachedLevelIsUnclaimed()
        {
            GameObject shown = bench.Child("marker");
            var marker = bench.Child("marker script").AddComponentOfType<LevelRewardMarker>();
            marker.marker = shown;
            var cases = new[]
            {
                new object[] { 0, new[] { 20, 25, 30 }, true },
                new object[] { 1, new[] { 20, 25 }, true },
                new object[] { 1, new[] { 20, 25, 30 }, false },
                new object[] { 2, new[] { 25, 30 }, true },
            };
            Hub.playerCounts.Add(new KeyedCount { key = GameEventHub.LevelRewardsOpenedCounter });
            foreach (object[] c in cases)
            {
                Hub.playerCounts[0].value = (int)c[0];
                Hub.claimedLevelRewards.Clear();
                Hub.claimedLevelRewards.AddRange((int[])c[1]);
                marker.OnRefresh();
                Assert.AreEqual((bool)c[2], shown.activeSelf, "counter " + c[0] + " claimed " + string.Join(",", ((int[])c[1]).Select(l => l.ToString()).ToArray()));
            }
        }

        [Test]
        public void AClaimWaitsSendsTheLevelAndTheReplyMarksTheSet()
        {
            LevelRewardPanel panel = Panel();
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                Row(panel, 2).OnClaim();
                Assert.IsTrue(GameScripts.Screens.WaitMask.counting, "the wait indicator runs");
                Assert.AreEqual("30", server.WaitFor(12802, 1)[0].Field(1));
                panel.OnAskSecondRequest();
                Assert.AreEqual(0, bench.root.ComponentsInChildren<ToastPopup>(true).Length, "no anchor, no confirmation");
                GameObject anchor = bench.Child(LevelRewardPanel.SecondRequestAnchorName);
                panel.OnAskSecondRequest();
                ToastPopup asked = anchor.ComponentsInChildren<ToastPopup>(true).Single();
                Assert.AreEqual("T9746|200", asked.GetText());
                LevelRewardPanel.ConfirmSecondRequest();
                Assert.AreEqual(1, server.WaitFor(12801, 1).Count);
            }
        }

        [Test]
        public void ALevelNotReachedIsLockedAndATapSaysTheLevelToReach()
        {
            FixtureTexts.SetRow(LevelRewardRow.ReachLevelTextId, "T8000|{0}", 2);
            var told = new List<string>();
            Hub.TextMessage += (id, text, kind) => told.Add(id + ":" + text);
            LevelRewardPanel panel = Panel();
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                // The player is of level 34: level 30 is reached, 35 is not.
                LevelRewardRow reached = Row(panel, 2), locked = Row(panel, 3);
                Assert.AreEqual(new object[] { T(LevelRewardRow.ClaimTextId), true }, new object[] { reached.claimCaption.GetText(), reached.claimButton.IsEnabled });
                Assert.AreEqual(new object[] { T(LevelRewardRow.LockedTextId), false, true, "reward 35" },
                    new object[] { locked.claimCaption.GetText(), locked.claimButton.IsEnabled, locked.claimButton.collider.enabled, locked.stateText.GetText() },
                    "greyed, still taking the tap, the reward shown");
                locked.OnClaim();
                Assert.AreEqual(new[] { "8000:T8000|35" }, told.ToArray());
                server.Pump(() => false, 300);
                Assert.IsEmpty(server.Requests().Where(r => r.id == 12802));
            }
        }

        [Test]
        public void WhileTheRewardsAreClosedAReachedRowSaysToOpenThemAndOpeningThemMakesItClaimable()
        {
            FixtureTexts.SetRow(LevelRewardRow.OpenFirstTextId, "T9747", 2);
            var told = new List<string>();
            Hub.TextMessage += (id, text, kind) => told.Add(id + ":" + text);
            Hub.UpdatePlayerCount(new KeyedCount { key = GameEventHub.LevelRewardsOpenedCounter, value = 0 });
            LevelRewardPanel panel = Panel();
            LevelRewardRow reached = Row(panel, 2);
            Assert.AreEqual(new object[] { T(LevelRewardRow.ClaimTextId), false, true },
                new object[] { reached.claimCaption.GetText(), reached.claimButton.IsEnabled, reached.claimButton.collider.enabled },
                "greyed, still taking the tap");
            reached.OnClaim();
            Assert.AreEqual(new[] { "9747:T9747" }, told.ToArray());
            Assert.IsFalse(GameScripts.Screens.WaitMask.counting, "no request, no wait");
            Hub.UpdatePlayerCount(new KeyedCount { key = GameEventHub.LevelRewardsOpenedCounter, value = 1 });
            Assert.AreEqual(new object[] { Levels.Length, true, false },
                new object[] { panel.rows.Count, Row(panel, 2).claimButton.IsEnabled, Row(panel, 3).claimButton.IsEnabled },
                "opened: the rows built anew, the reached one claimable, the level not reached still locked");
        }

        [Test]
        public void TheRewardNoticeListsTheRewards()
        {
            LevelRewardPanel panel = Panel();
            var rewards = new List<StructReward> { new StructReward { Field1 = 1, Field2 = 300, Field3 = 1 } };
            GameEventHub.RaiseLevelRewardNotice(rewards);
            ToastPopup notice = panel.GameObjectGetter().ComponentsInChildren<ToastPopup>(true).Single();
            Assert.AreEqual(FixtureTexts.Text(9440, "", GameScripts.Screens.Common.RewardText.JoinRewards(rewards)), notice.GetText());
        }
    }
}
