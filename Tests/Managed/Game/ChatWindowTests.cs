// The chat window from the sample prefab: the history shown by view channel, the content's scroll,
// the history cap, the channels never shown, private lines, rank tags, clip modes and quick phrases.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.GameState;
using GameScripts.Screens.Chat;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ChatWindowTests
    {
        ChatBench chat;
        ChatWindow window;

        [SetUp]
        public void Open()
        {
            chat = new ChatBench();
            window = chat.Window();
        }

        [TearDown] public void Close() { chat.Dispose(); }

        List<ChatLine> Lines()
        {
            var lines = new List<ChatLine>();
            foreach (Transform child in window.content.transform)
                lines.Add(child.GetComponent<ChatLine>());
            return lines;
        }

        static string NameText(ChatLine line) { return line.nameLabel.GetText(); }

        static string Body(ChatLine line) { return line.bodyGrid.TransformGetter().GetChild(0).GetComponent<UITextWidget>().GetText(); }

        [Test]
        public void TheAllTabShowsEveryChannelOldestFirstAndNothingAboveThree()
        {
            ChatBench.Add(0, "restart");
            ChatBench.Add(1, "hi", 42, "Mira");
            ChatBench.Add(4, "hidden kind", 42, "Mira");
            ChatBench.Add(2, "union", 43, "Oswin");
            window.ShowChannel(0);
            List<ChatLine> lines = Lines();
            Assert.AreEqual(new[] { 0, 1, 2 }, lines.ConvertAll(line => line.channel).ToArray());
            Assert.AreEqual(3, window.lineCount);
            Assert.AreEqual(0f, lines[0].TransformGetter().LocalPositionGetter().y);
            Assert.AreEqual(-35f, lines[1].TransformGetter().LocalPositionGetter().y, "each line below the last");
        }

        [Test]
        public void TheWorldTabShowsOnlyTheSendChannelAndTheUnionTabItsChannel()
        {
            ChatBench.Add(0, "restart");
            ChatBench.Add(1, "hi", 42, "Mira");
            ChatBench.Add(2, "union", 43, "Oswin");
            window.ShowChannel(1);
            Assert.AreEqual(new[] { 1 }, Lines().ConvertAll(line => line.channel).ToArray());
            Assert.AreEqual(1, window.sendChannel);
            window.ShowChannel(2);
            Assert.AreEqual(new[] { 2 }, Lines().ConvertAll(line => line.channel).ToArray());
            Assert.AreEqual(2, window.sendChannel);
        }

        [Test]
        public void ARebuiltViewShowsTheNewest30()
        {
            // Forty entries, past the hub's own trim.
            for (int i = 0; i < 40; i++)
                ChatBench.Hub.chatLog.Add(new ChatEntry { message = new SocketStruct213 { Field1 = 42, Field2 = "m" + i, Field3 = "Mira", Field7 = 1 } });
            window.ShowChannel(1);
            Assert.AreEqual(30, window.lineCount);
            List<ChatLine> lines = Lines();
            StringAssert.Contains("m10", Body(lines[0]));
            StringAssert.Contains("m39", Body(lines[29]));
        }

        [Test]
        public void PrivateLinesNameTheOtherPlayer()
        {
            ChatBench.Add(3, "to you", 42, "Mira", 0, ChatBench.OwnId, ChatBench.OwnName);
            ChatBench.Add(3, "to her", ChatBench.OwnId, ChatBench.OwnName, 0, 42, "Mira");
            window.ShowChannel(3);
            List<ChatLine> lines = Lines();
            StringAssert.Contains("T30|Mira", NameText(lines[0]));
            StringAssert.Contains("T31|Mira", NameText(lines[1]));
            Assert.AreEqual(new[] { 42L, 42L }, new[] { lines[0].senderId, lines[1].senderId });
            Assert.AreEqual(new[] { "Mira", "Mira" }, new[] { lines[0].senderName, lines[1].senderName });
        }

        [Test]
        public void NamesCannotOpenMarkup()
        {
            ChatBench.Add(1, "hi", 42, "[FF0000]Evil");
            window.ShowChannel(1);
            string shown = UIKitTools.StripColorSymbols(NameText(Lines()[0]));
            StringAssert.Contains("FF0000]Evil", shown, "the name's bracket opens no colour");
        }

        [Test]
        public void TheRankTagComesFromTheRowOfRankPlusOne()
        {
            var rows = new[] { new ExlRow_kx(new object[] { 1, "0" }), new ExlRow_kx(new object[] { 2, "FFAA00" }) };
            var table = new ExlTable(rows, new Dictionary<string, int> { { "id", 0 }, { "tag", 1 } });
            table.BuildIdIndex();
            Singleton<ExlTableSet>.instance.configTable056 = table;
            ExlColumnIndexes.Resolve(56);
            try
            {
                Assert.AreEqual("[FFAA00]", ChatEntryText.RankTag(1));
                Assert.AreEqual("", ChatEntryText.RankTag(0), "the no-tag cell");
                Assert.AreEqual("", ChatEntryText.RankTag(5), "no row");
                ChatBench.Add(1, "hi", 42, "Mira", 1);
                window.ShowChannel(1);
                StringAssert.Contains("[FFAA00]hi[-]", Body(Lines()[0]));
            }
            finally
            {
                Singleton<ExlTableSet>.instance.configTable056 = null;
            }
        }

        [TestCase(0f, 0f, TestName = "short content stays at the top")]
        [TestCase(312f, 0f, TestName = "content under the clip height - 10 stays")]
        [TestCase(313f, -10f, TestName = "content of the clip height - 10 scrolls")]
        [TestCase(400f, 77f, TestName = "taller content shows its end")]
        public void TheContentScrollsOnceItExceedsTheClipHeightMinusTen(float contentHeight, float y)
        {
            window.SetClipMode(0);
            Assert.AreEqual(323f, window.clipPanel.GetClipRange().w);
            window.contentHeight = contentHeight;
            window.ScrollToEnd(true);
            Assert.AreEqual(y, window.content.transform.LocalPositionGetter().y, 0.001f);
        }

        [Test]
        public void TheClipModesSetTheClipRangesYAndHeight()
        {
            Vector4 before = window.clipPanel.GetClipRange();
            var expected = new Dictionary<int, Vector2> { { 0, new Vector2(-147, 323) }, { 1, new Vector2(-182, 395) }, { 2, new Vector2(-59, 149) } };
            foreach (KeyValuePair<int, Vector2> mode in expected)
            {
                window.SetClipMode(mode.Key);
                Vector4 range = window.clipPanel.GetClipRange();
                Assert.AreEqual(new Vector4(before.x, mode.Value.x, before.z, mode.Value.y), range, "mode " + mode.Key);
            }
            window.SetClipMode(5);
            Assert.AreEqual(new Vector4(before.x, -59, before.z, 149), window.clipPanel.GetClipRange(), "other modes keep the range");
        }

        [Test]
        public void ANewTextMessageAddsTheNewestEntryInPlaceOfTheEmptyNotice()
        {
            window.ShowChannel(0);
            Assert.IsTrue(window.emptyNotice.activeSelf, "a channel without messages says so");
            ChatBench.Add(1, "later", 42, "Mira");
            window.OnTextMessage(32, "", 1);
            Assert.AreEqual(1, window.lineCount);
            Assert.IsFalse(window.emptyNotice.activeSelf);
            window.ShowChannel(2);
            Assert.IsTrue(window.emptyNotice.activeSelf, "nor has the union channel");
        }

        [Test]
        public void ThePhrasePanelListsTheQuickPhrasesAndAPhraseIsSent()
        {
            var rows = new[] { new ExlRow_kx(new object[] { 1, "hello all" }), new ExlRow_kx(new object[] { 2, "good game" }) };
            Singleton<ExlTableSet>.instance.configTable055 = new ExlTable(rows, new Dictionary<string, int> { { "id", 0 }, { "phrase", 1 } });
            ExlColumnIndexes.Resolve(55);
            try
            {
                window.TogglePhrasePanel();
                Assert.IsTrue(window.phrasePanel.activeSelf);
                Transform grid = window.phrasePanel.transform.GetChild(0);
                Assert.AreEqual(2, grid.childCount);
                GameObject second = grid.GetChild(1).GameObjectGetter();
                Assert.AreEqual("good game", second.SearchComponentInChildren<UITextWidget>().GetText());
                Assert.AreEqual(window.GameObjectGetter(), second.GetComponent<UIButtonMessage>().targets[0]);
                window.TogglePhrasePanel();
                Assert.IsFalse(window.phrasePanel.activeSelf);
            }
            finally
            {
                Singleton<ExlTableSet>.instance.configTable055 = null;
            }
        }
    }
}
