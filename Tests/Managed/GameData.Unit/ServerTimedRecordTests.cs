// The time-limited server event: strict start and end, the close time, two separate named lists
// and replaced entries.
using System.Collections.Generic;
using GameScripts.GameData;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class ServerTimedRecordTests
    {
        long now;
        ServerTimedRecord record;

        [SetUp]
        public void MakeRecord()
        {
            now = 1000000;
            record = new ServerTimedRecord(() => now);
        }

        [TestCase(999, true)]
        [TestCase(1000, false)]
        [TestCase(1001, false)]
        public void ActiveOnlyStrictlyBetweenStartAndEnd(int start, bool active)
        {
            Assert.AreEqual(active, record.Apply(new TimedEventBase { name = "Harvest", startSeconds = start, endSeconds = 1001 }));
            Assert.AreEqual(ServerTimedRecord.TextPrefix + "Harvest", record.displayText);
            Assert.IsFalse(record.Apply(new TimedEventBase { startSeconds = 1, endSeconds = 1000 }), "now equal to the end");
        }

        [Test]
        public void TheDetailGivesTwoListsAndItsFlags()
        {
            record.ApplyDetail(new TimedEventDetail { startMs = now - 1, endMs = now + 1, closeMs = now });
            Assert.IsTrue(record.detailActive);
            Assert.IsFalse(record.detailOpen, "a close time equal to now is closed");
            List<TimedEventEntry> first = record.namedLists[ServerTimedRecord.FirstListKey];
            first.Add(new TimedEventEntry());
            Assert.AreEqual(0, record.namedLists[ServerTimedRecord.SecondListKey].Count, "two lists, not one under both keys");
        }

        [Test]
        public void AnUpdateReplacesTheEntryOfItsId()
        {
            var detail = new TimedEventDetail();
            var old = new TimedEventEntry { id = 4 };
            detail.secondEntries.AddRange(new[] { new TimedEventEntry { id = 3 }, old });
            record.ApplyDetail(detail);
            var updated = new TimedEventEntry { id = 4 };
            record.ReplaceEntries(2, new[] { updated });
            record.ReplaceEntries(7, new[] { new TimedEventEntry { id = 3 } });
            record.ReplaceEntries(2, new[] { new TimedEventEntry { id = 9 } });
            Assert.AreEqual(new[] { 3, 4 }, detail.secondEntries.ConvertAll(e => e.id).ToArray(), "an id without a match adds nothing");
            Assert.AreSame(updated, detail.secondEntries[1]);
            Assert.AreSame(old, record.matchedEntry);
            Assert.AreEqual(0, detail.firstEntries.Count);
        }
    }
}
