// The hub's small holders: the twin triples and the server's notice text.
using GameScripts.GameData;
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
    }
}
