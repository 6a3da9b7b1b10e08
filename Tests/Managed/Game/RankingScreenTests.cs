// The ranking challenge screen (rank rewards from a hand-made table, the list without the own entry,
// the log, the attempts and their price, the challenge and the purchase on the wire) and the ranking
// board (a category's page, the own placing, stale data asked for again, the detail of a touched row,
// the rank colours).
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Rankings;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Ranking;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class RankingScreenTests
    {
        ItemBench items;
        ScreenBench bench;
        readonly List<string> warnings = new List<string>();

        static GameEventHub Hub { get { return ScreenBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            bench = items.bench;
            warnings.Clear();
            ExlTableLog.sink = warnings.Add;
            Hub.selfInfo = new SocketStruct102 { Field1 = 5, Field2 = "Me", Field3 = 12, Field5 = 1 };
            ForgetLogs();
            var columns = new List<string> { "id", RankRewardTable.LowerColumn, RankRewardTable.UpperColumn };
            for (int slot = 0; slot < RankRewardTable.SlotCount; slot++)
                columns.AddRange(new[] { RankRewardTable.KindColumn(slot), RankRewardTable.ValueColumn(slot), RankRewardTable.AmountColumn(slot) });
            RankRewardTable.Instance.table = RewardWidgets.Table(columns.ToArray(),
                new object[] { 1, 1, 1, 1, "500", 0, 5, "20", 0, 0, "", 0 },
                new object[] { 2, 2, 10, 2, "300", 0, 0, "", "x", 0, "", 0 },
                new object[] { 3, 2, 10, 3, "1001,oops,1005", 2, 4, "9", 0, 0, "", 0 },
                new object[] { 4, 11, -1, 1, "100", 0, 0, "", 0, 0, "", 0 });
            foreach (int id in new[] { 3003, 3004, 3005, 3006, 4038, 4039 })
                FixtureTexts.SetRow(id, "T" + id, 0);
        }

        [TearDown]
        public void Close()
        {
            ExlTableLog.sink = message => Debug.LogWarningMessage(message);
            RankRewardTable.Instance.table = null;
            Hub.rankingRecord.Clear();
            Hub.secondRankingRecord.Clear();
            ForgetLogs();
            Hub.playerCounts.Clear();
            items.Dispose();
        }

        static UITextWidget Label(GameObject parent, string name) { return RewardWidgets.TextUnder(parent, name); }

        // The model as before any log list arrived.
        static void ForgetLogs()
        {
            typeof(PvaiModel).GetField("logs", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance).SetValue(Hub.pvaiModel, null);
        }

        RankingEntryRow Row(GameObject parent)
        {
            GameObject holder = UIKitTools.AddChild(parent);
            var row = holder.AddComponentOfType<RankingEntryRow>();
            row.rankLabel = Label(holder, "rank");
            row.nameLabel = Label(holder, "name");
            row.levelLabel = Label(holder, "level");
            row.typeIcon = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(holder));
            return row;
        }

        RankingChallengeScreen Challenge()
        {
            GameObject holder = bench.Child("challenge");
            holder.SetActiveRecursively(false);
            var screen = holder.AddComponentOfType<RankingChallengeScreen>();
            foreach (var field in typeof(RankingChallengeScreen).GetFields().Where(f => f.FieldType == typeof(UITextWidget)))
                field.SetValue(screen, Label(holder, field.Name));
            screen.claimButton = RewardWidgets.Button(UIKitTools.AddChild(holder));
            screen.buyButton = UIKitTools.AddChild(holder);
            RewardWidgets.Button(screen.buyButton).SetEnabled(false);
            screen.rows = Enumerable.Range(0, 3).Select(i => Row(holder)).ToArray();
            screen.logLabels = Enumerable.Range(0, 4).Select(i => Label(holder, "log " + i).GameObjectGetter()).ToArray();
            holder.SetActiveRecursively(true);
            ScriptedInput.Frame();
            return screen;
        }

        static StructPvaiPlayer Player(int rank, long id, string name) { return new StructPvaiPlayer { Field1 = rank, Field2 = name, Field3 = id, Field4 = 20, Field5 = 2 }; }

        [TestCase(1, "1", "T3003: 500 20: T3006 ")]
        [TestCase(5, "5", "T3004: 300 ")]
        [TestCase(-1, "T4039", "T3003: 100 ")]
        [TestCase(20000, "20000", "T3003: 100 ")]
        public void TheRankRewardComesFromTheFirstMatchingRowOrTheLast(int rank, string rankText, string reward)
        {
            RankingChallengeScreen screen = Challenge();
            RankRewardTable.Instance.table.rows[1].cells[8] = 0;
            screen.ComputeRankReward(rank);
            Assert.AreEqual(rankText, screen.rankText);
            Assert.AreEqual(reward, screen.rewardText);
        }

        [Test]
        public void ACellOfTheWrongKindSkipsItsRowAndTheItemListKeepsTheOwnClassesItems()
        {
            RankingChallengeScreen screen = Challenge();
            screen.ComputeRankReward(5);
            Assert.AreEqual("", screen.rewardText, "row 2's amount is no number: no reward from it");
            Assert.IsTrue(warnings.Single().Contains("amount2"), warnings.FirstOrDefault());
            RankRewardTable.Instance.table.rows[1].cells[1] = "two";
            screen.ComputeRankReward(5);
            // Row 3: the sword (every class but the staff's owner) is left out, the staff (class mask 2 = 1 << 1) listed; 4 is text 3005.
            Assert.AreEqual("Oak Staff x2 T3005: 9 ", screen.rewardText, "the bounds that are no number skip row 2");
            Assert.AreEqual(new[] { 1, 1 }, new[] { warnings.Count(w => w.Contains("amount2")), warnings.Count(w => w.Contains("lower")) });
        }

        [Test]
        public void TheListLeavesOutTheOwnEntrySortsByRankDownAndFillsNoMoreThanItsRows()
        {
            RankingChallengeScreen screen = Challenge();
            Assert.IsTrue(screen.rows.All(r => !r.GameObjectGetter().activeSelf));
            screen.OnListArrived(new List<StructPvaiPlayer> { Player(4, 7, "a"), Player(1, 5, "Me"), Player(9, 8, "b"), Player(4, 9, "c"), Player(2, 10, "d") });
            Assert.AreEqual(FixtureTexts.Text(4032, "1", "T3003: 500 20: T3006 "), screen.rewardLabel.GetText());
            CollectionAssert.AreEqual(new[] { "9", "4", "4" }, screen.rows.Select(r => r.rankLabel.GetText()).ToArray(), "four others in three rows");
            CollectionAssert.DoesNotContain(screen.rows.Select(r => r.nameLabel.GetText()).ToArray(), "Me");
            Assert.AreEqual(new object[] { "Lv.20", "class archer", true }, new object[] { screen.rows[0].levelLabel.GetText(), screen.rows[0].typeIcon.GetSpriteName(), screen.rows[0].GameObjectGetter().activeSelf });
            var equal = new[] { Player(4, 1, "x"), Player(4, 2, "y") };
            Assert.AreEqual(0, RankingChallengeScreen.CompareByRankDescending(equal[0], equal[1]));
            Assert.Less(RankingChallengeScreen.CompareByRankDescending(Player(5, 1, ""), Player(4, 1, "")), 0);
        }

        [Test]
        public void TheLogShowsAtMostItsFourSlotsByKind()
        {
            foreach (int id in new[] { 4022, 4025, 4040 })
                FixtureTexts.SetRow(id, "T" + id + "|{0}|{1}", 0);
            foreach (int id in new[] { 4037, 4023, 4024 })
                FixtureTexts.SetRow(id, "T" + id + "|{0}", 0);
            RankingChallengeScreen screen = Challenge();
            var logs = new List<StructPvaiLog>
            {
                new StructPvaiLog { Field1 = 1, Field3 = "a", Field4 = 3, Field5 = 3 }, new StructPvaiLog { Field1 = 1, Field3 = "b", Field4 = 2, Field5 = 3 },
                new StructPvaiLog { Field1 = 4, Field3 = "c", Field4 = -1 }, new StructPvaiLog { Field1 = 4, Field3 = "d", Field4 = 6 },
                new StructPvaiLog { Field1 = 2, Field3 = "e" }, new StructPvaiLog { Field1 = 3, Field3 = "f" },
            };
            logs.Reverse();
            Hub.pvaiModel.SetLogs(logs);
            CollectionAssert.AreEqual(new[] { "T4037|a", "T4022|b|2", "T4040|c|T4038", "T4025|d|6" },
                                      screen.logLabels.Select(l => l.GetComponent<UITextWidget>().GetText()).ToArray());
        }

        [TestCase(-1, 5)]
        [TestCase(0, 5)]
        [TestCase(3, 20)]
        [TestCase(39, 200)]
        [TestCase(60, 200)]
        public void AnAttemptCostsFiveMoreForEachBoughtUpToTwoHundred(int bought, int price)
        {
            Assert.AreEqual(price, RankingChallengeScreen.AttemptPrice(bought));
        }

        [Test]
        public void AChallengeSendsThePlayersIdAndTheAttemptsComeFromTheServer()
        {
            using (BenchServer server = bench.StartServer("ranking.txt"))
            {
                server.Connect();
                FixtureTexts.SetRow(RankingEntryRow.NoAttemptsTextId, "none", GameEventHub.GeneralBit);
                var texts = new List<int>();
                Hub.TextMessage += (id, text, kind) => texts.Add(id);
                RankingChallengeScreen screen = Challenge();
                Assert.AreEqual(1, server.WaitFor(11201, 1).Count, "the list is asked for");
                Assert.AreEqual(1, server.WaitFor(11202, 1).Count, "and the log, which the model lacks");
                Assert.AreEqual("-1", server.WaitFor(10503, 1).Single().Field(1));

                const long far = 0x1234567800000009L;
                screen.OnListArrived(new List<StructPvaiPlayer> { Player(3, far, "far") });
                screen.rows[0].Challenge();
                CollectionAssert.Contains(texts, RankingEntryRow.NoAttemptsTextId, "no attempts recorded");
                Hub.playerCounts.Add(new KeyedCount { key = RankingEntryRow.AttemptsCountId, value = 2 });
                screen.rows[0].Challenge();
                List<BenchRequest> challenges = server.WaitFor(11203, 1);
                Assert.AreEqual(1, challenges.Count, string.Join("\n", server.process.Transcript()));
                BenchRequest challenge = challenges[0];
                Assert.AreEqual(new[] { far.ToString(), "1" }, new[] { challenge.Field(1), challenge.Field(2) }, "all 64 bits of the id and 1");

                FixtureTexts.SetRow(RankingChallengeScreen.PriceTextId, "T6004|{0}", 0);
                FixtureTexts.SetRow(RankingChallengeScreen.AttemptsTextId, "T4007|{0}", 0);
                Hub.remainingCounts.Rebuild();
                Assert.IsTrue(Hub.remainingCounts.CheckRemaining(), "the sample's day limit of 3 purchases");
                screen.BuyAttempts();
                ToastPopup offer = bench.root.SearchComponentInChildren<ToastPopup>();
                Assert.AreEqual("T6004|5", offer.GetText(), "no purchase record counts as none bought");
                offer.OnSecondButton();
                Assert.AreEqual(1, server.WaitFor(11205, 1).Count);
                Assert.IsTrue(server.Pump(() => screen.attemptsLabel.GetText() == "T4007|6"), "the purchase's answer");
                Assert.IsTrue(Hub.remainingCounts.CheckRemaining(), "purchases are counted by the server, not by each answer");

                foreach (int left in new[] { 5, 4, 3 })
                {
                    server.Trigger(911204, new SocketStruct083 { Field1 = left });
                    Assert.IsTrue(server.Pump(() => screen.attemptsLabel.GetText() == "T4007|" + left), "the attempts left after a challenge");
                }
                Assert.IsTrue(Hub.remainingCounts.CheckRemaining(), "four answers, still none bought");
            }
        }

        [Test]
        public void TheRankRewardStateFollowsThePendingRecord()
        {
            RankingChallengeScreen screen = Challenge();
            var records = new List<StructKeyValue> { new StructKeyValue { Field1 = 2, Field2 = 1 } };
            screen.OnPendingRecords(-1, records, null, 0);
            Assert.AreEqual(new object[] { T(3404), false }, new object[] { screen.claimStatusLabel.GetText(), screen.claimButton.IsEnabled });
            records[0].Field2 = 0;
            screen.OnPendingRecords(-1, records, null, 0);
            Assert.AreEqual(new object[] { T(9424), true }, new object[] { screen.claimStatusLabel.GetText(), screen.claimButton.IsEnabled });
            records[0].Field2 = 1;
            screen.OnPendingRecords(0, records, null, 0);
            Assert.IsTrue(screen.claimButton.IsEnabled, "a request kind of 0 is ignored");
        }

        // --- The ranking board ---

        RankingRow BoardRow(GameObject parent)
        {
            var row = parent.AddComponentOfType<RankingRow>();
            row.rankImage = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(parent));
            row.rankText = Label(parent, "rank");
            row.nameText = Label(parent, "name");
            row.valueText = Label(parent, "value");
            row.stateText = Label(parent, "state");
            parent.AddComponentOfType<BoxCollider>();
            return row;
        }

        RankingBoard Board()
        {
            GameObject holder = bench.Child("board");
            var board = holder.AddComponentOfType<RankingBoard>();
            board.playerView = UIKitTools.AddChild(holder);
            board.secondView = UIKitTools.AddChild(holder);
            board.sortButtonCollider = UIKitTools.AddChild(holder).AddComponentOfType<BoxCollider>();
            board.sortButtonCaption = UIKitTools.AddChild(holder).AddComponentOfType<UITextSetter>();
            board.sortButtonCaption.textWidget = Label(holder, "sort caption");
            board.sortCaption = Label(holder, "sort");
            board.firstTypeButton = UIKitTools.AddChild(holder).AddComponentOfType<UIButtonMessage>();
            board.secondTypeButton = UIKitTools.AddChild(holder).AddComponentOfType<UIButtonMessage>();
            board.thirdButton = UIKitTools.AddChild(holder);
            for (int i = 0; i < 3; i++)
            {
                GameObject button = UIKitTools.AddChild(holder);
                var toggle = button.AddComponentOfType<UIMessageToggle>();
                toggle.label = Label(button, "caption");
                toggle.applyAtStart = false;
                board.categoryButtons.Add(toggle);
                var caption = button.AddComponentOfType<UITextSetter>();
                caption.textWidget = toggle.label as UITextWidget;
                board.categoryCaptions.Add(caption);
            }
            board.headerTexts = Enumerable.Range(0, 4).Select(i => Label(holder, "header " + i)).ToList();
            board.ownPlacingText = Label(holder, "own");
            board.grid = UIKitTools.AddChild(holder).AddComponentOfType<UIGridLayout>();
            board.rowPrefab = bench.Child("row prefab");
            BoardRow(board.rowPrefab);
            board.detailPopup = bench.Child("detail");
            board.detailPopup.AddComponentOfType<RankingDetailPopup>();
            board.popupAnchor = bench.Child("anchor");
            board.popupAnchor.transform.LocalPositionSetter(new Vector3(0f, 10f, 0f));
            ScriptedInput.Frame();
            return board;
        }

        static RankingEntry Entry(int rank, long id) { return new RankingEntry { name = "p" + id, rank = rank, playerId = id, state = 1, value = 100 - rank }; }

        [Test]
        public void ACategoryOfFiveEntriesShowsTheOwnPlacingFourRowsAndSixteenEmptyOnes()
        {
            RankingBoard board = Board();
            RankingRecord record = Hub.rankingRecord;
            record.dateKey = RankingBoard.TodayKey();
            Assert.AreEqual("2026-12-16", record.dateKey, "the bench's server day");
            record.keysByType[1] = new List<string> { "level", "power" };
            record.headers["level"] = new List<string> { "Rank", "Name" };
            record.entries["level"] = new List<RankingEntry> { Entry(7, 5), Entry(1, 11), Entry(2, 12), Entry(3, 13), Entry(11, 14) };
            FixtureTexts.SetRow(RankingBoard.OwnPlacingTextId, "T3501", 0);
            record.RaiseChanged(1);

            Assert.AreEqual(new[] { true, true, false }, board.categoryButtons.Select(b => b.GameObjectGetter().activeSelf).ToArray());
            Assert.AreEqual("power", board.categoryButtons[1].messageArgument);
            Assert.AreEqual(new[] { "Rank", "Name", "", "" }, board.headerTexts.Select(h => h.GetText()).ToArray(), "the first category opened");
            Assert.AreEqual("T3501 7", board.ownPlacingText.GetText());
            Assert.AreEqual(20, board.rows.Count);
            Assert.AreEqual(20, board.grid.TransformGetter().childCount);
            CollectionAssert.AreEqual(new[] { "1", "2", "3", "11" }, board.rows.Take(4).Select(r => r.rankText.GetText()).ToArray());
            CollectionAssert.AreEqual(new[] { "rank medal 1", "rank medal 2", "rank medal 3", "green" }, board.rows.Take(4).Select(r => r.rankImage.GetSpriteName()).ToArray());
            Assert.IsTrue(board.rows.Skip(4).All(r => r.playerId == -1 && r.rankText.GetText() == "" && !r.rankImage.GameObjectGetter().activeSelf));
            Assert.AreEqual(RankingBoard.GridPosition, ScreenBench.LocalPosition(board.grid.GameObjectGetter()));

            record.entries["level"][0].rank = 0;
            FixtureTexts.SetRow(RankingBoard.UnrankedTextId, "T4038", 0);
            board.ShowCategory("level");
            Assert.AreEqual("T4038", board.ownPlacingText.GetText());
        }

        [TestCase(1, 255, 103, 12)]
        [TestCase(2, 255, 206, 12)]
        [TestCase(3, 200, 69, 255)]
        [TestCase(11, 255, 255, 255)]
        public void RanksHaveTheirColours(int rank, int r, int g, int b)
        {
            Color colour = RankingRow.ColourFor(rank);
            Assert.AreEqual(new[] { r / 255f, g / 255f, b / 255f, 1f }, new[] { colour.r, colour.g, colour.b, colour.a });
        }

        [Test]
        public void StaleOrMissingDataIsAskedForAndATouchedRowOpensItsDetailAbove()
        {
            using (BenchServer server = bench.StartServer("ranking.txt"))
            {
                server.Connect();
                RankingBoard board = Board();
                Assert.AreEqual(1, server.WaitFor(22001, 1).Count);
                Assert.IsFalse(board.detailPopup.activeSelf);
                RankingRecord record = Hub.rankingRecord;
                record.RaiseChanged(1);
                record.dateKey = "2026-12-15";
                record.keysByType[2] = new List<string> { "level" };
                record.RaiseChanged(2);
                CollectionAssert.AreEqual(new[] { "1", "2" }, server.WaitFor(12401, 2).Select(r => r.Field(1)).ToArray(), "113 for no data and for yesterday's");
                Assert.IsFalse(board.categoryButtons[0].GameObjectGetter().activeSelf && board.categoryButtons[0].isChecked);

                record.dateKey = RankingBoard.TodayKey();
                const long other = 0x100000002L;
                record.entries["level"] = new List<RankingEntry> { Entry(3, 5), Entry(1, 5), Entry(2, other) };
                record.RaiseChanged(2);
                RankingRow own = board.rows[0], theirs = board.rows[1];
                theirs.TransformGetter().LocalPositionSetter(new Vector3(12f, -40f, 0f));
                theirs.highlight = theirs.rankText;
                own.highlight = own.rankText;
                theirs.SendMessage("OnClick", null, 1);
                Assert.IsTrue(board.detailPopup.activeSelf);
                Assert.AreEqual(new Vector3(12f, -40f + 75f + 10f, -20f), ScreenBench.LocalPosition(board.detailPopup));
                Assert.AreEqual(other.ToString(), server.WaitFor(12402, 1).Single().Field(1), "114 with the whole id");
                board.detailPopup.SetActive(false);
                own.SendMessage("OnClick", null, 1);
                Assert.IsFalse(board.detailPopup.activeSelf, "the own row opens nothing");
                Assert.IsFalse(theirs.highlight.enabled, "the other row's highlight goes");
                Assert.IsTrue(own.highlight.enabled);
                board.rows[5].SendMessage("OnClick", null, 1);
                Assert.IsFalse(board.detailPopup.activeSelf, "an empty row does nothing");
            }
        }
    }
}
