// The module-state handlers: the string-keyed list and the keyed-id record (12505, 12506), the list
// panels' list and entry update (20200, 20201), the room info with and without its panel (11507),
// the listed notice (10806) and the timed event's records, window, named lists and groups (12004,
// 22000, 22003, 22004).
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameData;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Popups;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rooms;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        [Test]
        public void KeyedRecordsAndListsAreKeptOrPassedOn()
        {
            var pairs = new SocketStruct325();
            pairs.Field1.Add(new StructStringKeyValue { Field1 = "k", Field2 = "v" });
            CollectionAssert.AreEqual(new[] { "StringKeyValueListReceived(List`1)" }, Dispatch(Frame(12505, pairs)));

            var record = new SocketStruct209();
            record.Field1.Add(new SocketStruct141 { Field1 = 3 });
            CollectionAssert.AreEqual(new[] { "Signal018()" }, Dispatch(Frame(12506, record)));
            Assert.AreEqual(3, Hub.keyedIdLists.record12506.Field1.Single().Field1);
        }

        [Test]
        public void TheListPanelsTakeTheirListWholeAndUpdateOneEntryWithItsGuide()
        {
            Hub.guidePopUpManager.notices.Clear();
            var list = new SocketStruct218();
            list.Field1.Add(new StructKeyValue { Field1 = 1, Field2 = 0 });
            list.Field1.Add(new StructKeyValue { Field1 = 2, Field2 = 0 });
            CollectionAssert.IsEmpty(Dispatch(Frame(20200, list)));
            CollectionAssert.AreEqual(new long[] { 1, 2 }, Hub.listPanelModel.entries.Select(e => e.Field1));

            var done = new S2CStructAchieveInfo { Field1 = 2, Field2 = true, Field3 = true };
            CollectionAssert.AreEqual(new[] { "AchieveInfoReceived(S2CStructAchieveInfo)" }, Dispatch(Frame(20201, done)));
            CollectionAssert.AreEqual(new long[] { 0, 1 }, Hub.listPanelModel.entries.Select(e => e.Field2));
            CollectionAssert.IsEmpty(Hub.guidePopUpManager.notices, "a claimed entry asks for no guide");

            Dispatch(Frame(20201, new S2CStructAchieveInfo { Field1 = 9, Field2 = true }));
            Assert.AreEqual(1, Hub.guidePopUpManager.notices.Count, "one finished achievement, one pop-up");
            Hub.guidePopUpManager.notices.Clear();
            Dispatch(Frame(20201, new S2CStructAchieveInfo { Field1 = 9, Field3 = true }));
            CollectionAssert.AreEqual(new long[] { 0, 1 }, Hub.listPanelModel.entries.Select(e => e.Field2), "an unknown id changes no entry");

            // finished, claimed -> guides queued by the list model
            foreach (bool[] c in new[] { new[] { true, false, true }, new[] { false, false, false }, new[] { false, true, false } })
            {
                Hub.guidePopUpManager.notices.Clear();
                var reached = new S2CStructAchieveInfo { Field1 = 1, Field2 = c[0], Field3 = c[1] };
                Hub.listPanelModel.Update20201(reached);
                Assert.AreEqual(c[2] ? 1 : 0, Hub.guidePopUpManager.notices.Count, "finished " + c[0] + ", claimed " + c[1]);
                if (c[2])
                    Assert.AreEqual(new object[] { NoticeKinds.ServerView, reached }, new[] { Hub.guidePopUpManager.notices[0].kind, Hub.guidePopUpManager.notices[0].payload });
            }
            Hub.guidePopUpManager.notices.Clear();
        }

        [Test]
        public void TheRoomInfoIsKeptAndShownByTheRoomPanelWhenThereIsOne()
        {
            Dispatch(Frame(11507, new SocketStruct007 { Field1 = 1, Field2 = "first room" }));
            Assert.AreEqual("first room", Hub.battleRoomState.info.Field2, "kept without a panel");

            var panelObject = new GameObject(RoomPanel.ObjectName);
            var label = new GameObject("room info");
            try
            {
                RoomPanel panel = panelObject.AddComponentOfType<RoomPanel>();
                panel.infoLabel = label.AddComponentOfType<UITextWidget>();
                CollectionAssert.IsEmpty(Dispatch(Frame(11507, new SocketStruct007 { Field1 = 2, Field2 = "second room" })));
                Assert.AreEqual("second room", panel.infoLabel.GetText());
            }
            finally
            {
                Object.DestroyImmediateDefault(panelObject);
                Object.DestroyImmediateDefault(label);
            }
            Hub.ResetState();
            Assert.IsNull(Hub.battleRoomState.info);
        }

        [Test]
        public void TheListedNoticeShowsItsTextThenTheListUnderTheNoticeParent()
        {
            var shown = new List<object[]>();
            var saved = ListNotice.showDialog;
            ListNotice.showDialog = (text, title, parent, offset) => shown.Add(new object[] { text, title, offset });
            try
            {
                var listed = new SocketStruct202();
                listed.Field2.AddRange(new[] { "sword", "shield" });
                Dispatch(Frame(10806, listed));
            }
            finally
            {
                ListNotice.showDialog = saved;
            }
            object[] dialog = shown.Single();
            Assert.AreEqual(ExlTableSet.GetText(MsgDispatcher.ListedNoticeText) + "\nsword, shield", dialog[0]);
            Assert.AreEqual(new object[] { "", MsgDispatcher.ListedNoticeOffset }, dialog.Skip(1).ToArray());
        }

        static SocketStruct172 Window(long start, long end, long close)
        {
            var window = new SocketStruct172 { Field1 = 5, Field2 = "feast", Field5 = start, Field6 = end, Field7 = close };
            window.Field14.Add(new SocketStruct219 { Field2 = 11 });
            window.Field14.Add(new SocketStruct219 { Field2 = 12 });
            window.Field15.Add(new SocketStruct219 { Field2 = 21 });
            return window;
        }

        [Test]
        public void TheTimedEventTakesItsRecordWindowListsAndGroups()
        {
            ServerTimedRecord record = Hub.serverTimedRecord;
            long now = GameEventHub.GetServerTimeMs();
            CollectionAssert.IsEmpty(Dispatch(Frame(12004, new SocketStruct169 { Field1 = 4, Field2 = "fair", Field3 = int.MinValue, Field4 = int.MaxValue })));
            Assert.AreEqual(new object[] { 4, ServerTimedRecord.TextPrefix + "fair", true }, new object[] { record.valueA, record.displayText, record.active });

            // The window replaces the timed chapter's copies with the message's and takes its values.
            GameCopyCatalog catalog = Hub.gameCopyCatalog;
            catalog.records[900] = new GameCopy_kx { id = 900, chapterId = MsgDispatcher.TimedEventChapter };
            catalog.records[901] = new GameCopy_kx { id = 901, chapterId = MsgDispatcher.TimedEventChapter };
            catalog.passedCopies[MsgDispatcher.TimedEventChapter] = new List<int> { 900 };
            var body = new SocketStruct326 { Field1 = Window(now - 1000, now + 60000, now - 1), Field2 = new StructItemCount { Field1 = 7, Field3 = 8 } };
            body.Field3.Add(new StructKeyValue { Field1 = 901, Field2 = 3 });
            body.Field3.Add(new StructKeyValue { Field1 = 901, Field2 = 3 });
            Dispatch(Frame(22000, body));
            CollectionAssert.AreEqual(new[] { 901 }, catalog.passedCopies[MsgDispatcher.TimedEventChapter]);
            Assert.AreEqual(3, catalog.records[901].bestResult);
            Assert.AreEqual(new[] { 8, 7, 5 }, new[] { record.valueA, record.valueB, record.detailValue });
            Assert.AreEqual(new[] { true, false }, new[] { record.detailActive, record.detailOpen });
            CollectionAssert.AreEqual(new[] { 11, 12 }, record.detailRecord.firstEntries.Select(e => e.id));

            // Group kind 1 moves entry 11 behind 12; an id the list lacks changes nothing.
            var group = new SocketStruct328 { Field1 = 1 };
            group.Field2.AddRange(new[] { new SocketStruct219 { Field1 = "moved", Field2 = 11 }, new SocketStruct219 { Field2 = 99 } });
            Dispatch(Frame(22004, group));
            CollectionAssert.AreEqual(new[] { 12, 11 }, record.detailRecord.firstEntries.Select(e => e.id));

            Dispatch(Frame(22003, new SocketStruct222 { Field1 = "1, 2,x", Field2 = "" }));
            CollectionAssert.AreEqual(new[] { 1, 2 }, record.namedLists[ServerTimedRecord.FirstListKey].Select(e => e.id));
            CollectionAssert.IsEmpty(record.namedLists[ServerTimedRecord.SecondListKey]);

            // Without its values or its window: both values 0, the window kept.
            Dispatch(Frame(22000, new SocketStruct326()));
            Assert.AreEqual(new[] { 0, 0 }, new[] { record.valueA, record.valueB });
            Assert.AreEqual("feast", record.detailRecord.name);
            Assert.IsFalse(catalog.passedCopies.ContainsKey(MsgDispatcher.TimedEventChapter));
        }
    }
}
