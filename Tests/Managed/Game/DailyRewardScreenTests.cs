// The daily reward screen: the status of each day by the days reached and today's claim, the day's
// reward slots, the claim on the wire, and the confirmation (also of a day outside the rows).
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Screens.Tips;
using GameScripts.Screens.Rewards;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    public class DailyClaimCounter : MonoBehaviour
    {
        public int claimed;

        void OnDailyRewardClaimed() { claimed++; }
    }

    [TestFixture]
    public class DailyRewardScreenTests
    {
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            FixtureTexts.SetRow(DailyRewardScreen.DayTextId, "T9577|{0}", 0);
            Hub.ResetState();
            Hub.dailyRewardRecord.rewards[1] = new List<RewardGroup>
            {
                Group(1, Entry(1001, 3, "sword"), Entry(99999, 1, "lost")),
                Group(2, Entry(1002, 1, "helm")),
                Group(4, new RewardEntry { kind = RewardIcons.GoldKind, value = 300, count = 300, name = "gold" }),
                Group(9, Entry(1003, 1, "ring"), Entry(1004, 2, "more")),
            };
        }

        [TearDown] public void Close() { bench.Dispose(); }

        static RewardGroup Group(int id, params RewardEntry[] entries) { return new RewardGroup { id = id, entries = entries.ToList() }; }

        static RewardEntry Entry(int item, int count, string name) { return new RewardEntry { itemId = item, count = count, name = name }; }

        DailyRewardScreen Screen(int daysReached, int claimedToday)
        {
            Hub.dailyRewardRecord.daysReached = daysReached;
            Hub.dailyRewardRecord.claimedToday = claimedToday;
            GameObject holder = bench.Child("daily rewards");
            holder.SetActiveRecursively(false);
            var screen = holder.AddComponentOfType<DailyRewardScreen>();
            screen.noticeParent = bench.Child("notices");
            screen.rows = Enumerable.Range(1, 4).Select(day =>
            {
                GameObject made = UIKitTools.AddChild(holder);
                var row = made.AddComponentOfType<DailyRewardRow>();
                row.day = day;
                row.dayLabel = RewardWidgets.TextUnder(made, "day");
                row.statusLabel = RewardWidgets.TextUnder(made, "status");
                GameObject button = UIKitTools.AddChild(made);
                row.claimButton = RewardWidgets.Button(button);
                row.todayMarker = UIKitTools.AddChild(made);
                row.secondMarker = UIKitTools.AddChild(made);
                row.slots = Enumerable.Range(0, 3).Select(k =>
                {
                    GameObject cell = UIKitTools.AddChild(made);
                    RewardWidgets.TextUnder(cell, "count");
                    return cell.AddComponentOfType<PricedItemSlot>();
                }).ToArray();
                return row;
            }).ToArray();
            holder.SetActiveRecursively(true);
            return screen;
        }

        static string Row(DailyRewardRow row)
        {
            string text = row.statusLabel.GetText();
            string status = text == T(DailyRewardScreen.ClaimedTextId) ? "claimed" : text == T(DailyRewardScreen.TodayTextId) ? "today"
                : text == T(DailyRewardScreen.LaterTextId) ? "later" : "unknown";
            bool warm = row.statusLabel.GetSecondColor().Equals(DailyRewardScreen.Warm);
            return status + (row.claimButton.IsEnabled ? "+button" : "") + (warm ? "+warm" : "") + (row.todayMarker.activeSelf ? "+today" : "")
                + (row.secondMarker.activeSelf != row.todayMarker.activeSelf ? "+mismatch" : "");
        }

        static string Rows(DailyRewardScreen screen) { return string.Join(",", screen.rows.Select(Row).ToArray()); }

        [TestCase(3, 0, "claimed,claimed,today+button+warm+today,later")]
        [TestCase(3, 1, "claimed,claimed,claimed+today,later")]
        [TestCase(0, 0, "later,later,later,later")]
        [TestCase(6, 0, "claimed,claimed,claimed,claimed")]
        public void EachDayShowsItsStatus(int daysReached, int claimedToday, string rows)
        {
            Assert.AreEqual(rows, Rows(Screen(daysReached, claimedToday)));
        }

        [Test]
        public void ARowShowsItsDaysRewards()
        {
            DailyRewardScreen screen = Screen(1, 0);
            Assert.AreEqual("T9577|2", screen.rows[1].dayLabel.GetText());
            PricedItemSlot[] first = screen.rows[0].slots;
            Assert.AreEqual(1001, first[0].GetItem().GetId());
            Assert.AreEqual("sword", first[0].GetCountText().GetText(), "the reward's name and count, as the reward lists name it");
            Assert.AreEqual(DailyRewardScreen.CountDepth, first[0].GetCountText().GetDepth());
            Assert.IsTrue(first[1].GameObjectGetter().activeSelf, "a template without a row keeps its slot shown");
            Assert.IsNull(first[1].GetItem(), "and empty");
            Assert.IsFalse(first[2].GameObjectGetter().activeSelf);
            Assert.AreEqual(1002, screen.rows[1].slots[0].GetItem().GetId());
            Assert.IsFalse(screen.rows[2].slots[0].GameObjectGetter().activeSelf, "day 3 has no rewards");
            PricedItemSlot gold = screen.rows[3].slots[0];
            Assert.AreEqual(new object[] { true, null, "gold" }, new object[] { gold.GameObjectGetter().activeSelf, gold.GetItem(), gold.GetCountText().GetText() },
                "a reward that is no item shows its currency's icon and name");
        }

        [Test]
        public void TheClaimIsSentAndItsConfirmationMarksTheDay()
        {
            DailyRewardScreen screen = Screen(2, 0);
            GameObject listener = bench.Child(DailyRewardScreen.ListenerName);
            var heard = listener.AddComponentOfType<DailyClaimCounter>();
            screen.GameObjectGetter().SetActiveRecursively(false);
            screen.GameObjectGetter().SetActiveRecursively(true);
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                screen.OnClaimClicked(screen.rows[1].claimButton.GameObjectGetter());
                Assert.AreEqual("2", server.WaitFor(11004, 1)[0].Field(1));
            }
            Assert.AreEqual("claimed,today+button+warm+today,later,later", Rows(screen), "nothing changes before the confirmation");
            GameEventHub.RaiseDayRewardClaimed(2);
            Assert.AreEqual("claimed,claimed+today,later,later", Rows(screen));
            Assert.AreEqual(1, Hub.dailyRewardRecord.claimedToday);
            TimedTipPopup tip = screen.noticeParent.ComponentsInChildren<TimedTipPopup>(true).Single();
            Assert.AreEqual(FixtureTexts.Text(DailyRewardScreen.NoticeTextId, "", "helm"), tip.secondLabel.GetText());
            Assert.AreEqual(T(DailyRewardScreen.NoticeSecondTextId), tip.firstLabel.GetText());
            Assert.AreEqual(1, heard.claimed, "the listener is told");
        }

        [Test]
        public void AConfirmationOutsideTheRowsChangesNoRowButShowsItsRewards()
        {
            DailyRewardScreen screen = Screen(2, 0);
            string before = Rows(screen);
            GameEventHub.RaiseDayRewardClaimed(9);
            Assert.AreEqual(before, Rows(screen));
            Assert.AreEqual(0, Hub.dailyRewardRecord.claimedToday);
            TimedTipPopup tip = screen.noticeParent.ComponentsInChildren<TimedTipPopup>(true).Single();
            Assert.AreEqual(FixtureTexts.Text(DailyRewardScreen.NoticeTextId, "", "ring, more"), tip.secondLabel.GetText());
        }
    }
}
