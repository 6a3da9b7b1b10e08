// The notice and ticker bar from the sample prefab (800 wide): the queue's limit for every code, the
// highlighted and pinned messages' places, empty texts, the scroll and the hiding, on the tenth
// frames only.
using GameScreenBench;
using GameScripts.Screens.Chat;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class NoticeTickerBarTests
    {
        ChatBench chat;
        NoticeTickerBar bar;

        [SetUp]
        public void Open()
        {
            chat = new ChatBench();
            bar = chat.Load(ChatBench.TickerBarPath).GetComponent<NoticeTickerBar>();
            bar.SendMessage("Start", null, 0);
        }

        [TearDown] public void Close() { chat.Dispose(); }

        void Fill(int count)
        {
            for (int i = 0; i < count; i++)
                bar.AddMessage(0, "m" + i, null, null);
        }

        [Test]
        public void TheEdgesComeFromTheBackgroundsWidth()
        {
            Assert.AreEqual(new[] { 800, 400, -400 }, new[] { bar.width, bar.rightEdge, bar.leftEdge });
            Assert.AreEqual(new Vector3(400, 0, 0), bar.lineText1.TransformGetter().LocalPositionGetter());
        }

        [Test]
        public void TheEleventhMessageIsDropped()
        {
            Fill(11);
            Assert.AreEqual(10, bar.queue.Count);
            Assert.AreEqual("m9", bar.queue[9]);
        }

        [Test]
        public void AHighlightedMessageGoesFirstWithinTheLimit()
        {
            Fill(10);
            bar.AddMessage(NoticeTickerBar.HighlightCode, "urgent", null, null);
            Assert.AreEqual(10, bar.queue.Count, "the oldest ordinary message made room");
            Assert.AreEqual(new[] { "urgent", "m1" }, new[] { bar.queue[0], bar.queue[1] });
            Assert.AreEqual(new[] { true, false }, new[] { bar.highlightFlags[0], bar.highlightFlags[1] });
            for (int i = 0; i < 20; i++)
                bar.AddMessage(NoticeTickerBar.HighlightCode, "u" + i, null, null);
            Assert.AreEqual(10, bar.queue.Count, "highlighted messages never grow the queue past the limit");
            Assert.AreEqual(bar.queue.Count, bar.highlightFlags.Count);
        }

        [Test]
        public void APinnedMessageStaysBehindLaterOnes()
        {
            bar.AddMessage(0, "a", null, null);
            bar.AddMessage(NoticeTickerBar.PinnedCode, "pinned", null, null);
            bar.AddMessage(0, "b", null, null);
            bar.AddMessage(0, "c", null, null);
            Assert.AreEqual(new[] { "a", "b", "c", "pinned" }, bar.queue.ToArray());
            Assert.IsTrue(bar.pinnedLast);
        }

        [Test]
        public void AnEmptyTextQueuesNothingButPutsTheNoticeAway()
        {
            bar.ShowNotice(1, "notice", 3);
            Assert.AreEqual(ChatTextFormatter.messageColours[3], bar.noticeText.GetColor());
            bar.AddMessage(0, "", null, null);
            Assert.IsEmpty(bar.queue);
            Assert.IsFalse(bar.noticeText.enabled);
        }

        [Test]
        public void LinesScrollAtTheirSpeedOneGapApartAndTheBarHidesWhenIdle()
        {
            bar.AddMessage(0, "first", null, null);
            bar.AddMessage(0, "second", null, null);
            bar.Step(9, 0.016f);
            Assert.AreEqual(2, bar.queue.Count, "only every tenth frame acts");
            bar.Step(10, 0.016f);
            Assert.IsTrue(bar.visible);
            TickerLine first = bar.lines[0];
            Assert.IsFalse(first.idle);
            Assert.AreEqual("first", first.text.GetText());
            Assert.AreEqual(-400 - first.GetWidth(), first.mover.toValue.x);
            Assert.AreEqual((400f - first.mover.toValue.x) / 200f, first.mover.duration, 1e-4f);
            Assert.AreEqual(new Vector3(0, 0, 20), bar.TransformGetter().LocalPositionGetter());

            bar.Step(20, 0.016f);
            Assert.AreEqual(1, bar.queue.Count, "the second waits while the first is within the gap");
            first.text.TransformGetter().LocalPositionSetter(new Vector3(400 - 200 - first.GetWidth() - 1, 0, 0));
            bar.Step(30, 0.016f);
            Assert.IsEmpty(bar.queue, "once the first is a gap clear of the edge");

            foreach (TickerLine line in bar.lines)
                line.mover.enabled = false;
            bar.Step(40, 0.025f);
            Assert.IsTrue(bar.visible, "0.25 s idle");
            bar.Step(50, 0.025f);
            Assert.IsFalse(bar.visible, "0.5 s idle: hidden");
            Assert.IsFalse(bar.GameObjectGetter().activeSelf);
        }

        [Test]
        public void AHighlightedLineTakesTheHighlightColourAndLiftsTheBar()
        {
            bar.AddMessage(NoticeTickerBar.HighlightCode, "urgent", null, null);
            bar.Step(10, 0.016f);
            Assert.AreEqual(ChatTextFormatter.messageColours[2], bar.lines[0].text.GetColor());
            Assert.AreEqual(new Vector3(0, 0, -20), bar.TransformGetter().LocalPositionGetter());
        }

        [Test]
        public void WithoutTheTickerOnlyNoticesShow()
        {
            NoticeTickerBar plain = chat.Load(ChatBench.TickerBarPath).GetComponent<NoticeTickerBar>();
            plain.tickerEnabled = false;
            plain.SendMessage("Start", null, 0);
            plain.AddMessage(0, "queued", null, null);
            plain.Step(10, 0.016f);
            Assert.IsNull(plain.lines);
            Assert.IsFalse(plain.visible);
            plain.ShowNotice(2, "shown", 1);
            Assert.AreEqual("shown", plain.noticeText.GetText());
        }
    }
}
