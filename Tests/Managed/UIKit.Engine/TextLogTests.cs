// The scrolling text log on a label of the interface font: texts kept up to the limit with the
// oldest entry reused, the window of lines by direction and scroll position, and scroll input.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class TextLogTests
    {
        KitScene scene;
        UITextWidget label;
        UITextLog log;

        [SetUp]
        public void MakeLog()
        {
            scene = new KitScene();
            UIBitmapFont font = scene.MakeFont();
            UIDrawPanel panel = scene.MakePanel("panel");
            GameObject box = scene.Make("log", panel.TransformGetter());
            label = box.AddComponentOfType<UITextWidget>();
            label.SetFont(font);
            label.GetCachedTransform().LocalScaleSetter(new Vector3(20, 20, 1));
            label.LineWidth = 100;
            log = box.AddComponentOfType<UITextLog>();
            log.WrapWidth = 1000.0f;
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        void AddNumbered(int count)
        {
            for (int i = 1; i <= count; ++i)
                log.AddLine("line " + i);
        }

        [Test]
        public void TheFiftyFirstTextReusesTheOldestEntry()
        {
            Assert.AreSame(label, log.TextWidget, "found on the object at wake");
            Assert.AreEqual(0, label.LineWidth, "the log wraps by itself");
            Assert.AreEqual("", label.GetText());
            AddNumbered(50);
            UITextLog.Entry oldest = log.Entries[0];
            log.AddLine("aaaa aaaa");
            Assert.AreEqual(50, log.Entries.Count);
            Assert.AreSame(oldest, log.Entries[49]);
            Assert.AreEqual("line 2", log.Entries[0].text);
            Assert.AreEqual(50, log.TotalLines);

            log.WrapWidth = 100.0f;
            log.AddLine("a long text wrapped to a hundred pixels a line");
            Assert.Greater(log.Entries[49].lines.Length, 1);
            Assert.AreEqual(49 + log.Entries[49].lines.Length, log.TotalLines);
            Assert.IsTrue(label.GetText().StartsWith("line 3\n"), "no height: every line shows");

            log.Clear();
            Assert.AreEqual(0, log.Entries.Count);
            Assert.AreEqual("", label.GetText());
        }

        [Test]
        public void TheWindowFollowsTheDirectionAndTheClampedScrollPosition()
        {
            log.VisibleHeight = 60.0f;
            AddNumbered(10);
            Assert.AreEqual("line 1\nline 2\nline 3", label.GetText(), "oldest first");

            log.Direction = 1;
            log.Rebuild();
            Assert.AreEqual("line 8\nline 9\nline 10", label.GetText(), "newest at position 0");

            log.Scroll(1.0f);
            Assert.AreEqual("line 8\nline 9\nline 10", label.GetText(), "not armed");
            log.SetDragging(true);
            log.Scroll(0.2f);
            Assert.AreEqual("line 6\nline 7\nline 8", label.GetText(), "two lines back");
            log.Scroll(1.0f);
            Assert.AreEqual("line 1\nline 2\nline 3", label.GetText());
            Assert.AreEqual(7.0f, log.ScrollPosition, "pulled back to the last full window");
            log.Scroll(-5.0f);
            Assert.AreEqual(0.0f, log.ScrollPosition);
            log.ScrollEnabled = false;
            log.Scroll(0.5f);
            Assert.AreEqual(0.0f, log.ScrollPosition);
        }

        [Test]
        public void TextsWithoutAFontAreKeptAndComposeNothing()
        {
            label.SetFont(null);
            log.AddLine("kept");
            Assert.AreEqual(1, log.Entries.Count);
            Assert.AreEqual(0, log.Entries[0].lines.Length);
            Assert.AreEqual(0, log.TotalLines);
            Assert.AreEqual("", label.GetText());
        }
    }
}
