using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class PlayerInfoTests
    {
        static PlayerPojo_kx TableRecord()
        {
            var record = new PlayerPojo_kx { name = "Table name", classValue = 3, infoValueA = 11, infoValueB = 12, infoValueC = 13 };
            record.SetBarLabelValue(4);
            record.infoList = new List<object> { "table" };
            return record;
        }

        [Test]
        public void MemberInfoCopiesOnlyGivenValuesButAlwaysTheClass()
        {
            var given = new List<object> { "badge" };
            PlayerPojo_kx record = TableRecord();
            record.TakeMemberInfo(new RoomMemberInfo { level = 9, name = "Member", infoList = given, classValue = 2, valueA = 0, valueB = 21, valueC = 22 });
            Assert.AreEqual(new[] { 0, 21, 22 }, new[] { record.infoValueA, record.infoValueB, record.infoValueC });
            Assert.AreEqual(9, record.GetBarLabelValue());
            Assert.AreEqual("Member", record.name);
            Assert.AreSame(given, record.infoList);
            Assert.AreEqual(2, record.classValue);

            record = TableRecord();
            record.TakeMemberInfo(new RoomMemberInfo { level = 0, name = "", infoList = new List<object>(), classValue = 0, valueA = -1, valueB = -1, valueC = -1 });
            Assert.AreEqual(new[] { 11, 12, 13 }, new[] { record.infoValueA, record.infoValueB, record.infoValueC });
            Assert.AreEqual(4, record.GetBarLabelValue(), "a level of 0 keeps the record's");
            Assert.AreEqual("Table name", record.name, "an empty name keeps the table name");
            Assert.AreEqual(new List<object> { "table" }, record.infoList);
            Assert.AreEqual(0, record.classValue, "the class is taken even when 0");
        }

        [Test]
        public void LocalInfoLeavesTheFirstInfoValueAndNullsDoNothing()
        {
            PlayerPojo_kx record = TableRecord();
            record.TakeLocalInfo(new LocalPlayerInfo(5, 7, "Local", 1) { valueB = 31, valueC = 32 });
            Assert.AreEqual(new[] { 11, 31, 32 }, new[] { record.infoValueA, record.infoValueB, record.infoValueC });
            Assert.AreEqual(7, record.GetBarLabelValue());
            Assert.AreEqual("Local", record.name);
            Assert.AreEqual(1, record.classValue);
            Assert.AreEqual(new List<object> { "table" }, record.infoList, "a null list keeps the record's");

            record = TableRecord();
            record.TakeLocalInfo(null);
            record.TakeMemberInfo(null);
            record.TakeSkillList(null);
            Assert.AreEqual(3, record.classValue);
            Assert.IsNull(record.skillState);
        }

        [Test]
        public void SkillListBuildsTheStateForTheRecordsClassInListOrder()
        {
            var record = new PlayerPojo_kx { classValue = 2 };
            record.TakeSkillList(new[] { new SkillListEntry(30, 1, 2), new SkillListEntry(10, 3, 4), new SkillListEntry(30, 5, 6) });
            var state = (SkillState)record.skillState;
            Assert.AreEqual(2, state.classValue);
            Assert.AreEqual(new[] { 30, 10 }, new[] { state.entries[0].skillId, state.entries[1].skillId });
            Assert.AreEqual(5, state.Find(30).valueA, "a later entry of the same skill replaces the earlier");
            Assert.IsNull(state.Find(99));

            record.TakeSkillList(new SkillListEntry[0]);
            Assert.AreEqual(0, ((SkillState)record.skillState).entries.Count, "every list rebuilds the state");
        }
    }
}
