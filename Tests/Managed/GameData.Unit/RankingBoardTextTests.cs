// The ranking type's answer loaded into the ranking record: its date, its categories in order with
// their headers and entries (the own placing first); a malformed text loads nothing.
using GameScripts.GameData.Rankings;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class RankingBoardTextTests
    {
        const string Answer = "1\t2026-12-19\n#Level\tRank\tName\tLevel\tClass\n0\tAsh\t2\t2\t7\n1\tBryn\t9\t0\t3\n2\tAsh\t2\t2\t7\n#Wins\tRank\n";

        [Test]
        public void TheAnswerFillsTheTypesCategoriesInOrder()
        {
            var record = new RankingRecord();
            Assert.AreEqual(1, RankingBoardText.Load(record, Answer));
            Assert.AreEqual("2026-12-19", record.dateKey);
            CollectionAssert.AreEqual(new[] { "Level", "Wins" }, record.keysByType[1]);
            CollectionAssert.AreEqual(new[] { "Rank", "Name", "Level", "Class" }, record.headers["Level"]);
            Assert.AreEqual(3, record.entries["Level"].Count);
            RankingEntry first = record.entries["Level"][1];
            Assert.AreEqual(new object[] { 1, "Bryn", 9, 0, 3L }, new object[] { first.rank, first.name, first.value, first.state, first.playerId });
            Assert.AreEqual(0, record.entries["Level"][0].rank, "the own placing, outside the board");
            CollectionAssert.IsEmpty(record.entries["Wins"]);
        }

        [TestCase("")]
        [TestCase("notice text")]
        [TestCase("1\t2026-12-19\n0\tAsh\t2\t2\t7\n")]
        [TestCase("1\t2026-12-19\n#Level\n0\tAsh\ttwo\t2\t7\n")]
        [TestCase("1\t2026-12-19\n#Level\n0\tAsh\t2\t2\n")]
        public void AnotherTextLoadsNothing(string text)
        {
            var record = new RankingRecord();
            Assert.AreEqual(-1, RankingBoardText.Load(record, text));
            Assert.AreEqual("", record.dateKey);
            CollectionAssert.IsEmpty(record.keysByType);
        }
    }
}
