// The small interface effect scripts on the bench: the tab colour schemes and selection, the popup's
// four steps, the digit sprites of a number, the count-up label stepping by its interval, and the
// stamp that lands after its delay.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Small;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    // Receives a tab's message.
    public class TabPickLog : MonoBehaviour
    {
        public readonly List<GameObject> picked = new List<GameObject>();
        public void OnTabPicked(GameObject tab) { picked.Add(tab); }
    }

    [TestFixture]
    public class InterfaceEffectTests
    {
        ScreenBench bench;

        [SetUp] public void Open() { bench = new ScreenBench(); }

        [TearDown] public void Close() { bench.Dispose(); }

        TabButton Tab(GameObject row, string name, TabPickLog target)
        {
            GameObject holder = UIKitTools.AddChild(row);
            holder.name = name;
            var tab = holder.AddComponentOfType<TabButton>();
            tab.label = UIKitTools.AddChild(holder).AddComponentOfType<UITextWidget>();
            tab.target = target.GameObjectGetter();
            tab.methodName = "OnTabPicked";
            return tab;
        }

        // The label's widget colour and its two extra colours, against RGB values of 255.
        static void AssertScheme(TabButton tab, params float[] rgb)
        {
            Color[] colours = { tab.label.GetColor(), tab.label.GetTopColor(), tab.label.GetSecondColor() };
            for (int i = 0; i < 3; ++i)
            {
                Assert.AreEqual(rgb[3 * i] / 255f, colours[i].r, 1e-4f, "colour " + i);
                Assert.AreEqual(rgb[3 * i + 1] / 255f, colours[i].g, 1e-4f, "colour " + i);
                Assert.AreEqual(rgb[3 * i + 2] / 255f, colours[i].b, 1e-4f, "colour " + i);
            }
        }

        [Test]
        public void ClickingATabSelectsItTellsTheTargetAndDeselectsTheOthers()
        {
            var target = bench.Child("target").AddComponentOfType<TabPickLog>();
            GameObject row = bench.Child("tabs");
            TabButton first = Tab(row, "first", target), second = Tab(row, "second", target);
            first.Select(true);
            second.OnClick();
            Assert.IsTrue(second.IsSelected());
            Assert.IsFalse(first.IsSelected());
            AssertScheme(second, 255, 255, 255, 247, 175, 18, 255, 200, 0);
            AssertScheme(first, 183, 183, 183, 95, 95, 95, 183, 183, 183);
            second.OnClick();
            Assert.IsTrue(second.IsSelected(), "a selected tab stays selected");
            Assert.AreEqual(new[] { second.GameObjectGetter(), second.GameObjectGetter() }, target.picked.ToArray(), "and still tells the target");
        }

        [Test]
        public void ThePopupsFourStepsMoveItToTheirHeights()
        {
            GameObject holder = bench.Child("popup");
            var popup = holder.AddComponentOfType<TweenPopup>();
            popup.receiver = holder;
            popup.StepIn();
            ScriptedInput.Frames(10);
            Assert.AreEqual(-75f, ScreenBench.LocalPosition(holder).y, 1e-3f);
            popup.closing = true;
            popup.StepOut();
            ScriptedInput.Frames(30);
            Assert.AreEqual(-110f, ScreenBench.LocalPosition(holder).y, 1e-3f);
            Assert.IsFalse(popup.closing);
            popup.StepRise();
            ScriptedInput.Frames(30);
            Assert.AreEqual(-120f, ScreenBench.LocalPosition(holder).y, 1e-3f);
            Assert.IsTrue(popup.opened);
            popup.StepBack();
            ScriptedInput.Frames(10);
            Assert.AreEqual(0f, ScreenBench.LocalPosition(holder).y, 1e-3f);
            Assert.IsTrue(popup.closing && !popup.opened);
            UIPositionTransition tween = holder.GetComponent<UIPositionTransition>();
            Assert.AreEqual(0.05f, tween.duration);
            Assert.AreEqual(EasingMethod.Accelerating, tween.method);
        }

        [Test]
        public void ANumberIsDrawnWithOneDigitSpritePerCharacter()
        {
            var number = bench.Child("number").AddComponentOfType<SpriteNumber>();
            number.grid = bench.Child("grid");
            number.grid.AddComponentOfType<UIGridLayout>();
            number.ShowNumber(305);
            number.ShowNumber(120);
            Transform grid = number.grid.transform;
            ScriptedInput.Frame();
            Assert.AreEqual(3, grid.childCount, "the previous digits go");
            for (int i = 0; i < 3; ++i)
            {
                Transform digit = grid.Find("digit" + i);
                UIImageWidget image = digit.GetComponent<UIImageWidget>();
                Assert.AreEqual("120".Substring(i, 1), image.GetSpriteName());
                Assert.AreEqual(10, image.GetDepth());
                Assert.AreEqual(new Vector3(30f, 31f, 1f), digit.LocalScaleGetter());
            }
        }

        [TestCase(0, "0")]
        [TestCase(7, "7")]
        [TestCase(120, "120")]
        [TestCase(-45, "0")]
        public void TheDigitStringOfANumber(int n, string text)
        {
            var number = bench.Child("number").AddComponentOfType<SpriteNumber>();
            number.digitNames = new[] { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" };
            string expected = "";
            foreach (char c in text)
                expected += number.digitNames[c - '0'];
            Assert.AreEqual(expected, number.DigitString(n));
        }

        CountUpLabel Counter()
        {
            var label = bench.Child("count").AddComponentOfType<CountUpLabel>();
            label.titleLabel = bench.Child("count title").AddComponentOfType<UITextWidget>();
            label.valueLabel = bench.Child("count value").AddComponentOfType<UITextWidget>();
            label.interval = 0.1f;
            return label;
        }

        [Test]
        public void TheCountStepsOncePerIntervalAndCallsBackOnceAtTheTarget()
        {
            CountUpLabel label = Counter();
            int calls = 0;
            label.Begin(25, () => calls++);
            Assert.AreEqual(ExlTableSetText(2027), label.titleLabel.GetText());
            var shown = new List<string>();
            for (int frame = 0; frame < 8; ++frame)
            {
                label.Step(0.07f);
                shown.Add(label.valueLabel.GetText());
            }
            // Frames of 0.07 s over an interval of 0.1 s: a step in the second, third and fifth frame,
            // the last reaching 25; never a step in every frame.
            Assert.AreEqual(new[] { "0", "10", "20", "20", "25", "25", "25", "25" }, shown.ToArray());
            Assert.AreEqual(1, calls);
            Assert.IsFalse(label.running);
        }

        static string ExlTableSetText(int id) { return GameScripts.Tables.ExlTableSet.LookupText(id); }

        [Test]
        public void ANegativeTargetStopsTheCountAtZero()
        {
            CountUpLabel label = Counter();
            bool done = false;
            label.Begin(-30, () => done = true);
            label.Step(0.05f);
            Assert.AreEqual("0", label.valueLabel.GetText());
            Assert.IsTrue(done);
        }

        [Test]
        public void TheStampAppearsAtTwiceItsSizeAndLandsAtItsOwnSize()
        {
            GameObject holder = bench.Child("stamp");
            var stamp = holder.AddComponentOfType<StampEffect>();
            stamp.stampObject = bench.Child("stamp mark");
            stamp.delay = 0.5f;
            ScriptedInput.Frame();
            Assert.IsFalse(stamp.stampObject.active, "armed at start");
            stamp.Step(0.6f);
            Assert.IsFalse(stamp.running);
            Assert.AreEqual(new Vector3(2f, 2f, 2f), holder.transform.LocalScaleGetter());
            ScriptedInput.Frame(0.2);
            ScriptedInput.Frame(0.1);
            Assert.AreEqual(new Vector3(2f, 2f, 2f), holder.transform.LocalScaleGetter(), "the landing waits 0.4 s");
            UIScaleTransition landing = holder.GetComponent<UIScaleTransition>();
            Assert.AreEqual(0.6f, landing.duration);
            Assert.AreEqual(new Vector3(10f, 10f, 10f), landing.fromValue);
            for (int i = 0; i < 12; ++i)
                ScriptedInput.Frame(0.1);
            Assert.AreEqual(new Vector3(1f, 1f, 1f), holder.transform.LocalScaleGetter());
        }
    }
}
