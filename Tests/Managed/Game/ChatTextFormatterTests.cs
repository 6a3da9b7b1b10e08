// The chat's text toolkit: emoticon codes found and replaced, codes cut by a line break repaired,
// the colour wrappers' bounds, the channel prefix, and the codes built from an atlas.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.Chat;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ChatTextFormatterTests
    {
        ScreenBench bench;
        ChatTextFormatter formatter;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            formatter = new ChatTextFormatter();
            formatter.ClearCodes();
            formatter.AddCode("/e001", "smile");
            formatter.AddCode("/e015", "wink");
        }

        [TearDown] public void Close() { bench.Dispose(); }

        // The filler is five blanks.
        [TestCase("ab/e001", "ab     ", new[] { 2 }, TestName = "a code at the very end is found")]
        [TestCase("ab/e00", "ab/e00", new int[0], TestName = "a partial code at the end stays text")]
        [TestCase("/x001/e001", "/x001     ", new[] { 5 }, TestName = "an unknown code stays and the scan goes on")]
        [TestCase("[ff0000]x[-]/e015", "x     ", new[] { 1 }, TestName = "markup is stripped first")]
        [TestCase("/e001/e015 !", "           !", new[] { 0, 5 }, TestName = "codes side by side")]
        public void ExtractEmoticons(string text, string shown, int[] positions)
        {
            Assert.AreEqual(ChatTextFormatter.Filler, "     ");
            Assert.AreEqual(shown, formatter.ExtractEmoticons(text));
            Assert.AreEqual(positions, formatter.marks.ConvertAll(mark => mark.position).ToArray());
        }

        [Test]
        public void TheMarksNameTheCodesSprites()
        {
            formatter.ExtractEmoticons("/e015 and /e001");
            Assert.AreEqual(new[] { "wink", "smile" }, formatter.marks.ConvertAll(mark => mark.spriteName).ToArray());
            formatter.ExtractEmoticons("none");
            Assert.IsEmpty(formatter.marks, "the marks are of the last text only");
        }

        [TestCase(new[] { "hello /e0", "01 there" }, new[] { "hello /e001", "   there" }, TestName = "a code cut by the break moves whole and pads the next line")]
        [TestCase(new[] { "a /x0", "01" }, new[] { "a /x0", "01" }, TestName = "a cut that forms no code stays")]
        [TestCase(new[] { "a /e0", "0" }, new[] { "a /e0", "0" }, TestName = "a next line too short stays")]
        [TestCase(new[] { "a /e001", "b" }, new[] { "a /e001", "b" }, TestName = "a whole code at the end stays")]
        [TestCase(new[] { "/e", "015", "x /e00", "1" }, new[] { "/e015", "   ", "x /e001", " " }, TestName = "every break is repaired")]
        public void RepairCutCodes(string[] lines, string[] repaired)
        {
            Assert.AreEqual(repaired, formatter.RepairCutCodes(lines));
        }

        [Test]
        public void TheColourWrappersTakeChannelsZeroToSix()
        {
            foreach (int outside in new[] { -1, 7 })
            {
                Assert.AreEqual("t", formatter.ColourA("t", outside));
                Assert.AreEqual("t", formatter.ColourName("t", outside));
                Assert.AreEqual("t", formatter.ColourC("t", outside));
            }
            Assert.AreEqual("[" + ChatTextFormatter.channelCodesA[1] + "]t[-]", formatter.ColourA("t", 1));
            Assert.AreEqual("[" + ChatTextFormatter.channelCodesC[5] + "]t[-]", formatter.ColourC("t", 5));
            Assert.AreEqual("[" + ChatTextFormatter.nameColourCode + "]t[-]", formatter.ColourName("t", 2), "names take the name colour");
            Assert.AreNotEqual(ChatTextFormatter.channelCodesA[5], ChatTextFormatter.channelCodesC[5]);
        }

        [Test]
        public void TheChannelPrefixIsTextSixPlusTheChannelBeforeTheTextWithoutDelimiters()
        {
            Assert.AreEqual(FixtureTexts.Format(7) + "a b", formatter.ChannelPrefix(1, "[a] b"));
            Assert.AreEqual(FixtureTexts.Format(9), formatter.ChannelPrefix(3, ""));
        }

        [Test]
        public void EveryCodeOfAnAtlasIsFiveLongAndNamesItsSprite()
        {
            var atlas = bench.Child("atlas").AddComponentOfType<UISpriteAtlas>();
            var sprites = new List<SpriteEntry>();
            for (int i = 0; i < 120; i++)
                sprites.Add(new SpriteEntry { name = "s" + i });
            atlas.SetSpriteList(sprites);
            formatter.Init(atlas);
            Assert.AreEqual(120, ChatTextFormatter.codes.Count);
            Assert.AreEqual(new[] { "/e000", "/e009", "/e010", "/e099", "/e100", "/e119" },
                            new[] { 0, 9, 10, 99, 100, 119 }.Select(i => ChatTextFormatter.codes[i]).ToArray());
            Assert.AreEqual("s100", ChatTextFormatter.codeToSprite["/e100"]);
            Assert.IsFalse(formatter.HasCode("/e001x"));
            formatter.Init(atlas);
            Assert.AreEqual(120, ChatTextFormatter.codes.Count, "a second run rebuilds the tables");
        }
    }
}
