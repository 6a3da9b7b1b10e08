// Texts by number, the chat log and notices on plain mono, over a message table built here.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class HubTextTests
    {
        static GameEventHub Hub { get { return HubScope.Hub; } }

        static void UseMessages()
        {
            TableSetScope.Set.messageTable = TableFixtures.Indexed(new[] { "id", "text", "targets", "kind" },
                new object[] { 1, "one {0}", 1, 4 }, new object[] { 2, "two {0}", 2, 5 }, new object[] { 3, "three {0}", 3, 6 },
                new object[] { 4, null, 3, 1 }, new object[] { 5, "five" });
            ExlColumnIndexes.ResolveAll();
        }

        public static readonly object[] Raises =
        {
            // targets of the row, target given, events raised in order
            new object[] { 1, 0, new string[0] },
            new object[] { 1, 9, new[] { "target 9 one x 4" } },
            new object[] { 2, 0, new[] { "message 2 two x 5" } },
            new object[] { 2, 9, new[] { "message 2 two x 5" } },
            new object[] { 3, 0, new[] { "message 3 three x 6" } },
            new object[] { 3, 9, new[] { "target 9 three x 6", "message 3 three x 6" } },
        };

        [TestCaseSource("Raises")]
        public void ARowsTargetsDecideTheEventsAndTheTextIsReturned(int number, int target, string[] expected)
        {
            using (new TableSetScope())
            using (new HubScope())
            {
                UseMessages();
                var raised = new List<string>();
                Hub.TextForTarget += (t, text, kind) => raised.Add("target " + t + " " + text + " " + kind);
                Hub.TextMessage += (n, text, kind) => raised.Add("message " + n + " " + text + " " + kind);
                Assert.AreEqual(new[] { "", "one x", "two x", "three x" }[number], GameEventHub.RaiseTextMessageFor(target, number, new object[] { "x" }));
                CollectionAssert.AreEqual(expected, raised);
            }
        }

        [Test]
        public void MissingRowsTextsAndCellsGiveEmptyTextsAndNoEvent()
        {
            using (new TableSetScope())
            using (new HubScope())
            {
                UseMessages();
                int raised = 0;
                Hub.TextMessage += (n, text, kind) => raised++;
                Hub.TextForTarget += (t, text, kind) => raised++;
                Assert.AreEqual("", GameEventHub.RaiseTextMessage(99, new object[0]));
                Assert.AreEqual("", GameEventHub.RaiseTextMessageFor(9, 4, new object[0]), "a row without a text");
                Assert.AreEqual("five", GameEventHub.RaiseTextMessageFor(9, 5, new object[0]), "missing targets and kind read 0");
                Assert.AreEqual(0, raised);
                Assert.AreEqual("", GameEventHub.GetTextOrEmpty(99));
                Assert.IsNull(GameEventHub.GetTextOrEmpty(4));
                Assert.AreEqual("one {0}", GameEventHub.GetTextOrEmpty(1));
            }
        }

        [TestCase(29, 30)]
        [TestCase(30, 30)]
        [TestCase(31, 30)]
        public void TheChatLogKeepsAtMostItsLimitOnEveryAppend(int before, int after)
        {
            using (new HubScope())
            {
                Hub.chatLog.Clear();
                for (int i = 0; i < before; i++)
                    Hub.chatLog.Add(new ChatEntry());
                object oldest = Hub.chatLog[before + 1 - after];
                var lines = new List<string>();
                Hub.TextForTarget += (t, text, kind) => lines.Add(t + " " + text + " " + kind);
                GameEventHub.PostLocalChatLine("hello", 2);
                Assert.AreEqual(after, Hub.chatLog.Count);
                Assert.AreSame(oldest, Hub.chatLog[0], "the oldest entries go first");
                var line = ((ChatEntry)Hub.chatLog[after - 1]).message;
                Assert.AreEqual("hello", ContractFields.ChatText(line));
                Assert.AreEqual(2, ContractFields.ChatChannel(line));
                Assert.AreEqual("", line.Field3);
                CollectionAssert.AreEqual(new[] { "0 hello 2" }, lines);
                Hub.AppendChatEntry(new ChatEntry());
                Assert.AreEqual(GameEventHub.chatHistoryCap, Hub.chatLog.Count, "a received line is trimmed the same way");
                Hub.chatLog.Clear();
            }
        }

        [TestCase(2130, 2130)]
        [TestCase(77, 0)]
        [TestCase(0, 0)]
        public void NoticesFallBackWhenNobodyListens(int code, int fallbackCode)
        {
            using (new HubScope())
            {
                var fallbacks = new List<string>();
                Hub.NoticeFallback += (c, text, kind) => fallbacks.Add(c + " " + text + " " + kind);
                GameEventHub.ShowNoticeWithCode("coded", code);
                GameEventHub.ShowNotice("plain");
                CollectionAssert.AreEqual(new[] { fallbackCode + " coded 1", "2130 plain 1" }, fallbacks);
                Assert.AreEqual("plain", Hub.lastNoticeText);

                var requested = new List<string>();
                Hub.NoticeRequested += requested.Add;
                GameEventHub.ShowNoticeWithCode("heard", code);
                CollectionAssert.AreEqual(new[] { "heard" }, requested);
                Assert.AreEqual(2, fallbacks.Count, "no fallback while someone listens");
            }
        }
    }
}
