// The contact roster on plain mono: updates move the contact to the end and sort, unknown ids
// change nothing, the flag setters always notify, queued contacts get their own notice kind, and
// the announcement queue.
using System;
using System.Collections.Generic;
using System.Linq;
using GameScripts;
using GameScripts.GameData;
using GameScripts.GameData.Guides;
using GameScripts.GameState;
using NUnit.Framework;
using socket_struct;

namespace GameDataTests
{
    [TestFixture]
    public class ContactRosterTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        readonly List<string> raised = new List<string>();
        ContactRoster roster;
        Action rosterChanged;
        Action<long> flagSet, marked, unmarked;
        Action<StructFriend, bool> announced;

        static StructFriend Contact(long id, string name, int status = 0)
        {
            return new StructFriend { Field1 = id, Field2 = name, Field4 = status };
        }

        static string[] Names() { return Hub.rosterHolder.Field1.Select(c => c.Field2).ToArray(); }

        [SetUp]
        public void Subscribe()
        {
            raised.Clear();
            roster = Hub.contactRoster;
            roster.pending.Clear();
            Hub.guidePopUpManager.notices.Clear();
            Hub.RosterChanged += rosterChanged = () => raised.Add("roster");
            Hub.ContactFlagSet += flagSet = id => raised.Add("flag " + id);
            Hub.ContactMarked += marked = id => raised.Add("marked " + id);
            Hub.ContactUnmarked += unmarked = id => raised.Add("unmarked " + id);
            Hub.ContactAnnounced += announced = (c, flag) => raised.Add("announce " + c.Field2 + " " + flag);
            var holder = new SocketStruct261();
            holder.Field1.AddRange(new[] { Contact(1, "Cora", 1), Contact(2, "Bram"), Contact(3, "Ansel", 1) });
            roster.SetRosterHolder(holder);
            raised.Clear();
        }

        [TearDown]
        public void Unsubscribe()
        {
            Hub.RosterChanged -= rosterChanged;
            Hub.ContactFlagSet -= flagSet;
            Hub.ContactMarked -= marked;
            Hub.ContactUnmarked -= unmarked;
            Hub.ContactAnnounced -= announced;
        }

        [Test]
        public void AnUpdateCopiesItsValuesMovesTheContactAndSorts()
        {
            Hub.rosterHolder.Field1.Reverse();
            roster.ApplyUpdate(new SocketStruct264 { Field1 = 2, Field3 = 30, Field4 = 40, Field5 = 1 });
            StructFriend bram = roster.FindContact(2);
            Assert.AreEqual(new[] { 30, 40, 1 }, new[] { bram.Field5, bram.Field3, bram.Field6 });
            Assert.AreEqual(new[] { "Ansel", "Cora", "Bram" }, Names(), "active contacts first, then by name");
            Assert.AreEqual(new[] { "roster" }, raised.ToArray());

            roster.ApplyUpdate(new SocketStruct264 { Field1 = 99, Field3 = 1 });
            Assert.AreEqual(1, raised.Count, "an unknown id does not notify");
        }

        [Test]
        public void UnknownIdsChangeNothingButTheFlagSettersStillNotify()
        {
            roster.SetFlagC(99, 5);
            roster.MarkD(99);
            roster.UnmarkD(2);
            roster.RemoveContact(99);
            roster.ClearMarkByName("Nobody");
            Assert.AreEqual(new[] { "flag 99", "marked 99", "unmarked 2", "roster" }, raised.ToArray());
            Assert.AreEqual(new[] { "Cora", "Bram", "Ansel" }, Names());

            roster.ApplyMarks(new[] { 3L, 3L });
            Assert.AreEqual(new[] { 0, 0, 1 }, Hub.rosterHolder.Field1.Select(c => c.Field6).ToArray());
            Assert.IsTrue(Hub.rosterHolder.Field1.All(c => c.Field11 == 1 && c.Field12 == -1));
            roster.ClearMarkByName("Ansel");
            Assert.AreEqual(0, roster.FindContact(3).Field6);
            Assert.IsTrue(roster.HasActiveByName("Cora"));
            Assert.IsFalse(roster.HasActiveByName("Bram"), "not active");
        }

        [Test]
        public void MergesAddNewContactsAndTheFirstOfAListIsQueuedAsAContactNotice()
        {
            roster.MergeContact(new StructFriend { Field1 = 2, Field4 = 1, Field6 = 1, Field2 = "renamed" });
            Assert.AreEqual(new object[] { 1, 1, "Bram" }, new object[] { roster.FindContact(2).Field4, roster.FindContact(2).Field6, roster.FindContact(2).Field2 });
            roster.MergeContact(Contact(4, "Dara"));
            Assert.AreEqual(4, Hub.rosterHolder.Field1.Count);

            var message = new SocketStruct261();
            message.Field1.Add(Contact(5, "Esme", 1));
            roster.MergeFirstOf(message);
            roster.MergeFirstOf(new SocketStruct261());
            Assert.AreEqual(5, Hub.rosterHolder.Field1.Count);
            QueuedNotice notice = Hub.guidePopUpManager.notices.Single();
            Assert.AreEqual(NoticeKinds.Contact, notice.kind);
            Assert.AreNotEqual(NoticeKinds.Banner, notice.kind, "a contact is no server banner");
            Assert.AreSame(message.Field1[0], notice.payload);
        }

        [Test]
        public void TheAnnouncementQueueShowsOneAtATime()
        {
            StructFriend first = Contact(7, "First"), second = Contact(8, "Second");
            roster.pending.AddRange(new[] { first, second });
            roster.ShowNextIfAnnouncing();
            Assert.IsEmpty(raised, "not announcing");
            roster.announcing = true;
            roster.ShowNextIfAnnouncing();
            roster.DismissAndShowNext(first);
            Assert.IsFalse(roster.announcing);
            roster.DismissAndShowNext(second);
            Assert.AreEqual(new[] { "announce First False", "announce Second False" }, raised.ToArray());
            Assert.IsEmpty(roster.pending);
        }
    }
}
