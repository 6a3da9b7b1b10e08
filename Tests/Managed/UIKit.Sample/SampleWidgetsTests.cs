// The sample widgets prefab drawn offscreen: the window frame sliced at two sizes keeps its 8-pixel
// corners exactly, the stripe repeats along the bar with the last copy cut, and the cooldown icon
// a quarter full covers only its top-right quadrant.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace UIKitSampleTests
{
    [TestFixture]
    public class SampleWidgetsTests
    {
        static readonly byte[] Red = { 255, 0, 0, 255 }, Green = { 0, 255, 0, 255 }, Blue = { 0, 0, 255, 255 }, Yellow = { 255, 255, 0, 255 };
        static readonly byte[] Grey = { 128, 128, 128, 255 }, Dark = { 64, 64, 64, 255 }, Black = { 0, 0, 0, 255 };
        static readonly byte[] White = { 255, 255, 255, 255 }, Magenta = { 255, 0, 255, 255 }, Cyan = { 0, 255, 255, 255 };

        GameObject panelObject;
        UIDrawPanel panel;

        // Expected pixels of widgets anchored at their top-left corners, by column and row from there.
        class Expectations
        {
            public readonly List<int> xs = new List<int>(), ys = new List<int>();
            public readonly List<byte[]> colours = new List<byte[]>();
            public readonly List<string> labels = new List<string>();

            public void Add(string widget, int left, int top, int column, int row, byte[] colour)
            {
                xs.Add(left + column);
                ys.Add(top - row - 1);
                colours.Add(colour);
                labels.Add(widget + " column " + column + " row " + row);
            }

            public void Check()
            {
                byte[][] read = SamplePixels.DrawAndRead(xs.ToArray(), ys.ToArray());
                for (int i = 0; i < read.Length; ++i)
                    CollectionAssert.AreEqual(colours[i], read[i], labels[i]);
            }
        }

        [SetUp]
        public void LoadPanel()
        {
            Object prefab = Resources.Load("ui/sample widgets", typeof(GameObject));
            Assert.IsNotNull(prefab, "the sample widgets are a resource");
            panelObject = (GameObject)Object.Clone(prefab);
            panelObject.BroadcastMessage("Start");
            panel = panelObject.GetComponent<UIDrawPanel>();
            panel.FrameUpdate();
        }

        [TearDown]
        public void DropPanel()
        {
            foreach (UIDrawBatch batch in panel.GetDrawCalls().ToArray())
                Object.DestroyImmediate(batch.GameObjectGetter(), false);
            Object.DestroyImmediate(panelObject, false);
        }

        [Test]
        public void TheSlicedWindowKeepsItsCornersAtBothSizes()
        {
            var expected = new Expectations();
            var windows = new[] { new { name = "small", left = -120, w = 48, h = 40 }, new { name = "large", left = -60, w = 96, h = 64 } };
            foreach (var window in windows)
            {
                int w = window.w, h = window.h;
                var cells = new[]
                {
                    new { column = 0, row = 0, colour = Red }, new { column = 7, row = 7, colour = Red },
                    new { column = 8, row = 0, colour = Grey }, new { column = 0, row = 8, colour = Grey }, new { column = 8, row = 8, colour = Dark },
                    new { column = w - 1, row = 0, colour = Green }, new { column = w - 8, row = 7, colour = Green }, new { column = w - 9, row = 0, colour = Grey },
                    new { column = 0, row = h - 1, colour = Blue }, new { column = 7, row = h - 8, colour = Blue }, new { column = 0, row = h - 9, colour = Grey },
                    new { column = w - 1, row = h - 1, colour = Yellow }, new { column = w - 8, row = h - 8, colour = Yellow },
                    new { column = w - 9, row = h - 1, colour = Grey }, new { column = w - 1, row = h - 9, colour = Grey },
                    new { column = w / 2, row = h / 2, colour = Dark }, new { column = w, row = 0, colour = Black }, new { column = 0, row = h, colour = Black },
                };
                foreach (var cell in cells)
                    expected.Add(window.name + " window", window.left, 120, cell.column, cell.row, cell.colour);
            }
            expected.Check();
        }

        [Test]
        public void TheBarRepeatsTheStripeAndTheCooldownCoversOneQuadrant()
        {
            var expected = new Expectations();
            var bar = new[] { White, White, Magenta, Magenta, White, Magenta, White, White, Black };
            var barColumns = new[] { 0, 7, 8, 15, 16, 31, 32, 39, 40 };
            for (int i = 0; i < bar.Length; ++i)
                expected.Add("bar", -120, 40, barColumns[i], 8, bar[i]);
            // Quarter full, clockwise from the top: the top-right quadrant only.
            expected.Add("cooldown", -60, 40, 24, 8, Cyan);
            expected.Add("cooldown", -60, 40, 17, 1, Cyan);
            expected.Add("cooldown", -60, 40, 30, 15, Cyan);
            expected.Add("cooldown", -60, 40, 14, 1, Black);
            expected.Add("cooldown", -60, 40, 30, 17, Black);
            expected.Add("cooldown", -60, 40, 24, 24, Black);
            expected.Add("cooldown", -60, 40, 8, 24, Black);
            expected.Add("cooldown", -60, 40, 8, 8, Black);
            expected.Check();
        }
    }
}
