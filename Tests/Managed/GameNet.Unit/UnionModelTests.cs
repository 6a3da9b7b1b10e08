// The union model's member order, free places per position, lookups and emptying.
using System.Collections.Generic;
using System.Linq;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;

namespace GameNetUnitTests
{
    [TestFixture]
    public class UnionModelTests
    {
        static StructTradeUnionMember Member(long id, int f8 = 0, int position = 0, long f6 = 0, int f11 = 0, int f4 = 0)
        {
            return new StructTradeUnionMember { Field2 = id, Field8 = f8, Field5 = position, Field6 = f6, Field11 = f11, Field4 = f4 };
        }

        // Each pair differs on one key only, the later keys pulling the other way: the first is greater.
        static readonly object[][] OrderCases =
        {
            new object[] { "field 8", Member(1, f8: 2), Member(2, f8: 1, position: 3, f6: 9, f11: 9, f4: 9) },
            new object[] { "position", Member(1, position: 3), Member(2, position: 1, f6: 9, f11: 9, f4: 9) },
            new object[] { "field 6", Member(1, f6: 5), Member(2, f6: 4, f11: 9, f4: 9) },
            new object[] { "field 11", Member(1, f11: 5), Member(2, f11: 4, f4: 9) },
            new object[] { "field 4", Member(1, f4: 5), Member(2, f4: 4) },
            new object[] { "member id", Member(2), Member(1) },
        };

        [TestCaseSource("OrderCases")]
        public void TheGreaterKeyComesFirstWhicheverIsPassedFirst(string key, StructTradeUnionMember greater, StructTradeUnionMember lesser)
        {
            Assert.AreEqual(-1, UnionModel.CompareMembers(greater, lesser), key);
            Assert.AreEqual(1, UnionModel.CompareMembers(lesser, greater), key);
        }

        [Test]
        public void EqualMembersCompareEqual()
        {
            StructTradeUnionMember member = Member(7, 1, 2, 3, 4, 5);
            Assert.AreEqual(0, UnionModel.CompareMembers(member, member));
            Assert.AreEqual(0, UnionModel.CompareMembers(member, Member(7, 1, 2, 3, 4, 5)));
        }

        [Test]
        public void FreePlacesCountHoldersAgainstTheirPositionsCapacityAndGoBelowZero()
        {
            var model = new UnionModel { positionOneCapacity = 2, otherPositionCapacity = 5 };
            model.members.AddRange(new[] { Member(1, position: 1), Member(2, position: 1), Member(3, position: 1), Member(4, position: 2) });
            Assert.AreEqual(-1, model.FreeSlots(1));
            Assert.AreEqual(4, model.FreeSlots(2));
            Assert.AreEqual(5, model.FreeSlots(3));
            Assert.AreEqual(-1, new UnionModel { members = { Member(1, position: 3) } }.FreeSlots(3), "before any union record");
        }

        [Test]
        public void LookupsTakeTheFirstMatchAndMissQuietly()
        {
            var model = new UnionModel();
            model.unionList.Add(new SocketStruct120 { Field1 = 9, Field2 = "first" });
            model.unionList.Add(new SocketStruct120 { Field1 = 9, Field2 = "second" });
            model.members.Add(Member(4, position: 3));
            Assert.AreEqual("first", model.GetUnionName(9));
            Assert.AreEqual("", model.GetUnionName(8));
            model.SetUnionListValue(9, 6);
            Assert.AreEqual(new[] { 6, 0 }, model.unionList.Select(u => u.Field11).ToArray());
            model.SetMemberPosition(4, 1);
            model.SetMemberPosition(5, 2);
            Assert.AreEqual(1, model.FindMember(4).Field5);
            Assert.IsNull(model.FindMember(5));
            Assert.AreEqual("", model.GetPositionName(4));
            Assert.AreEqual("", model.GetPositionName(-1));
        }

        [Test]
        public void ClearEmptiesTheUnionAndKeepsTheNumberLists()
        {
            var model = new UnionModel { unionName = "guild", unionId = 3, unionLevel = 2, memberCount = 4, positionOneCapacity = 1 };
            List<StructTradeUnionMember> members = model.members;
            members.Add(Member(1));
            model.unionList.Add(new SocketStruct120());
            model.sortedNumbers.Add(5);
            model.idList.Add(6);
            model.records.Add(new StructItemCount());
            model.Clear();
            Assert.AreEqual("", model.unionName);
            Assert.AreEqual("", model.invitationName);
            Assert.AreEqual(new long[] { 0, 0, 0, 0, 0 }, new long[] { model.unionId, model.unionLevel, model.memberCount, model.positionOneCapacity, model.myPosition });
            Assert.AreSame(members, model.members);
            CollectionAssert.IsEmpty(model.members);
            CollectionAssert.IsEmpty(model.unionList);
            CollectionAssert.AreEqual(new[] { 5 }, model.sortedNumbers);
            CollectionAssert.AreEqual(new[] { 6 }, model.idList);
            Assert.AreEqual(1, model.records.Count);
        }
    }
}
