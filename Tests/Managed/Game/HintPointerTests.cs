// The guide's hint window (the sample prefab) on the screen bench: the guide dialog that makes it,
// its texts and icon, the action text split without empty actions, the travel's time by distance
// and speed, a finger that starts the travel, and the actions run one per check after a started
// travel until the window destroys itself, a missing name dropped after its checks; without a target the
// window goes at its first check.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Screens;
using GameScripts.Screens.Dialogs;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class HintPointerTests
    {
        const string PrefabPath = "ui/guides/hint pointer";

        static GuidePointer Window(ScreenBench bench)
        {
            GameObject made = UIKitTools.AddChild(bench.root, ScreenResources.LoadPrefab(PrefabPath));
            return made.GetComponent<GuidePointer>();
        }

        // A target 900 units right of the window, summed over its parents.
        static GameObject FarTarget(ScreenBench bench, string name)
        {
            GameObject holder = bench.Child("far holder");
            holder.transform.LocalPositionSetter(new Vector3(300f, 0f, 0f));
            GameObject target = UIKitTools.AddChild(holder);
            target.name = name;
            target.transform.LocalPositionSetter(new Vector3(600f, 0f, 0f));
            return target;
        }

        [TestCase("Somewhere", 3.6f)]
        [TestCase(GuidePointer.SpecialTargetName, 2f)]
        public void ATravelOfNineHundredTakesItsDistanceOverTheSpeed(string targetName, float seconds)
        {
            using (var bench = new ScreenBench())
            {
                FarTarget(bench, targetName);
                GuidePointer window = Window(bench);
                window.Setup("Title", "Body", "blue", "", 0, targetName);
                window.TravelNow();
                var travel = window.GetComponent<UIPositionTransition>();
                Assert.AreEqual(seconds, travel.duration, 1e-4f);
                Assert.AreEqual(new Vector3(900f, 0f, 0f), travel.toValue);
                Assert.IsFalse(window.ready);
                Assert.AreEqual(ScreenNames.InterfaceRoot, window.target.name, "the travel is summed up to the root");
            }
        }

        [Test]
        public void TheTextsAndIconAreShownAndTwoCommasQueueNoEmptyAction()
        {
            using (var bench = new ScreenBench())
            {
                GuidePointer window = Window(bench);
                window.Setup("Title", "Body", "blue", "first,,second", 0, GuidePointer.NoTargetName);
                Assert.AreEqual("Title", window.titleLabel.GetText());
                Assert.AreEqual("Body", window.bodyLabel.GetText());
                Assert.IsTrue(window.iconImage.GameObjectGetter().activeSelf, "item id 0 shows the icon");
                Assert.AreEqual("blue", window.iconImage.GetSpriteName());
                CollectionAssert.AreEqual(new[] { "first", "second" }, window.actions);
                Assert.AreEqual(GuidePointer.DefaultSpeed, window.speed);
                Assert.IsNull(window.target);

                window.Setup("", "", "blue", ",,", 0, GuidePointer.NoTargetName);
                CollectionAssert.AreEqual(new[] { "first", "second" }, window.actions, "nothing more queued");
            }
        }

        [Test]
        public void AStartedTravelRunsItsActionsOnePerCheckAndTheWindowGoes()
        {
            using (var bench = new ScreenBench())
            {
                GameObject target = FarTarget(bench, "Somewhere");
                GameObject a = bench.Child("ActionA"), b = bench.Child("ActionB");
                GuideMessageLog logA = a.AddComponentOfType<GuideMessageLog>(), logB = b.AddComponentOfType<GuideMessageLog>();
                GuidePointer window = Window(bench);
                window.Setup("", "", "blue", "ActionA,ActionB", 0, "Somewhere");
                ScriptedInput.Frame();
                Assert.IsFalse(window.pointerObject.activeSelf, "the pointer waits for its delay");
                BenchScreen.Run(0.4);
                Assert.IsTrue(window.pointerObject.activeSelf);
                window.TravelNow();
                Assert.IsTrue(window.travelObject.activeSelf);
                Assert.IsFalse(window.restObject.activeSelf);
                BenchScreen.Run(3.8);
                Assert.IsTrue(window.ready);
                Assert.IsNull(window.target);
                Assert.IsFalse(window.travelObject.activeSelf);

                // The checks fall on frame numbers: the first may already have come during the run.
                for (int i = 0; i < 3 * GuidePointer.MinFrameStep && window != null; i++)
                    ScriptedInput.Frame();
                List<int> clicks = logA.frames.Concat(logB.frames).ToList();
                Assert.AreEqual(new[] { 1, 1 }, new[] { logA.frames.Count, logB.frames.Count });
                Assert.IsTrue(clicks.All(f => f % GuidePointer.MinFrameStep == 0));
                Assert.AreEqual(GuidePointer.MinFrameStep, clicks[1] - clicks[0], "one action per check");
                Assert.IsTrue(window == null, "with nothing left the window destroyed itself");
            }
        }

        [Test]
        public void TheGuideDialogIsTheHintWindowUnderItsParentSetUpWithTheGuideTexts()
        {
            using (var bench = new ScreenBench())
            {
                GameObject parent = bench.Child("dialogs");
                FarTarget(bench, "Somewhere");
                GameObject made = GuideDialog.Show("main", "second", "blue", "ActionA,,ActionB", parent, parent, "Somewhere");
                GuidePointer window = made.GetComponent<GuidePointer>();
                Assert.AreSame(parent.transform, made.transform.parent);
                Assert.AreEqual((float)GuideDialog.Depth, ScreenBench.LocalPosition(made).z);
                Assert.AreEqual(new[] { "second", "main", "blue" }, new[] { window.titleLabel.GetText(), window.bodyLabel.GetText(), window.iconImage.GetSpriteName() });
                CollectionAssert.AreEqual(new[] { "ActionA", "ActionB" }, window.actions);
                Assert.AreEqual("Somewhere", window.target.name);
                Assert.AreEqual(GuidePointer.TargetSpeed, window.speed);

                GuidePointer withItem = GuideDialog.ShowWithItem("main", "second", "blue", "", 7, parent, parent, GuidePointer.NoTargetName).GetComponent<GuidePointer>();
                Assert.AreEqual(7, withItem.itemId);
                Assert.IsFalse(withItem.iconImage.GameObjectGetter().activeSelf, "an item hides the icon");
                Assert.IsNull(withItem.target);
            }
        }

        [Test]
        public void AFingerOnTheWindowStartsTheTravelAtOnce()
        {
            using (var bench = new ScreenBench())
            using (var screen = new BenchScreen(480, 320))
            {
                GameObject cameraObject = BenchScreen.AddPixelCamera(bench.dialogRoot, ScreenNames.CameraObject).GameObjectGetter();
                cameraObject.AddComponentOfType<UICamera>();
                cameraObject.transform.LocalPositionSetter(new Vector3(0f, 0f, -500f));
                FarTarget(bench, "Somewhere");
                GuidePointer window = Window(bench);
                window.Setup("", "", "blue", "ActionA", 0, "Somewhere");
                ScriptedInput.Tap(window.GameObjectGetter());
                Assert.IsTrue(window.started, "started by the finger, so its actions will run");
                Assert.IsFalse(window.ready, "travelling");
                ScriptedInput.ReleaseAll();
            }
        }

        [Test]
        public void WithoutATargetTheWindowGoesAtItsFirstCheck()
        {
            using (var bench = new ScreenBench())
            {
                GuidePointer window = Window(bench);
                window.Setup("", "", "blue", "ActionA", 0, "NotThere");
                Assert.AreEqual(GuidePointer.TargetSpeed, window.speed);
                ScriptedInput.Frames(GuidePointer.MinFrameStep + 1);
                Assert.IsTrue(window == null);
            }
        }

        // A name that is not there is checked MaxChecks times, then dropped; the next action runs at
        // the check after.
        [Test]
        public void AMissingActionIsDroppedAfterItsChecksAndTheNextOneRuns()
        {
            using (var bench = new ScreenBench())
            {
                FarTarget(bench, "Somewhere");
                GuideMessageLog log = bench.Child("ActionB").AddComponentOfType<GuideMessageLog>();
                GuidePointer window = Window(bench);
                window.Setup("", "", "blue", "Missing,ActionB", 0, "Somewhere");
                BenchScreen.Run(0.4);
                window.TravelNow();
                BenchScreen.Run(3.8);
                Assert.IsTrue(window.ready);
                Assert.AreEqual("Missing", window.actions.Peek());

                window.failedChecks = 0;
                int frame = 0;
                for (int check = 1; check < GuidePointer.MaxChecks; check++)
                    window.Step(0f, frame += GuidePointer.MinFrameStep);
                window.Step(0f, frame + 1);
                Assert.AreEqual(new[] { "Missing", "ActionB" }, window.actions.ToArray(), "still waiting before the last check");
                window.Step(0f, frame += GuidePointer.MinFrameStep);
                Assert.AreEqual(new[] { "ActionB" }, window.actions.ToArray(), "dropped at the last check");
                Assert.AreEqual(0, log.received.Count);
                window.Step(0f, frame += GuidePointer.MinFrameStep);
                Assert.AreEqual(1, log.received.Count, "the next action runs at the next check");
            }
        }
    }
}
