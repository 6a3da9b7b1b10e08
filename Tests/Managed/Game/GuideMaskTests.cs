// The guide mask over the fixture guide on the guide bench, its steps raised by the real guide
// manager and routed by the main interface relay: the named target's touch area and the pointer,
// the copy of the target made on the first frame and trimmed on the second, the fixed area's two
// placements with their tap messages, the step that waits for the roster, and a talk's tap that is
// forwarded without completing the step.
using System.Collections.Generic;
using System.Reflection;
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.GameData.Guides;
using GameScripts.Screens.Guides;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class GuideMaskTests
    {
        GuideBench guide;

        [SetUp]
        public void Open() { guide = new GuideBench(); }

        [TearDown]
        public void Close() { guide.Dispose(); }

        static GuidePopUpManager Guides { get { return GuideBench.Guides; } }

        static Vector3 Local(Component part) { return part.TransformGetter().LocalPositionGetter(); }

        void Tap() { guide.Mask.GameObjectGetter().SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver); }

        [Test]
        public void ANamedTargetGetsTheMaskSizedByItsScaleAndTheTapGoesOnWithTheNextStep()
        {
            guide.target.AddComponentOfType<BoxCollider>().SizeSetter(new Vector3(50f, 40f, 1f));
            guide.target.transform.LocalScaleSetter(new Vector3(2f, 1f, 1f));
            Guides.ShowGuide(10);
            GuideMask mask = guide.Mask;
            Assert.IsTrue(mask.GameObjectGetter().activeSelf);
            Assert.AreEqual(new Vector3(100f, 40f, 1f), mask.maskCollider.SizeGetter());
            GuidePointer pointer = guide.Pointer;
            Assert.IsTrue(pointer.frame.activeSelf);
            Assert.IsTrue(pointer.bubble1.activeSelf);
            Assert.IsFalse(pointer.bubble2.activeSelf);
            Assert.AreEqual("Tap the target", pointer.text1.GetText());

            ScriptedInput.Frame();
            Vector3 arrow = pointer.arrow.PositionGetter() - guide.target.transform.PositionGetter();
            Assert.AreEqual(new Vector3(4f + 6f, 8f), new Vector3(arrow.x, arrow.y), "the offsets x, x2 and y");

            Tap();
            Assert.AreEqual(new[] { UIMessages.ClickMessage }, GuideBench.Log(guide.target).received.ToArray());
            Assert.IsTrue(pointer.frame.activeSelf, "the step keeps its frame");
            Assert.IsFalse(pointer.bubble1.activeSelf);
            Assert.AreEqual(11, mask.step.id, "the next step is shown");
        }

        [Test]
        public void TheTargetsCopyIsMadeOnTheFirstFrameAndTrimmedOnTheSecond()
        {
            guide.target.AddComponentOfType<BoxCollider>();
            RewardWidgets.TextUnder(guide.target, "shown part");
            UITextWidget later = RewardWidgets.TextUnder(guide.target, "later hidden");
            RewardWidgets.TextUnder(guide.target, "hidden part").GameObjectGetter().SetActive(false);
            Guides.ShowGuide(10);
            GuideMask mask = guide.Mask;
            Assert.IsNull(mask.targetCopy);

            ScriptedInput.Frame();
            Assert.AreEqual(1, mask.copyState);
            Assert.IsFalse(mask.targetCopy.GetComponent<BoxCollider>().enabled, "the copy takes no touch");
            Assert.AreEqual(-560f, Local(mask).z);
            later.GameObjectGetter().SetActive(false);
            Assert.IsTrue(Part(mask.targetCopy, "later hidden").activeSelf, "not trimmed yet");

            ScriptedInput.Frame();
            Assert.AreEqual(2, mask.copyState);
            Assert.IsTrue(Part(mask.targetCopy, "shown part").activeSelf);
            Assert.IsFalse(Part(mask.targetCopy, "later hidden").activeSelf);
            Assert.IsFalse(Part(mask.targetCopy, "hidden part").activeSelf);

            Tap();
            Assert.IsNull(mask.targetCopy);
            Assert.AreEqual(0, mask.TransformGetter().childCount, "the tap takes the copy away");
        }

        static GameObject Part(GameObject holder, string name)
        {
            foreach (Transform child in holder.ComponentsInChildren<Transform>(true))
                if (child.GameObjectGetter().name == name)
                    return child.GameObjectGetter();
            return null;
        }

        [Test]
        public void TheFixedAreaSitsLeftThenRightAndItsTapsSendTheirSidesMessages()
        {
            Guides.ShowGuide(11);
            GuideMask mask = guide.Mask;
            Assert.AreEqual(new Vector3(-240f, 160f, 0f), Local(mask));
            Assert.AreEqual(new Vector3(400f, 300f, 0f), mask.maskCollider.SizeGetter());
            Assert.AreEqual("Left", guide.Pointer.text2.GetText());
            Tap();
            Assert.AreEqual(12, mask.step.id);
            Assert.AreEqual(new Vector3(250f, -160f, 0f), Local(mask));
            Tap();
            CollectionAssert.AreEqual(new[] { GuideMask.LeftTapMessage, GuideMask.RightTapMessage }, guide.StepLayerLog.received);
            Assert.AreEqual(13, mask.step.id);
        }

        [Test]
        public void AnAwaitStepIsCompletedOnlyByTheRostersEventOrByAwaitDone()
        {
            var roster = guide.bench.Child("Roster").AddComponentOfType<PlayerRoster>();
            PlayerRoster.current = roster;
            guide.Mask.Init();
            int ended = 0;
            Guides.GuideSequenceEnded += () => ended++;

            Guides.ShowGuide(13);
            Assert.IsNotNull(guide.Mask.step, "shown");
            Tap();
            Assert.IsFalse(guide.Pointer.frame.activeSelf, "a step without keep-frame hides the frame at its tap");
            Tap();
            Assert.AreEqual(13, guide.Mask.step.id, "taps do not complete it");
            RaiseRosterEvent(roster);
            Assert.AreEqual(1, ended);
            Assert.IsNull(guide.Mask.step);
            Assert.IsFalse(guide.Mask.GameObjectGetter().activeSelf, "the end hides the mask");

            Guides.ShowGuide(13);
            Assert.IsNotNull(guide.Mask.step, "shown again");
            guide.Mask.GameObjectGetter().SendMessage("OnAwaitDone", null, UIMessages.DontRequireReceiver);
            Assert.AreEqual(2, ended);
            guide.Mask.Release();
            Guides.ShowGuide(13);
            Assert.IsNotNull(guide.Mask.step, "shown a third time");
            RaiseRosterEvent(roster);
            Assert.AreEqual(13, guide.Mask.step.id, "released, the mask no longer hears the roster");
        }

        static void RaiseRosterEvent(PlayerRoster roster)
        {
            var raised = (System.Action)typeof(PlayerRoster).GetField("rosterEvent", BindingFlags.Instance | BindingFlags.NonPublic).GetValue(roster);
            if (raised != null)
                raised();
        }

        [Test]
        public void ATalksTapIsForwardedToItsTargetWithoutCompletingTheStep()
        {
            Guides.ShowGuide(14);
            Assert.IsTrue(guide.Talk.GameObjectGetter().activeSelf);
            Assert.AreEqual(14, guide.Mask.step.id, "the talk also shows the mask over its target");
            Tap();
            Assert.AreEqual(new[] { UIMessages.ClickMessage }, GuideBench.Log(guide.target).received.ToArray());
            Assert.AreEqual(14, guide.Mask.step.id);
            Assert.AreEqual(0, guide.Talk.lineIndex);
            Assert.IsTrue(guide.Talk.GameObjectGetter().activeSelf);
        }

        [Test]
        public void AnAreaOfAnObjectIsSeenThroughTheFirstCameraAndPlacedThroughTheSecond()
        {
            using (new BenchScreen())
            {
                Camera camera = BenchScreen.AddPixelCamera(guide.bench.root, "guide camera");
                GuideMask mask = guide.Mask;
                mask.firstCamera = mask.secondCamera = camera;
                guide.target.transform.LocalPositionSetter(new Vector3(10f, 20f, 0f));
                GuidePopUp_kx step = Guides.guides[10];
                mask.ShowOnRect(step, new GuideRect { target = guide.target, x = 30f, y = -5f, width = 40f, height = 60f });
                Assert.AreEqual(new Vector3(40f, 60f, 0f), mask.maskCollider.SizeGetter());
                Vector3 at = Local(mask);
                Assert.AreEqual(10f + 30f + 20f, at.x, 0.01f);
                Assert.AreEqual(20f - 5f - 30f, at.y, 0.01f);
                Assert.AreEqual(0f, at.z);
                Assert.AreSame(mask.maskTransform, guide.Pointer.anchor, "the pointer follows the mask");
            }
        }
    }
}
