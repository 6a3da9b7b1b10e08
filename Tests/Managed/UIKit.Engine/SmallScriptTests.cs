// The debug trace's line list and its one trace object, and the count badge.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace UIKitEngineTests
{
    [TestFixture]
    public class SmallScriptTests
    {
        KitScene scene;

        [SetUp]
        public void MakeScene() { scene = new KitScene(); }

        [TearDown]
        public void DropScene()
        {
            if (DebugTrace.instance != null)
                Object.DestroyImmediate(DebugTrace.instance.GameObjectGetter(), false);
            DebugTrace.instance = null;
            DebugTrace.lines.Clear();
            scene.Dispose();
        }

        [Test]
        public void TheTraceKeepsTheLast21LinesOnOneTraceObject()
        {
            for (int i = 1; i <= 25; ++i)
                DebugTrace.Log("line " + i);
            Assert.AreEqual(21, DebugTrace.lines.Count);
            Assert.AreEqual("line 5", DebugTrace.lines[0]);
            Assert.AreEqual("line 25", DebugTrace.lines[20]);
            Assert.IsNotNull(DebugTrace.instance);
            GameObject traced = GameObject.Find(DebugTrace.TraceObjectName);
            Assert.AreSame(DebugTrace.instance, traced.GetComponent<DebugTrace>());
            Assert.AreEqual(1, Object.FindObjectsOfType(typeof(DebugTrace)).Length, "one trace object for all lines");

            Object.DestroyImmediate(traced, false);
            DebugTrace.Log("after");
            Assert.IsNotNull(DebugTrace.instance, "a destroyed trace object is made again");
            DebugTrace.DrawRect(new Vector3(1.0f, 2.0f, 3.0f), new Vector3(4.0f, 5.0f, 6.0f));
        }

        [TestCase(3, true, "3")]
        [TestCase(0, false, "0")]
        [TestCase(-2, true, "-2")]
        public void TheBadgeShowsItsCountAndHidesAtZero(int count, bool shown, string text)
        {
            GameObject holder = scene.Make("badge", null);
            var badge = holder.AddComponentOfType<CountBadge>();
            badge.background = scene.Make("background", holder.transform);
            badge.label = scene.Make("label", holder.transform).AddComponentOfType<UITextWidget>();
            badge.Count = 7;
            badge.Count = count;
            Assert.AreEqual(count, badge.Count);
            Assert.AreEqual(text, badge.label.GetText(), "the label is written also when hidden");
            Assert.AreEqual(shown, badge.background.activeSelf);
            Assert.AreEqual(shown, badge.label.GameObjectGetter().activeSelf);
        }
    }
}
