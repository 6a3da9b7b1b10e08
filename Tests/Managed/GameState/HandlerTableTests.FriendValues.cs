// The friend answers that edit single contacts and the callback record's values: which contact
// changes and what is raised, a bad number text failing before anything changes, and the values the
// callback record announces.
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        List<StructFriend> TwoFriends()
        {
            List<StructFriend> roster = Hub.rosterHolder.Field1;
            roster.Clear();
            roster.Add(new StructFriend { Field1 = 5, Field2 = "Ann", Field6 = 1 });
            roster.Add(new StructFriend { Field1 = -3, Field2 = "Bo", Field6 = 1 });
            return roster;
        }

        [Test]
        public void ContactAnswersChangeTheirContactAndAreAnnounced()
        {
            List<StructFriend> roster = TwoFriends();
            CollectionAssert.AreEqual(new[] { "Signal030(hello)" }, Dispatch(Frame(11012, new SocketStruct090 { Field1 = "hello" })));
            CollectionAssert.AreEqual(new[] { "GotFundRewardReceived(S2CStructGotFundReward)" }, Dispatch(Frame(11015, new S2CStructGotFundReward { Field1 = 2 })));
            CollectionAssert.AreEqual(new[] { "ContactFlagSet(5)" }, Dispatch(Frame(11016, new SocketStruct054 { Field1 = 5, Field2 = (1L << 32) + 7 })));
            CollectionAssert.AreEqual(new[] { "ContactMarked(5)" }, Dispatch(Frame(11017, new SocketStruct054 { Field1 = 5, Field2 = 9 })));
            Assert.AreEqual(new[] { 7, 1 }, new[] { roster[0].Field11, roster[0].Field12 });
            CollectionAssert.AreEqual(new[] { "ContactUnmarked(99)" }, Dispatch(Frame(11018, new SocketStruct084 { Field1 = 99 })), "no such contact");
            Assert.AreEqual(1, roster[0].Field12);

            CollectionAssert.AreEqual(new[] { "RosterChanged()" }, Dispatch(Frame(11020, new SocketStruct292 { Field1 = "-3", Field2 = "away" })));
            Assert.AreEqual("away", roster[1].Field8);
            CollectionAssert.AreEqual(new[] { "RosterChanged()" }, Dispatch(Frame(11020, new SocketStruct292 { Field1 = "8", Field2 = "x" })), "raised when none matches");

            CollectionAssert.AreEqual(new[] { "RosterChanged()", "TextMessage(9200,friends changed,1)" },
                Dispatch(Frame(11802, new SocketStruct090 { Field1 = "Bo" })));
            Assert.AreEqual(0, roster[1].Field6);
            CollectionAssert.AreEqual(new[] { "TextMessage(9200,friends changed,1)" }, Dispatch(Frame(11802, new SocketStruct090 { Field1 = "Cy" })),
                "no such name: only the text");
        }

        [Test]
        public void TheFriendNoticeParsesItsNumberBeforeItKeepsTheName()
        {
            var contacts = Hub.contactRoster;
            contacts.name = "before";
            Hub.guidePopUpManager.notices.Clear();
            Assert.Throws<System.FormatException>(() => dispatcher.Handle(Frame(11019, new SocketStruct292 { Field1 = "Ann", Field2 = "x1" })));
            Assert.AreEqual("before", contacts.name);
            Dispatch(Frame(11019, new SocketStruct292 { Field1 = "Ann", Field2 = "12" }));
            Assert.AreEqual(new object[] { "Ann", 12 }, new object[] { contacts.name, contacts.number });
            Dispatch(Frame(11019, new SocketStruct292 { Field1 = "", Field2 = "3" }));
            Assert.AreEqual("", contacts.name);
            Assert.AreEqual(new object[] { "Ann", MsgDispatcher.FriendNoticeKind },
                Hub.guidePopUpManager.notices.SelectMany(n => new[] { n.payload, n.kind }).ToArray(), "one notice, none for the empty name");
        }

        [Test]
        public void TheCallbackRecordAnnouncesItsValues()
        {
            CallbackRecord record = GameEventHub.callbackRecord;
            var heard = new List<string>();
            System.Action<int> onInt = v => heard.Add("int " + v);
            System.Action<float> onFloat = v => heard.Add("float " + v);
            System.Action<object, int> onPair = (a, b) => heard.Add("pair " + a + " " + b);
            record.onInt += onInt;
            record.onFloat += onFloat;
            record.onPair += onPair;
            try
            {
                Dispatch(Empty(11804));
                Dispatch(IntFrame(11805, 7));
                Dispatch(Frame(11806, new SocketStruct090 { Field1 = "note" }));
                Dispatch(Frame(11807, new S2CStructFriendValues { Field1 = "pair", Field2 = 2, Field3 = (1L << 32) + 3 }));
                CollectionAssert.AreEqual(new[] { "int 0", "float 7", "pair note 0", "int 3", "float 2", "pair pair 2" }, heard);

                heard.Clear();
                List<StructFriend> roster = TwoFriends();
                roster[0].Field6 = 0;
                var marks = new S2CStructFriendMarks { Field1 = new SocketStruct081(), Field2 = new S2CStructFriendValues { Field1 = "m", Field2 = 4, Field3 = 5 } };
                marks.Field1.Field1.Add(5);
                CollectionAssert.AreEqual(new[] { "RosterChanged()" }, Dispatch(Frame(11809, marks)));
                CollectionAssert.AreEqual(new[] { "int 5", "float 4", "pair m 4" }, heard);
                Assert.AreEqual(new[] { 1, 1, -1 }, new[] { roster[0].Field6, roster[1].Field11, roster[1].Field12 });
                Assert.Throws<System.IO.InvalidDataException>(() => dispatcher.Handle(Frame(11809, new S2CStructFriendMarks())));
            }
            finally
            {
                record.onInt -= onInt;
                record.onFloat -= onFloat;
                record.onPair -= onPair;
            }
        }

        [Test]
        public void TheListNoticeWritesTheServersListInTheItemNoticesBrackets()
        {
            var shown = new List<string>();
            System.Action<string, TarnuEngine.GameObject, int> saved = CallbackRecord.showItemNotice;
            CallbackRecord.showItemNotice = (text, parent, offset) => shown.Add(text + "|" + offset);
            try
            {
                var ids = new SocketStruct081();
                ids.Field1.AddRange(new[] { 2L, 1L << 33 });
                Dispatch(Frame(11803, ids));
                Dispatch(Frame(11808, new SocketStruct081()));
                CollectionAssert.AreEqual(new[] { "listed [Health Potion x2, 8589934592]|-200" }, shown, "the timed reward table names 2; an empty list tells nothing");
            }
            finally
            {
                CallbackRecord.showItemNotice = saved;
            }
        }

        [Test]
        public void AGuideTextIsQueuedAsAConfirmation()
        {
            Hub.guidePopUpManager.notices.Clear();
            Dispatch(Frame(11801, new SocketStruct090 { Field1 = "guide" }));
            Assert.AreEqual(new object[] { "guide", 2 }, new[] { Hub.guidePopUpManager.notices[0].payload, Hub.guidePopUpManager.notices[0].kind });
        }
    }
}
