// The expiry watch on the bench: the check runs on the hub's server clock, and the server's reports
// come up in the message dialog under the parent, at option -200, with text 9547.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class ExpiredItemsDialogTests
    {
        ScreenBench bench;

        [SetUp] public void Open() { bench = new ScreenBench(); }

        [TearDown] public void Close() { bench.Dispose(); }

        static ClientItem Timed(long uniqueId, long expirySecond, int position)
        {
            return new ClientItem { uniqueId = uniqueId, expiryTime = (int)expirySecond, position = position };
        }

        [Test]
        public void TheServerClockDecidesAndTheReportsComeUpInTheMessageDialog()
        {
            var watch = new ExpiringItemWatch();
            var expired = new List<int>();
            watch.sendExpired = expired.Add;
            long now = GameEventHub.GetServerTimeMs() / 1000;
            watch.AddItem(Timed(1, now - 1, 5));
            watch.AddItem(Timed(2, now + 60, 6));
            watch.CheckExpired();
            Assert.AreEqual(new[] { 5 }, expired.ToArray());

            GameObject parent = bench.Child("dialogs");
            watch.expiredReports.Add(new ExpiredReport(999999, 1));
            watch.ShowExpiredReports(parent);
            Assert.AreEqual(1, parent.transform.childCount);
            GameObject dialog = parent.transform.GetChild(0).GameObjectGetter();
            Assert.AreEqual(FixtureTexts.Text(9547, "\nItem 999999"), dialog.GetComponent<ToastPopup>().GetText());
            Assert.AreEqual(-200f, ScreenBench.LocalPosition(dialog).z);
            Assert.AreEqual(1, watch.watchedItems.Count, "the expired item left the watch");
        }
    }
}
