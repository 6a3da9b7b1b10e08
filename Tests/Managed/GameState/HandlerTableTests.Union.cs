// The union messages through the hub's union model: the union record with the places of its level,
// joining, members added, leaving, the own values, the number lists and the invitation's answers.
using System;
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameState;
using GameScripts.Net;
using GameNetTests;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        const long OwnId = 77;
        static UnionModel Union { get { return Hub.unionModel; } }

        static StructTradeUnionMember UnionMember(long id, int position, int f8 = 0)
        {
            return new StructTradeUnionMember { Field2 = id, Field5 = position, Field8 = f8, Field6 = id * 10, Field10 = id * 100 };
        }

        // Level 2 gives 5 places to every other position and 1 to position 1; level 3 has no row.
        static ExlTable LevelTable()
        {
            var table = new ExlTable(new[] { new ExlRow_kx(new object[] { 2, 0, 0, 5, 1, 0, 0, 0 }) },
                                     new Dictionary<string, int> { { "id", 0 } });
            table.BuildIdIndex();
            return table;
        }

        static SocketStruct120 UnionRecord(int level, params StructTradeUnionMember[] members)
        {
            var record = new SocketStruct120 { Field1 = 900, Field2 = "guild", Field6 = level, Field8 = members.Length, Field11 = 4 };
            record.Field10.AddRange(members);
            return record;
        }

        static long[] MemberIds() { return Union.members.Select(m => m.Field2).ToArray(); }

        List<string> UnionEvents(Action dispatch)
        {
            var events = new List<string>();
            Action<string> add = events.Add;
            Action on11403 = () => add("On11403"), on11401 = () => add("On11401"), on11408 = () => add("On11408");
            Action<long> on11404 = id => add("On11404(" + id + ")"), on11409 = id => add("On11409(" + id + ")"), on10419 = v => add("On10419(" + v + ")");
            Union.On11403 += on11403; Union.On11401 += on11401; Union.On11408 += on11408;
            Union.On11404 += on11404; Union.On11409 += on11409; Union.On10419 += on10419;
            try { dispatch(); }
            finally
            {
                Union.On11403 -= on11403; Union.On11401 -= on11401; Union.On11408 -= on11408;
                Union.On11404 -= on11404; Union.On11409 -= on11409; Union.On10419 -= on10419;
            }
            return events;
        }

        [Test]
        public void TheUnionRecordSortsItsMembersAndJoiningKeepsTheirOrderAtPositionThree()
        {
            Union.levelTable = LevelTable();
            List<string> events = UnionEvents(() =>
            {
                dispatcher.Handle(Frame(11403, UnionRecord(2, UnionMember(5, 2), UnionMember(OwnId, 1), UnionMember(6, 2, f8: 9))));
                Assert.AreEqual(new long[] { 6, 5, OwnId }, MemberIds(), "sorted");
                Assert.AreEqual(new long[] { 1, 770, 7700, 5, 1, 900, 4 }, new long[] { Union.myPosition, Union.ownMemberValue6, Union.ownMemberValue10,
                    Union.otherPositionCapacity, Union.positionOneCapacity, Union.unionId, Union.infoValue11 });
                Assert.AreEqual(0, Union.FreeSlots(1));

                dispatcher.Handle(Frame(11403, UnionRecord(3, UnionMember(5, 2), UnionMember(6, 2, f8: 9))));
                Assert.AreEqual(new long[] { 1, 770, 0, 0 }, new long[] { Union.myPosition, Union.ownMemberValue6, Union.otherPositionCapacity, Union.positionOneCapacity },
                    "without the own member the own values stay; without a level row there are no places");
            });
            CollectionAssert.AreEqual(new[] { "On11403", "On11403" }, events);

            var joined = new SocketStruct120 { Field6 = 2 };
            joined.Field10.AddRange(new[] { UnionMember(5, 2), UnionMember(OwnId, 0), UnionMember(6, 2, f8: 9) });
            Union.Apply11401(joined);
            Assert.AreEqual(new long[] { 5, OwnId, 6 }, MemberIds(), "as listed");
            Assert.AreEqual(3, Union.myPosition);
        }

        [Test]
        public void MembersAddedAreCountedAndSortedAndMembersLeavingAreRemovedOrEmptyTheModel()
        {
            Union.Apply11403(UnionRecord(2, UnionMember(OwnId, 1), UnionMember(5, 2)));
            var added = new SocketStruct273();
            added.Field1.AddRange(new[] { UnionMember(8, 3, f8: 1), UnionMember(9, 0), UnionMember(10, 2, f8: 2) });
            List<string> events = UnionEvents(() =>
            {
                dispatcher.Handle(Frame(11408, added));
                Assert.AreEqual(5, Union.memberCount);
                Assert.AreEqual(new long[] { 10, 8, 5, OwnId, 9 }, MemberIds());

                dispatcher.Handle(Frame(11409, new SocketStruct272 { Field1 = OwnId, Field2 = 9 }));
                dispatcher.Handle(Frame(11406, new SocketStruct084 { Field1 = 12345 }));
                dispatcher.Handle(Frame(10419, new SocketStruct084 { Field1 = 66 }));
                Assert.AreEqual(new long[] { 10, 8, 5, OwnId }, MemberIds());
                Assert.AreEqual(4, Union.memberCount);
                Assert.AreEqual(66, Union.FindMember(OwnId).Field6);

                Union.sortedNumbers.Add(1);
                dispatcher.Handle(Frame(11409, new SocketStruct272 { Field1 = 5, Field2 = OwnId }));
                Assert.AreEqual("", Union.unionName);
                CollectionAssert.IsEmpty(Union.members);
                CollectionAssert.AreEqual(new[] { 1 }, Union.sortedNumbers, "the number lists stay");

                dispatcher.Handle(Frame(10419, new SocketStruct084 { Field1 = 67 }));
                Assert.AreEqual(67, Union.ownMemberValue6, "no own member: only the model's value");
            });
            CollectionAssert.AreEqual(new[] { "On11408", "On11409(9)", "On10419(66)", "On11409(77)", "On10419(67)" }, events);
        }

        [Test]
        public void TheNumberListsAreKeptSortedAndTheirRecordsUpdatedInPlace()
        {
            var numbers = new SocketStruct082();
            numbers.Field1.AddRange(new[] { 5, 1, 3 });
            dispatcher.Handle(Frame(10427, numbers));
            CollectionAssert.AreEqual(new[] { 1, 3, 5 }, Union.sortedNumbers);
            CollectionAssert.AreEqual(new[] { 5, 1, 3 }, numbers.Field1, "the model sorts its own copy");
            var list = new List<int> { 9, 2 };
            Union.Apply10427(list);
            Assert.AreSame(list, Union.sortedNumbers);

            Union.Apply10425(new List<StructItemCount> { new StructItemCount { Field1 = 1, Field2 = 2, Field3 = 3 } });
            dispatcher.Handle(Frame(10428, new StructItemCount { Field1 = 1, Field2 = 2, Field3 = 30 }));
            dispatcher.Handle(Frame(10428, new StructItemCount { Field1 = 1, Field2 = 4, Field3 = 40 }));
            Assert.AreEqual(new[] { 30 }, Union.records.Select(r => r.Field3).ToArray());
        }

        [Test]
        public void EachInvitationAnswersWithItsOwnValues()
        {
            var answers = new List<Action[]>();
            var prompts = new List<string>();
            var saved = UnionModel.showNotice;
            UnionModel.showNotice = (text, parent, accept, decline, depth) =>
            {
                prompts.Add(text);
                Assert.AreEqual(UnionModel.NoticeDepthUnset, depth);
                answers.Add(new[] { accept, decline });
            };
            try
            {
                dispatcher.Handle(Frame(11407, new SocketStruct270 { Field1 = "first", Field2 = 101, Field3 = "A" }));
                dispatcher.Handle(Frame(11407, new SocketStruct270 { Field1 = "second", Field2 = 202, Field3 = "B" }));
            }
            finally { UnionModel.showNotice = saved; }
            Assert.AreEqual(new object[] { "second", 202L }, new object[] { Union.invitationName, Union.invitationId });
            answers[1][1]();
            answers[0][0]();
            List<string> sent = null;
            Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => (sent = server.Transcript().Where(l => l.Contains(" id=11408 ")).ToList()).Count == 2));
            StringAssert.Contains("field1: 202 field2: \"second\"", sent[0]);
            StringAssert.DoesNotContain("field3: 1", sent[0], "declined");
            StringAssert.Contains("field1: 101 field2: \"first\" field3: 1", sent[1]);
            CollectionAssert.AreEqual(new[] { "first A", "second B" }, prompts);
        }
    }
}
