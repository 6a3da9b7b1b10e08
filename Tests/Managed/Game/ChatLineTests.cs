// One chat line from the sample prefab: system lines, named messages with their wrapped body lines
// starting after the printed name, the rows' heights, the emoticon sprites over their codes, single-line mode and the name's touch.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Screens.Chat;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ChatLineTests
    {
        ChatBench chat;
        ChatLine line;

        [SetUp]
        public void Open()
        {
            chat = new ChatBench();
            line = chat.Line();
        }

        [TearDown] public void Close() { chat.Dispose(); }

        List<GameObject> BodyLines()
        {
            var found = new List<GameObject>();
            foreach (Transform child in line.bodyGrid.TransformGetter())
                found.Add(child.GameObjectGetter());
            return found;
        }

        static List<UIImageWidget> Sprites(GameObject bodyLine)
        {
            return new List<UIImageWidget>(bodyLine.ComponentsInChildren<UIImageWidget>(true));
        }

        // A body long enough to wrap into several lines at the sample font.
        static string LongBody(string tail)
        {
            return "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor " + tail;
        }

        [Test]
        public void ASystemLineIs35HighForEachLineOfItsText()
        {
            Assert.AreEqual(35f, line.Setup("", "one", 0, "", -1, -1, ""));
            Assert.AreEqual(70f, line.Setup("", "one\ntwo", 0, "", -1, -1, ""));
            Assert.IsFalse(line.nameLabel.GameObjectGetter().activeSelf);
            Assert.IsFalse(line.bodyGrid.GameObjectGetter().activeSelf);
            Assert.AreEqual(740, line.systemLabel.LineWidth);
            StringAssert.Contains(FixtureTexts.Format(6) + "one", line.systemLabel.GetText());
        }

        [Test]
        public void ANamedMessageWrapsItsBodyIntoTheWidthLeftAfterTheName()
        {
            float height = line.Setup("Mira: ", LongBody("end"), 1, "Mira", 42, 0, "");
            Assert.IsTrue(line.nameLabel.GameObjectGetter().activeSelf);
            float x = line.bodyGrid.TransformGetter().LocalPositionGetter().x;
            Assert.Greater(x, 3f, "the body starts after the printed name");
            string[] expected = ChatTextFormatter.Shared.WrapLines(LongBody("end"), (370f - x) / 24f, line.nameLabel.GetFont());
            Assert.Greater(expected.Length, 1, "the body wraps");
            Assert.AreEqual(35f * expected.Length, height);
            Assert.AreEqual(expected.Length, BodyLines().Count);
            Assert.AreEqual(35f * expected.Length, line.height, "rows without emoticons are 35 high");
            Assert.AreEqual(new Vector3(25, 25, 1), BodyLines()[0].transform.LocalScaleGetter());
        }

        // Measured on the drawn boxes: the name and the body both start at their left edges, so the
        // body begins the name gap after the name's last letter, whatever the two lengths.
        [TestCase("Bren: ", "for the oath")]
        [TestCase("Tomo whispers: ", "psst")]
        [TestCase("Ai: ", "lorem ipsum dolor sit amet")]
        public void TheBodyStartsWhereThePrintedNameEnds(string name, string body)
        {
            line.Setup(name, body, 1, "Mira", 42, 0, "");
            Transform root = line.TransformGetter();
            Bounds printedName = UIKitMath.CalculateRelativeWidgetBounds(root, line.nameLabel.TransformGetter());
            Bounds printedBody = UIKitMath.CalculateRelativeWidgetBounds(root, BodyLines()[0].transform);
            Assert.AreEqual(0f, printedName.MinGetter().x, 0.01f, "the name starts at the line's origin");
            Assert.AreEqual(printedName.MaxGetter().x + ChatLine.NameGap, printedBody.MinGetter().x, 0.01f);
        }

        [Test]
        public void RowsWithEmoticonsAre40HighFirstAnd25Later()
        {
            line.Setup("Mira: ", "hi /e001", 1, "Mira", 42, 0, "");
            Assert.IsTrue(line.hasEmoticonRow);
            Assert.AreEqual(40f, line.height);

            line.Clear();
            line.height = 0;
            float height = line.Setup("Mira: ", LongBody("/e002"), 1, "Mira", 42, 0, "");
            List<GameObject> rows = BodyLines();
            Assert.IsFalse(line.hasEmoticonRow, "the first row has none");
            Assert.AreEqual(1, Sprites(rows[rows.Count - 1]).Count);
            Assert.AreEqual(35f * (rows.Count - 1) + 25f, line.height);
            Assert.AreEqual(35f * rows.Count, height, "the reserved height counts 35 a line");
        }

        [Test]
        public void EmoticonsAreDrawnAtScaleOneAndAHalfOverTheirCodes()
        {
            line.Setup("Mira: ", "a /e001 b /e003", 1, "Mira", 42, 0, "");
            GameObject row = BodyLines()[0];
            List<UIImageWidget> sprites = Sprites(row);
            Assert.AreEqual(new[] { "emo01", "emo03" }, sprites.ConvertAll(sprite => sprite.GetSpriteName()).ToArray());
            Assert.AreEqual(new Vector3(1.5f, 1.5f, 1f), sprites[0].TransformGetter().LocalScaleGetter());
            float first = sprites[0].TransformGetter().LocalPositionGetter().x, second = sprites[1].TransformGetter().LocalPositionGetter().x;
            Assert.AreEqual(line.MeasureTo("a ", 2).x, first, 0.001f);
            Assert.Greater(second, first);
            StringAssert.DoesNotContain("/e001", row.GetComponent<UITextWidget>().GetText(), "the code gives way to the filler");
        }

        [Test]
        public void ASingleLineBuildsOneBodyLineButCountsThemAll()
        {
            line.MultiLine = false;
            float height = line.Setup("Mira: ", LongBody("end"), 1, "Mira", 42, 0, "");
            Assert.AreEqual(1, BodyLines().Count);
            Assert.Greater(height, 35f);
        }

        [Test]
        public void TheRankTagOpensTheBodyAndIsClosed()
        {
            line.Setup("Mira: ", "hi", 1, "Mira", 42, 0, "[FF0000]");
            string shown = BodyLines()[0].GetComponent<UITextWidget>().GetText();
            Assert.AreEqual("[" + ChatTextFormatter.channelCodesC[1] + "][FF0000]hi[-][-]", shown);
        }

        [Test]
        public void TouchingTheNameOpensThePopupExceptOnTheSystemChannel()
        {
            ChatWindow window = chat.Window();
            line.window = window;
            line.Setup("", "notice", 0, "", -1, -1, "");
            line.OnNameClick(line.nameLabel.GameObjectGetter());
            Assert.IsFalse(window.namePopup.activeSelf, "channel 0: nothing");

            line.Setup("Mira: ", "hi", 1, "Mira", 42, 0, "");
            line.OnNameClick(line.nameLabel.GameObjectGetter());
            Assert.IsTrue(window.namePopup.activeSelf);
            var popup = window.namePopup.GetComponent<ChatNamePopup>();
            Assert.AreEqual("Mira", popup.playerName);
            Assert.AreEqual(42L, popup.playerId);
            Assert.AreSame(line.nameLabel, popup.label);
        }
    }
}
