// The two-line chat ticker and the name popup's highlight: the newest entries on their lines, the
// sender's span highlighted (never a name inside another word or inside markup) and the label
// restored when the popup closes.
using GameScreenBench;
using GameScripts.Screens.Chat;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class ChatTickerTests
    {
        ChatBench chat;

        [SetUp] public void Open() { chat = new ChatBench(); }

        [TearDown] public void Close() { chat.Dispose(); }

        [Test]
        public void OneEntryShowsOnLineZeroAndTheNewestGoesOnLineOne()
        {
            ChatBench.Add(0, "first notice");
            var ticker = chat.Load(ChatBench.TickerPath).GetComponent<ChatTicker>();
            Assert.IsTrue(ticker.lines[0].systemLabel.GetText().Contains("first notice"));
            Assert.AreEqual("", ticker.lines[1].systemLabel.GetText(), "line 1 stays cleared");
            Assert.IsFalse(ticker.lines[0].multiLine);

            ChatBench.Add(1, "second", 42, "Mira");
            ticker.OnTextMessage(32, "", 1);
            Assert.IsTrue(ticker.lines[0].systemLabel.GetText().Contains("first notice"));
            Assert.IsTrue(ticker.lines[1].nameLabel.GetText().Contains("T32|Mira"));
            ChatBench.Add(4, "not shown", 42, "Mira");
            ticker.OnTextMessage(0, "", 0);
            Assert.AreEqual("", ticker.lines[1].nameLabel.GetText() + ticker.lines[1].systemLabel.GetText(), "kinds above 3 show nothing");
        }

        [TestCase("[7FD4FF]T32|Mira[-]", "Mira", "[7FD4FF]T32|[66CCFF]Mira[-][-]", TestName = "the sender's span")]
        [TestCase("T32|Mira Mira", "Mira", "T32|[66CCFF]Mira[-] Mira", TestName = "only the first, the sender's")]
        [TestCase("T32|Amiram", "Mira", "T32|Amiram", TestName = "a name inside another word is not highlighted")]
        [TestCase("[ABCDEF]x", "ABCDEF", "[ABCDEF]x", TestName = "a name inside markup is not highlighted")]
        [TestCase("T32|Ed, Ed", "Ed", "T32|[66CCFF]Ed[-], Ed", TestName = "a short name")]
        public void TheHighlightCoversTheSendersSpanOnly(string label, string name, string highlighted)
        {
            Assert.AreEqual(highlighted, ChatNamePopup.Highlight(label, name));
        }

        [Test]
        public void ClosingThePopupRestoresTheLabel()
        {
            ChatBench.Add(1, "hi", 42, "Mira");
            ChatWindow window = chat.Window();
            window.ShowChannel(1);
            ChatLine line = window.content.transform.GetChild(0).GetComponent<ChatLine>();
            string before = line.nameLabel.GetText();
            line.OnNameClick(line.nameLabel.GameObjectGetter());
            Assert.AreNotEqual(before, line.nameLabel.GetText());
            StringAssert.Contains("[" + ChatTextFormatter.channelCodesA[4] + "]Mira[-]", line.nameLabel.GetText());
            window.namePopup.SetActive(false);
            Assert.AreEqual(before, line.nameLabel.GetText());
        }
    }
}
