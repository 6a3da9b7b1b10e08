// The touch-outside closer on the pixel camera (one unit per pixel, the world origin at screen point
// (128, 128)): its rectangle's edges, closing into the holder or destroying, the blocker, and real
// touches, of which only the one that begins when no finger is down counts.
using GameScreenBench;
using GameScripts.Screens;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class TouchOutsideCloserTests
    {
        ScreenBench bench;
        TouchOutsideCloser closer;
        GameObject popup, holder;

        // The popup's size (20, 10) under a root scaled 2 is 40 x 20 pixels around world (10, 0):
        // screen x from 118 to 158, y from 118 to 138.
        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Camera camera = SurfacePixels.AddPixelCamera(bench.Child("interface camera"));
            GameObject scaled = bench.Child("scaled root");
            scaled.transform.LocalScaleSetter(new Vector3(2f, 2f, 1f));
            var interfaceRoot = bench.root.AddComponentOfType<InterfaceRoot>();
            interfaceRoot.uiCamera = camera;
            interfaceRoot.rootObject = scaled;
            holder = bench.Child(ScreenNames.PopupHolder);
            popup = bench.Child("popup");
            popup.transform.PositionSetter(new Vector3(10f, 0f, 0f));
            GameObject size = UIKitTools.AddChild(popup);
            size.transform.LocalScaleSetter(new Vector3(20f, 10f, 1f));
            closer = popup.AddComponentOfType<TouchOutsideCloser>();
            closer.popup = popup;
            closer.centre = popup.transform;
            closer.sizeObject = size;
            closer.Init(null);
        }

        [TearDown]
        public void Close()
        {
            ScriptedInput.ReleaseAll();
            bench.Dispose();
        }

        [TestCase(118f, 128f, true)]
        [TestCase(117.5f, 128f, false)]
        [TestCase(157.9f, 128f, true)]
        [TestCase(158f, 128f, false)]
        [TestCase(138f, 118f, true)]
        [TestCase(138f, 138f, false)]
        [TestCase(138f, 137.9f, true)]
        public void TheLeftAndBottomEdgesAreInsideTheRightAndTopOutside(float x, float y, bool inside)
        {
            Assert.AreEqual(inside, closer.Contains(x, y));
        }

        [Test]
        public void ClosingHidesThePopupUnderTheHolderOrWithoutOneDestroysIt()
        {
            closer.Close();
            Assert.IsFalse(popup.activeSelf);
            Assert.AreSame(holder.transform, popup.transform.parent);

            TarnuEngine.Object.DestroyImmediateDefault(holder);
            closer.holder = null;
            closer.Close();
            ScriptedInput.Frame();
            Assert.IsTrue(popup == null, "destroyed");
        }

        [Test]
        public void OnlyATouchBeginningOutsideWithNoFingerDownClosesAndNotWhileTheBlockerIsUp()
        {
            var inside = new Vector3(140f, 128f, 0f);
            var outside = new Vector3(30f, 30f, 0f);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, inside);
            ScriptedInput.Frame();
            ScriptedInput.TouchAt(1, ScriptedInput.TouchBegan, outside);
            ScriptedInput.Frame();
            Assert.IsTrue(popup.activeSelf, "a second finger outside");
            ScriptedInput.ReleaseAll();
            ScriptedInput.Frame();

            GameObject blocker = bench.Child(ScreenNames.PopupBlocker);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, outside);
            ScriptedInput.Frame();
            Assert.IsTrue(popup.activeSelf, "blocked");
            ScriptedInput.ReleaseAll();
            ScriptedInput.Frame();
            blocker.SetActiveRecursively(false);

            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, outside);
            ScriptedInput.Frame();
            Assert.IsFalse(popup.activeSelf, "closed by the new touch outside");
            Assert.AreSame(holder.transform, popup.transform.parent);
        }
    }
}
