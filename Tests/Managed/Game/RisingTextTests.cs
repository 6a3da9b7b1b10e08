// The rising text on the bench: placed, scaled and coloured as spawned, rising 100 and fading out
// over 2 s before it goes, from where it stands under a placed parent; popups side by side; spawns
// that create nothing.
using GameScreenBench;
using GameScripts.Screens.Effects;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class RisingTextTests
    {
        const string Path = "ui/shared/rising text";

        ScreenBench bench;
        BenchScreen screen;
        GameObject parent;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            screen = new BenchScreen();
            parent = bench.Child("gains");
        }

        [TearDown]
        public void Close()
        {
            screen.Dispose();
            bench.Dispose();
        }

        GameObject Popup(int index) { return parent.transform.GetChild(index).GameObjectGetter(); }

        static Color ColourOf(GameObject popup) { return popup.GetComponent<UITextWidget>().GetColor(); }

        [TestCase(0.5f)]
        [TestCase(1f)]
        public void ItRisesAndFadesOutOverTwoSecondsThenGoes(float alpha)
        {
            RisingTextPopup.Spawn(Path, parent, "+5", new Color(1f, 0f, 0f, alpha), new Vector3(0f, 10f, 0f));
            GameObject popup = Popup(0);
            Vector3 scale = popup.transform.LocalScaleGetter();
            Assert.AreEqual(new[] { 20f, 20f, 1f }, new[] { scale.x, scale.y, scale.z });
            Assert.AreEqual(10f, ScreenBench.LocalPosition(popup).y, "moved by the offset");
            Assert.AreEqual("+5", popup.GetComponent<UITextWidget>().GetText());
            Assert.AreEqual(alpha, ColourOf(popup).a, "the spawn colour, its alpha included");
            BenchScreen.Run(1.0);
            Assert.AreEqual(60f, ScreenBench.LocalPosition(popup).y, 3f, "half way up");
            Assert.AreEqual(alpha / 2f, ColourOf(popup).a, 0.05f);
            var rise = popup.GetComponent<UIPositionTransition>();
            Assert.AreEqual(2f, rise.duration);
            Assert.AreEqual(110f, rise.toValue.y, "its own position plus 100");
            BenchScreen.Run(0.9);
            Assert.IsTrue(popup != null, "still rising");
            Assert.AreEqual(0f, ColourOf(popup).r - 1f);
            BenchScreen.Run(0.2);
            Assert.IsTrue(popup == null, "gone after 2 s");
            Assert.AreEqual(0, parent.transform.childCount);
        }

        [Test]
        public void UnderAPlacedParentItRisesFromWhereItStands()
        {
            parent.transform.LocalPositionSetter(new Vector3(300f, -200f, 0f));
            parent.transform.LocalScaleSetter(new Vector3(0.5f, 0.5f, 1f));
            RisingTextPopup.Spawn(Path, parent, "+5", Color.Red, new Vector3(-20f, 10f, 0f));
            GameObject popup = Popup(0);
            BenchScreen.Run(0.1);
            Vector3 end = popup.GetComponent<UIPositionTransition>().toValue;
            Assert.AreEqual(new[] { -20f, 110f, 0f }, new[] { end.x, end.y, end.z }, "100 above its own place, not the world's");
        }

        [Test]
        public void TwoPopupsOnOneParentRunApart()
        {
            RisingTextPopup.Spawn(Path, parent, "one", Color.Red, Vector3.Zero);
            BenchScreen.Run(1.0);
            RisingTextPopup.Spawn(Path, parent, "two", Color.Blue, new Vector3(0f, -50f, 0f));
            GameObject one = Popup(0), two = Popup(1);
            BenchScreen.Run(1.1);
            Assert.IsTrue(one == null, "the first ended on its own time");
            Assert.IsTrue(two != null);
            Assert.AreEqual("two", two.GetComponent<UITextWidget>().GetText());
            Assert.AreEqual(1f, ColourOf(two).b);
            Assert.AreEqual(0f, ScreenBench.LocalPosition(two).y, 3f, "half way from -50 to 50");
            BenchScreen.Run(1.0);
            Assert.IsTrue(two == null);
        }

        [Test]
        public void AnEmptyParentOrAPathWithoutAGameObjectCreatesNothing()
        {
            GameObject gone = bench.Child("gone");
            Object.DestroyImmediateDefault(gone);
            int before = Object.FindObjectsOfType(typeof(RisingTextPopup)).Length;
            RisingTextPopup.Spawn(Path, gone, "x", Color.Red, Vector3.Zero);
            RisingTextPopup.Spawn(Path, null, "x", Color.Red, Vector3.Zero);
            Assert.AreEqual(0, screen.errors.Count, "an empty parent is no error");
            RisingTextPopup.Spawn("tables/message", parent, "x", Color.Red, Vector3.Zero);
            RisingTextPopup.Spawn("ui/shared/no such prefab", parent, "x", Color.Red, Vector3.Zero);
            Assert.AreEqual(before, Object.FindObjectsOfType(typeof(RisingTextPopup)).Length);
            Assert.AreEqual(0, parent.transform.childCount);
            Assert.AreEqual(2, screen.errors.Count, "one line for each path: " + string.Join(" | ", screen.errors.ToArray()));
            StringAssert.Contains("not a game object", screen.errors[0]);
        }
    }
}
