// The limited shop notice on the bench: the shop state of message 11509 decides between the
// countdown and the renewed notice; the record's item id by the player's job.
using GameScreenBench;
using GameScripts.GameState;
using GameScripts.Screens.Shop;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class LimitedShopNoticeTests
    {
        ScreenBench bench;
        LimitedShopNotice notice;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            FixtureTexts.SetRow(LimitedShopNotice.CountdownText, "{0}h{1}m{2}s", 0);
            FixtureTexts.SetRow(LimitedShopNotice.RenewedText, "renewed", 0);
            notice = bench.Child("notice").AddComponentOfType<LimitedShopNotice>();
            notice.noticeLabel = bench.Child("label").AddComponentOfType<UITextWidget>();
            notice.noticeObject = bench.Child("renewed");
        }

        [TearDown] public void Close() { bench.Dispose(); }

        static BattleRoomState Shop { get { return ScreenBench.Hub.battleRoomState; } }

        void SetShop(int refreshTime, int state, bool seen)
        {
            Shop.valueB = refreshTime;
            Shop.valueC = state;
            Shop.flag = seen;
            GameEventHub.RaiseSignal001();
        }

        [Test]
        public void TheCountdownShowsHoursMinutesAndSecondsToTheRefresh()
        {
            int now = (int)(GameEventHub.GetServerTimeMs() / 1000);
            SetShop(now + 3724, 0, false);
            notice.UpdateCountdown();
            Assert.AreEqual(3725, notice.countdownValue);
            Assert.AreEqual("1h2m5s", notice.noticeLabel.GetText());
            Assert.IsFalse(notice.noticeObject.activeSelf);
        }

        [TestCase(0, false, true, false)]
        [TestCase(1, true, true, false)]
        [TestCase(1, false, false, true)]
        public void TheStateAndTheSeenFlagChooseCountdownOrNotice(int state, bool seen, bool counting, bool shown)
        {
            notice.counting = !counting;
            SetShop(0, state, seen);
            Assert.AreEqual(counting, notice.counting);
            Assert.AreEqual(shown, notice.noticeObject.activeSelf);
            if (shown)
                Assert.AreEqual("renewed", notice.noticeLabel.GetText());
        }

        [Test]
        public void MarkSeenKeepsTheNoticeUntilTheNextRefresh()
        {
            SetShop(0, 1, false);
            notice.MarkSeen();
            Assert.IsTrue(notice.noticeObject.activeSelf, "marking alone hides nothing");
            notice.Refresh();
            Assert.IsFalse(notice.noticeObject.activeSelf);
            Assert.IsTrue(notice.counting);
        }

        [Test]
        public void AnUnknownStateLeavesTheNoticeHiddenAndTheCountdownAsItWas()
        {
            notice.counting = true;
            SetShop(0, 7, false);
            Assert.IsTrue(notice.counting);
            Assert.IsFalse(notice.noticeObject.activeSelf);
        }

        [TestCase("3001", 2, 3001)]
        [TestCase("1,2,3", 2, 3)]
        [TestCase("1,2,3", 0, 1)]
        [TestCase("1,2,3", 5, 1)]
        [TestCase("x", 0, 0)]
        public void TheItemIdOfARecordFollowsThePlayersJob(string itemIds, int job, int expected)
        {
            Assert.AreEqual(expected, LimitedGoodsItemId.For(itemIds, job));
        }
    }
}
