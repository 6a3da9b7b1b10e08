// The interface input dispatcher over scripted input: the ordered messages that objects under two
// interface cameras receive for touches, the mouse, keys and controller input.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitEngineTests
{
    [TestFixture]
    public class DispatcherTests
    {
        InterfaceStage stage;
        // A wide target on the high camera's layer, one to its right, one under it on the low
        // camera's layer, and one the low camera alone sees.
        GameObject a;
        static readonly Vector3 AtA = InterfaceStage.Screen(-60.0f, 0.0f);
        static readonly Vector3 AtB = InterfaceStage.Screen(60.0f, 0.0f);
        static readonly Vector3 Nowhere = InterfaceStage.Screen(0.0f, -100.0f);

        const int Escape = 27, Tab = 9, Up = 273, Down = 274, ControllerBack = 331;

        [SetUp]
        public void MakeStage()
        {
            stage = new InterfaceStage();
            a = stage.MakeTarget("A", -60.0f, 0.0f, 100.0f, 40.0f, InterfaceStage.HighLayer);
            stage.MakeTarget("B", 60.0f, 0.0f, 100.0f, 40.0f, InterfaceStage.HighLayer);
            stage.MakeTarget("Low", -60.0f, 0.0f, 100.0f, 40.0f, InterfaceStage.LowLayer);
        }

        [TearDown]
        public void DropStage() { stage.Dispose(); }

        static void TouchTap(Vector3 point)
        {
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, point);
            ScriptedInput.Frame();
            ScriptedInput.Release(0, point);
        }

        static void TouchSlide(Vector3 from, Vector2 offset, int steps)
        {
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, from);
            ScriptedInput.Frame();
            Vector3 end = ScriptedInput.Drag(0, from, offset, steps);
            ScriptedInput.Release(0, end);
        }

        static void MouseSlide(Vector3 from, float dx)
        {
            ScriptedInput.MouseTo(from);
            ScriptedInput.MouseButton(0, true);
            ScriptedInput.Frame();
            ScriptedInput.MouseTo(from + new Vector3(dx, 0.0f, 0.0f));
            ScriptedInput.Frame();
            ScriptedInput.MouseButton(0, false);
            ScriptedInput.Frame();
        }

        static readonly string[] PressedClickedA = { "A Press(True)", "A Press(False)", "A Select(True)", "A Click(A)" };

        // Scenario name -> (set-up and input, the expected message log).
        Dictionary<string, KeyValuePair<Action, string[]>> Scenarios()
        {
            var table = new Dictionary<string, KeyValuePair<Action, string[]>>();
            Action<string, Action, string[]> add = (name, run, log) => table.Add(name, new KeyValuePair<Action, string[]>(run, log));

            add("tap clicks", () => ScriptedInput.Tap("A"), PressedClickedA);
            add("slide off and lift elsewhere drops on the object under the finger",
                () => TouchSlide(AtA, new Vector2(120.0f, 0.0f), 4),
                new[] { "A Press(True)", "A Drag((30.0, 0.0))", "A Drag((30.0, 0.0))", "A Drag((30.0, 0.0))", "A Drag((30.0, 0.0))",
                        "A Press(False)", "B Drop(A)" });
            add("a touch that moved 30 px still clicks", () => TouchSlide(AtA, new Vector2(30.0f, 0.0f), 1),
                new[] { "A Press(True)", "A Drag((30.0, 0.0))", "A Press(False)", "A Select(True)", "A Click(A)" });
            add("a touch that moved 31 px does not click", () => TouchSlide(AtA, new Vector2(31.0f, 0.0f), 1),
                new[] { "A Press(True)", "A Drag((31.0, 0.0))", "A Press(False)", "A Select(True)" });
            add("the mouse moved 5 px still clicks", () => { stage.EnableAllInput(); MouseSlide(AtA, 5.0f); },
                new[] { "A Press(True)", "A Drag((5.0, 0.0))", "A Press(False)", "A Select(True)", "A Click(A)", "A Hover(True)" });
            add("the mouse moved 6 px does not click", () => { stage.EnableAllInput(); MouseSlide(AtA, 6.0f); },
                new[] { "A Press(True)", "A Drag((6.0, 0.0))", "A Press(False)", "A Select(True)", "A Hover(True)" });
            add("the higher camera is tried first", () => TouchTap(AtA), PressedClickedA);
            add("a camera whose viewport excludes the point is skipped",
                () => { stage.high.cameraComponent.ViewportRectSetter(new Rect(0.5f, 0.0f, 0.5f, 1.0f)); TouchTap(AtA); },
                new[] { "Low Press(True)", "Low Press(False)", "Low Select(True)", "Low Click(Low)" });
            add("escape deselects", () => { stage.EnableKeys(); TouchTap(AtA); ScriptedInput.Stroke(Escape); },
                new[] { "A Press(True)", "A Press(False)", "A Select(True)", "A Click(A)", "A Select(False)" });
            add("controller button 331 sends escape as a key", () =>
                {
                    stage.EnableKeys();
                    TouchTap(AtA);
                    ScriptedInput.Stroke(ControllerBack);
                }, new[] { "A Press(True)", "A Press(False)", "A Select(True)", "A Click(A)", "A Key(27)" });
            add("tab is a key", () => { stage.EnableKeys(); TouchTap(AtA); ScriptedInput.Stroke(Tab); },
                new[] { "A Press(True)", "A Press(False)", "A Select(True)", "A Click(A)", "A Key(9)" });
            add("up and down in one frame gives up", () =>
                {
                    stage.EnableKeys();
                    TouchTap(AtA);
                    ScriptedInput.Key(Up, true);
                    ScriptedInput.Key(Down, true);
                    ScriptedInput.Frame();
                }, new[] { "A Press(True)", "A Press(False)", "A Select(True)", "A Click(A)", "A Key(273)" });
            add("typed text and delete reach the selection", () =>
                {
                    stage.EnableKeys();
                    TouchTap(AtA);
                    ScriptedInput.Key(127, true);
                    ScriptedInput.Type("hi");
                }, new[] { "A Press(True)", "A Press(False)", "A Select(True)", "A Click(A)", "A Input(hi\b)" });
            add("a press elsewhere deselects at once", () => { TouchTap(AtA); ScriptedInput.Press("B"); },
                new[] { "A Press(True)", "A Press(False)", "A Select(True)", "A Click(A)", "B Press(True)", "A Select(False)" });
            add("touch-only cameras ignore the mouse", () => { ScriptedInput.MouseTo(AtA); ScriptedInput.MouseButton(0, true); ScriptedInput.Frames(3); },
                new string[0]);
            add("a selected and hovered object is highlighted once", () =>
                {
                    stage.EnableAllInput();
                    UICamera.selection = a;
                    ScriptedInput.MouseTo(AtA);
                    ScriptedInput.Frames(4);
                    ScriptedInput.MouseTo(Nowhere);
                    ScriptedInput.Frames(4);
                    MessageRecorder.log.Add("mouse gone");
                    ScriptedInput.Stroke(Escape);
                }, new[] { "A Hover(True)", "A Select(True)", "mouse gone", "A Select(False)", "A Hover(False)" });
            add("time scale 0 casts the mouse every frame", () =>
                {
                    stage.EnableAllInput();
                    Time.timeScale = 0.0f;
                    ScriptedInput.MouseTo(AtB);
                    ScriptedInput.Frame();
                }, new[] { "B Hover(True)" });
            return table;
        }

        [TestCase("tap clicks")]
        [TestCase("slide off and lift elsewhere drops on the object under the finger")]
        [TestCase("a touch that moved 30 px still clicks")]
        [TestCase("a touch that moved 31 px does not click")]
        [TestCase("the mouse moved 5 px still clicks")]
        [TestCase("the mouse moved 6 px does not click")]
        [TestCase("the higher camera is tried first")]
        [TestCase("a camera whose viewport excludes the point is skipped")]
        [TestCase("escape deselects")]
        [TestCase("controller button 331 sends escape as a key")]
        [TestCase("tab is a key")]
        [TestCase("up and down in one frame gives up")]
        [TestCase("typed text and delete reach the selection")]
        [TestCase("a press elsewhere deselects at once")]
        [TestCase("touch-only cameras ignore the mouse")]
        [TestCase("a selected and hovered object is highlighted once")]
        [TestCase("time scale 0 casts the mouse every frame")]
        public void Scenario(string name)
        {
            KeyValuePair<Action, string[]> scenario = Scenarios()[name];
            scenario.Key();
            CollectionAssert.AreEqual(scenario.Value, stage.Log, string.Join("\n", stage.Log.ToArray()));
        }

        [Test]
        public void AHeldAxisRepeatsEveryQuarterSecondWithOneTimerForBothAxes()
        {
            stage.EnableKeys();
            TouchTap(AtA);
            MessageRecorder.log.Clear();
            // Vertical is the inverted joystick axis 1; horizontal (axis 0) is held as well.
            ScriptedInput.JoystickAxis(1, -1.0f);
            ScriptedInput.JoystickAxis(0, 1.0f);
            ScriptedInput.Frames(36);
            ScriptedInput.JoystickAxis(1, 0.0f);
            ScriptedInput.JoystickAxis(0, 0.0f);
            ScriptedInput.Frames(20);
            CollectionAssert.AreEqual(new[] { "A Key(273)", "A Key(273)", "A Key(273)" }, stage.Log, string.Join("\n", stage.Log.ToArray()));
        }

        [Test]
        public void TheTooltipOpensAfterOneSecondOfRestAndMovementHidesIt()
        {
            stage.EnableAllInput();
            ScriptedInput.MouseTo(AtA);
            ScriptedInput.Frames(54);
            CollectionAssert.AreEqual(new[] { "A Hover(True)" }, stage.Log);
            ScriptedInput.Frames(10);
            CollectionAssert.AreEqual(new[] { "A Hover(True)", "A Tooltip(True)" }, stage.Log);
            ScriptedInput.MouseTo(AtA + new Vector3(2.0f, 0.0f, 0.0f));
            ScriptedInput.Frame();
            CollectionAssert.AreEqual(new[] { "A Hover(True)", "A Tooltip(True)", "A Tooltip(False)" }, stage.Log);
        }

        [Test]
        public void ASelectionDestroyedBetweenFramesCountsAsNone()
        {
            stage.EnableKeys();
            TouchTap(AtA);
            TarnuEngine.Object.DestroyImmediate(a, false);
            ScriptedInput.Type("x");
            ScriptedInput.Stroke(Escape);
            ScriptedInput.Stroke(Tab);
            Assert.IsTrue(UICamera.selection == null);
            CollectionAssert.AreEqual(PressedClickedA, stage.Log);
        }

        [Test]
        public void HandlerAndLayerLookupFollowDepthAndState()
        {
            Assert.AreSame(stage.high, UICamera.handler);
            Assert.AreSame(stage.low, UICamera.FindForLayer(InterfaceStage.LowLayer));
            Assert.AreSame(stage.high, UICamera.FindForLayer(InterfaceStage.HighLayer + 32));
            Assert.IsNull(UICamera.FindForLayer(3));
            stage.high.enabled = false;
            Assert.AreSame(stage.low, UICamera.handler);
            Assert.AreSame(stage.high, UICamera.FindForLayer(InterfaceStage.HighLayer), "the lookup ignores the enabled state");
        }

        [Test]
        public void APopupCameraComingAndGoingLeavesTheTextureCacheAlone()
        {
            int releases = 0;
            UICamera.releaseTextureCache = () => ++releases;
            UICamera popup = stage.MakeCamera("popup camera", 5.0f, 10);
            Assert.AreSame(popup, UICamera.handler);
            TarnuEngine.Object.DestroyImmediate(popup.GameObjectGetter(), false);
            Assert.AreEqual(0, releases);
            Assert.AreSame(stage.high, UICamera.handler);
        }
    }
}
