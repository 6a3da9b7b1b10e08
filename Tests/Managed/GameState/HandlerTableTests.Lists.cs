// Lists and small values: the raises with their values, the mail list kept, the egg counts kept
// under their key before their one announcement, the status rules, the number list, the kept
// number, and the floating notice below the middle of the screen.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        static IEnumerable<object[]> ListRaiseCases()
        {
            var mails = new S2CStructMailList();
            mails.Field1.Add(new StructMail { Field1 = 1 });
            var eggs = new S2CStructEggItemCounts { Field2 = 4 };
            eggs.Field1.Add(new StructEggItemCount());
            var players = new S2CStructUnionWarPlayerList();
            players.Field1.Add(new StructUnionWarPlayer());
            yield return new object[] { Frame(12301, mails), new[] { "MailListReceived(List`1)" } };
            yield return new object[] { Frame(12502, eggs), new[] { "EggItemCountsReceived(List`1,4)" } };
            yield return new object[] { Empty(12504), new[] { "Signal204()" } };
            yield return new object[] { Frame(20000, new S2CStructNewLandList()), new[] { "NewLandListReceived(List`1)" } };
            yield return new object[] { Frame(20102, players), new[] { "UnionWarPlayerListReceived(List`1)" } };
            yield return new object[] { Frame(20109, players), new[] { "Signal213(List`1)" } };
            yield return new object[] { IntFrame(11904, 3), new[] { "Signal159(3)" } };
            yield return new object[] { Frame(11906, new SocketStruct047 { Field1 = 4, Field2 = 5 }), new[] { "Signal162(4,5)" } };
            yield return new object[] { Frame(12202, new SocketStruct031 { Field1 = 6, Field2 = 7, Field3 = 8 }), new[] { "Signal072(6,7,8)", "ActivityStateChanged(6,7,8)" } };
            yield return new object[] { Frame(20301, new SocketStruct047 { Field1 = 9, Field2 = 10 }), new[] { "Signal227(9,10)" } };
        }

        [TestCaseSource("ListRaiseCases")]
        public void ListsAndValuesAreAnnouncedOnce(Message_kx frame, string[] expected)
        {
            CollectionAssert.AreEqual(expected, Dispatch(frame));
        }

        [Test]
        public void TheMailAndEggListsAreKeptBeforeTheyAreAnnounced()
        {
            var mails = new S2CStructMailList();
            mails.Field1.Add(new StructMail { Field1 = 1 });
            mails.Field1.Add(new StructMail { Field1 = 2 });
            Hub.listG.list.Add("old");
            int keptWhenAnnounced = -1;
            MailListReceivedHandler mail = list => keptWhenAnnounced = Hub.listG.list.Count;
            Hub.MailListReceived += mail;
            Dispatch(Frame(12301, mails));
            Hub.MailListReceived -= mail;
            Assert.AreEqual(2, keptWhenAnnounced, "the old list replaced before the event");

            var eggs = new S2CStructEggItemCounts { Field2 = 4 };
            eggs.Field1.Add(new StructEggItemCount { Field1 = 3 });
            bool keptFirst = false;
            EggItemCountsReceivedHandler egg = (list, key) => keptFirst = Hub.keyedListModel.lists[key].Count == 1;
            Hub.EggItemCountsReceived += egg;
            Dispatch(Frame(12502, eggs));
            Hub.EggItemCountsReceived -= egg;
            Assert.IsTrue(keptFirst);
        }

        // (b, c, f, g) of the status values against the kept (1, 1, 1, 1): Signal087 follows b or f,
        // Signal088 c or g, Signal086 comes always and last; 10502 announces field 8 instead of 4.
        static readonly object[][] StatusCases =
        {
            new object[] { 10501, 1, 1, 1, 1, new[] { "Signal086()" } },
            new object[] { 10502, 2, 1, 1, 1, new[] { "Signal087(8,List`1)", "Signal086()" } },
            new object[] { 10501, 1, 1, 1, 2, new[] { "Signal088(4,List`1)", "Signal086()" } },
            new object[] { 10502, 1, 2, 2, 1, new[] { "Signal087(8,List`1)", "Signal088(8,List`1)", "Signal086()" } },
        };

        [TestCaseSource("StatusCases")]
        public void StatusValuesAnnounceWhatChanged(int id, int b, int c, int f, int g, string[] expected)
        {
            GameEventHub.UpdateStatusValues(0, 1, 1, 0, null, 1, 1);
            var values = new S2CStructStatusValues { Field1 = 9, Field2 = b, Field3 = c, Field4 = 4, Field6 = f, Field7 = g, Field8 = 8 };
            values.Field5.Add(new SocketStruct112 { Field1 = 100, Field2 = 2 });
            CollectionAssert.AreEqual(expected, Dispatch(Frame(id, values)));
            Assert.AreEqual(new[] { 9, b, c, f, g }, new[] { Hub.intK, Hub.intJ, Hub.intI, Hub.intL, Hub.intN });
        }

        [Test]
        public void TheNumberListTakesANewFirstEntryOnceAndTheNumberIsKept()
        {
            var numbers = new SocketStruct082();
            numbers.Field1.AddRange(new[] { 5, 6 });
            Hub.intListB = null;
            Dispatch(Frame(12003, numbers));
            Hub.intListB = new List<int> { 1 };
            Dispatch(Frame(12003, numbers));
            Dispatch(Frame(12003, numbers));
            Dispatch(Frame(12003, new SocketStruct082()));
            CollectionAssert.AreEqual(new[] { 1, 5 }, Hub.intListB);

            Dispatch(IntFrame(11208, 12));
            Assert.AreEqual(12, Hub.modelG.value);
        }

        [Test]
        public void TheFloatingNoticeRisesFiveHundredBelowTheMiddle()
        {
            var root = new GameObject(CallbackRecord.NoticeParentName);
            Dispatch(IntFrame(10235, 3));
            Assert.AreEqual(1, root.transform.GetChildCount());
            GameObject notice = root.transform.GetChild(0).GameObjectGetter();
            Assert.AreEqual("gone in 3 min", ((UITextWidget)notice.GetComponent(typeof(UITextWidget))).GetText());
            Assert.AreEqual(-500f, notice.transform.LocalPositionGetter().y, 0.001f);
            Object.DestroyImmediateDefault(root);
        }
    }
}
