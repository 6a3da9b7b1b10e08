// The hub's small holders: the twin triples, the server's notice text and the callback record.
using System.Collections.Generic;
using GameScripts;
using GameScripts.GameData;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class SmallHolderTests
    {
        [Test]
        public void EachTripleKeepsItsValuesAndTheLastKindIsNoted()
        {
            var state = new TwinTripleState();
            Assert.AreEqual(1, state.lastSet);
            state.SetSecond(4, 5, 6, 0);
            state.SetFirst(1, 2, 3, 1);
            Assert.AreEqual(new[] { 1, 2, 3, 4, 5, 6, 1 }, new[] { state.firstA, state.firstB, state.firstC, state.secondA, state.secondB,
                state.secondC, state.lastSet });
            state.SetSecond(7, 8, 9, 0);
            Assert.AreEqual(0, state.lastSet);
        }

        [Test]
        public void ANoticeIsNewUntilReset()
        {
            var notice = new ServerNoticeText();
            notice.SetText("Maintenance at noon");
            Assert.IsTrue(notice.HasNew, "also without subscribers");
            int changes = 0;
            notice.Changed += () => ++changes;
            notice.SetText("Maintenance at one");
            Assert.AreEqual(1, changes);
            Assert.AreEqual("Maintenance at one", notice.Text);
            notice.Reset();
            Assert.AreEqual(new object[] { false, "" }, new object[] { notice.HasNew, notice.Text });
        }

        [Test]
        public void TheCallbackRecordNotifiesItsFollowersAndResetsThreeValues()
        {
            var record = new CallbackRecord();
            var seen = new List<string>();
            record.NotifyValue("quiet", 0);
            record.onPair += (a, b) => seen.Add(a + "," + b);
            record.onInt += v => seen.Add("int " + v);
            record.onFloat += x => seen.Add("float " + x.ToString(System.Globalization.CultureInfo.InvariantCulture));
            record.NotifyValue("pair", 3);
            record.SetIntAndNotify(7);
            record.SetFloatAndNotify(1.5f);
            record.IntA = 4;
            record.IntB = 5;
            Assert.AreEqual(new[] { "pair,3", "int 7", "float 1.5" }, seen.ToArray());
            record.Reset();
            Assert.AreEqual(new object[] { 0, 0, 0f, 7 }, new object[] { record.IntA, record.IntB, record.FloatValue, record.IntValue });

            GuidePopUpManager guide = Singleton<GameEventHub>.instance.guidePopUpManager;
            guide.notices.Clear();
            CallbackRecord.QueueNoticeKind2("confirm me");
            Assert.AreEqual(new object[] { "confirm me", NoticeKinds.Confirmation }, new object[] { guide.notices[0].payload, guide.notices[0].kind });
        }
    }
}
