// The time-limited event: availability by counts and time, the hours left (also beyond the
// range of 32-bit milliseconds), takes and the changed event.
using System.Collections.Generic;
using GameScripts.GameData;
using NUnit.Framework;
using socket_struct;

namespace GameDataTests
{
    [TestFixture]
    public class CountdownRecordTests
    {
        const long Hour = 3600000;
        const long Start = 1700000000000;

        long now;
        CountdownRecord record;
        readonly List<List<StructMallActivityItem>> raised = new List<List<StructMallActivityItem>>();

        [SetUp]
        public void MakeRecord()
        {
            now = Start + Hour;
            record = new CountdownRecord(() => now);
            raised.Clear();
            record.AddChangedHandler(raised.Add);
        }

        static StructMallActivityItem Entry(int id, int firstCount, int hours, int secondCount)
        {
            return new StructMallActivityItem { Field1 = id, Field2 = firstCount, Field4 = hours, Field5 = secondCount };
        }

        void Set(params StructMallActivityItem[] entries)
        {
            record.Set(7, "Sale", "2026-12-16 10:00", "2026-12-20", Start, Start + 10 * Hour, new List<StructMallActivityItem>(entries));
        }

        [Test]
        public void SetKeepsTheDatePartsAndRaisesTheWholeList()
        {
            Set(Entry(1, 0, -1, 0));
            Assert.AreEqual("2026-12-16", record.startDateText);
            Assert.AreEqual("2026-12-20", record.endDateText, "a text without a space is kept whole");
            Assert.IsTrue(record.openFlag && record.changedFlag);
            Assert.AreEqual(1, raised[0].Count, "unfiltered");
            Assert.AreEqual(0, record.GetAvailableEntries().Count);
            Assert.IsFalse(record.openFlag || record.changedFlag);
        }

        [Test]
        public void AnUnlimitedEntryLastsToTheEventEnd()
        {
            StructMallActivityItem entry = Entry(1, -1, -1, -1);
            Set(entry);
            Assert.AreEqual(9, record.GetRemainingHours(entry));
            now = Start + 10 * Hour + 1000;
            Assert.AreEqual(-1, record.GetRemainingHours(entry));
            Assert.AreEqual(0, record.GetAvailableEntries().Count);
        }

        [Test]
        public void ATwoHourEntryShowsZeroInItsSecondHourAndThenDrops()
        {
            StructMallActivityItem entry = Entry(1, 1, 2, 1);
            Set(entry);
            now = Start + Hour + 1000;
            Assert.AreEqual(0, record.GetRemainingHours(entry));
            Assert.AreEqual(1, record.GetAvailableEntries().Count);
            now = Start + 2 * Hour + 5000;
            Assert.AreEqual(-5, record.GetRemainingHours(entry));
            Assert.AreEqual(0, record.GetAvailableEntries().Count);
        }

        [TestCase(700, 698)]
        [TestCase(int.MaxValue, 2147483645)]
        public void LongLimitsDoNotWrap(int hours, int expected)
        {
            StructMallActivityItem entry = Entry(1, 1, hours, 1);
            Set(entry);
            now = Start + Hour + 1000;
            Assert.AreEqual(expected, record.GetRemainingHours(entry));
            Assert.AreEqual(1, record.GetAvailableEntries().Count);
        }

        [Test]
        public void ATakeUsesTheFirstCountThenTheSecond()
        {
            StructMallActivityItem empty = Entry(4, 0, -1, 0);
            StructMallActivityItem second = Entry(4, 0, -1, 3);
            StructMallActivityItem other = Entry(5, 2, -1, -1);
            Set(empty, second, other);
            record.ConsumeEntry(4);
            Assert.AreEqual(2, second.Field5);
            Assert.AreEqual(0, second.Field2);
            record.ConsumeEntry(5);
            Assert.AreEqual(1, other.Field2);
            Assert.AreEqual(new[] { other }, raised[2].ToArray(), "a used-up first count leaves an entry out");
            record.ConsumeEntry(99);
            Assert.AreEqual(4, raised.Count, "an unknown id still raises the available entries");
            Assert.IsTrue(record.changedFlag);
        }

        [Test]
        public void ResetEmptiesTheRecord()
        {
            Set(Entry(1, 1, -1, 1));
            record.RemoveChangedHandler(raised.Add);
            record.Reset();
            Assert.AreEqual(0, record.GetEntries().Count);
            Assert.AreEqual(new object[] { 0, "", "", "", 0L, 0L, false }, new object[] { record.eventId, record.titleText, record.startDateText,
                record.endDateText, record.startTimeMs, record.endTimeMs, record.openFlag });
            record.ConsumeEntry(1);
            Assert.AreEqual(1, raised.Count, "the removed handler is not called");
        }
    }
}
