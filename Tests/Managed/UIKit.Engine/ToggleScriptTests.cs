// The four on/off toggle scripts and the notification-triggered sender and transition trigger.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    // Notes the announcements and sent messages it receives, with their argument.
    public class AnnouncementLog : MonoBehaviour
    {
        public static readonly List<string> log = new List<string>();

        void OnSwitchedOn(object argument) { log.Add("on " + (argument is Object ? ((Object)argument).name : argument)); }
        void Poke(GameObject sender) { log.Add(name + " poked by " + sender.name); }
    }

    [TestFixture]
    public class ToggleScriptTests
    {
        KitScene scene;
        UISpriteAtlas atlas;
        GameObject receiver;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            KitClock.Start();
            AnnouncementLog.log.Clear();
            atlas = scene.MakeAtlas("atlas", KitScene.Sprite("off", new Rect(0, 0, 8, 8)), KitScene.Sprite("on", new Rect(8, 0, 16, 8)));
            atlas.SetMaterial(scene.MakeTexturedMaterial(32, 8));
            receiver = scene.Make("receiver", null);
            receiver.AddComponentOfType<AnnouncementLog>();
        }

        [TearDown]
        public void DropScene()
        {
            KitClock.Stop();
            scene.Dispose();
        }

        static void Click(Component target)
        {
            target.GameObjectGetter().SendMessage(UIMessages.ClickMessage, target.GameObjectGetter(), UIMessages.DontRequireReceiver);
        }

        ToggleViewState MakeViewToggle(string name, Transform parent, object argument)
        {
            GameObject holder = scene.Make(name, parent);
            holder.AddComponentOfType<CountingImage>().SetAtlas(atlas);
            var toggle = holder.AddComponentOfType<ToggleViewState>();
            toggle.offSprite = "off";
            toggle.onSprite = "on";
            toggle.receivers = new[] { receiver };
            toggle.messageArgument = argument;
            toggle.target = scene.Make(name + " page", null);
            return toggle;
        }

        [Test]
        public void ExclusiveViewTogglesBehaveAsTabsAndOnlyTheOneSwitchedOnAnnounces()
        {
            Transform row = scene.Make("row", null).transform;
            var tabs = new[] { MakeViewToggle("first", row, "one"), MakeViewToggle("second", row, "two"), MakeViewToggle("third", row, "three") };
            KitClock.Frame(0.02);
            foreach (ToggleViewState tab in tabs)
            {
                Assert.AreEqual("off", tab.image.GetSpriteName());
                Assert.IsFalse(tab.target.activeSelf);
            }
            CollectionAssert.IsEmpty(AnnouncementLog.log, "switching off announces nothing");

            tabs[0].SetChecked(true);
            Click(tabs[1]);
            Click(tabs[1]);
            CollectionAssert.AreEqual(new[] { "on one", "on two" }, AnnouncementLog.log);
            bool[] expected = { false, true, false };
            for (int i = 0; i < 3; ++i)
            {
                Assert.AreEqual(expected[i], tabs[i].isChecked, tabs[i].name);
                Assert.AreEqual(expected[i] ? "on" : "off", tabs[i].image.GetSpriteName(), tabs[i].name);
                Assert.AreEqual(expected[i], tabs[i].target.activeSelf, tabs[i].name);
            }
            // With any of the four sizes at 0 the size is left to the pixel-perfect step.
            Assert.Greater(((CountingImage)tabs[1].image).snaps, 0);
            AssertScale(1.0f, 1.0f, tabs[1]);
            tabs[1].offWidth = tabs[1].offHeight = 4.0f;
            tabs[1].onWidth = tabs[1].onHeight = 6.0f;
            tabs[1].Set(false);
            AssertScale(4.0f, 4.0f, tabs[1]);
        }

        static void AssertScale(float width, float height, ToggleViewState toggle)
        {
            Vector3 scale = toggle.TransformGetter().LocalScaleGetter();
            Assert.AreEqual(width, scale.x, 1e-5f);
            Assert.AreEqual(height, scale.y, 1e-5f);
        }

        [Test]
        public void AViewToggleThatRequiresAnArgumentIgnoresClicksButObeysSet()
        {
            ToggleViewState toggle = MakeViewToggle("lonely", null, null);
            toggle.requireArgument = true;
            KitClock.Frame(0.02);
            Click(toggle);
            Assert.IsFalse(toggle.isChecked);
            Assert.AreEqual("off", toggle.image.GetSpriteName());
            toggle.SwitchOn();
            Assert.IsTrue(toggle.isChecked);
            Assert.AreEqual("on", toggle.image.GetSpriteName());
            Assert.IsTrue(toggle.target.activeSelf);
        }

        [Test]
        public void AMessageToggleAnnouncesItsDefaultArgument()
        {
            GameObject holder = scene.Make("labelled", null);
            holder.AddComponentOfType<QuadWidget>();
            var toggle = holder.AddComponentOfType<UIMessageToggle>();
            toggle.receivers = new[] { receiver };
            KitClock.Frame(0.02);
            Click(toggle);
            CollectionAssert.AreEqual(new[] { "on 0" }, AnnouncementLog.log);
        }

        [Test]
        public void AScaleToggleHidesItsTargetOnlyAfterTheClosingTransition()
        {
            GameObject holder = scene.Make("opener", null);
            Transform target = scene.Make("window", null).transform;
            var toggle = holder.AddComponentOfType<UIScaleToggle>();
            toggle.target = target;
            toggle.onScale = Vector3.One;
            toggle.offScale = new Vector3(0.5f, 0.5f, 0.5f);
            toggle.applyAtStart = false;
            toggle.SwitchOn();
            KitClock.Frames(10, 0.02);
            Assert.AreEqual(1.0f, target.LocalScaleGetter().x, 1e-5f);
            toggle.Set(false);
            KitClock.Frame(0.02);
            Assert.IsTrue(target.GameObjectGetter().activeSelf, "visible while closing");
            KitClock.Frames(10, 0.02);
            Assert.IsFalse(target.GameObjectGetter().activeSelf);
            Assert.AreEqual(0.5f, target.LocalScaleGetter().x, 1e-5f);
        }

        [Test]
        public void AnObjectToggleShowsAndHidesItsWidget()
        {
            GameObject holder = scene.Make("holder", null);
            var toggle = holder.AddComponentOfType<UIObjectToggle>();
            GameObject shown = scene.Make("shown", holder.transform);
            toggle.targetWidget = shown.AddComponentOfType<UIImageWidget>();
            toggle.exclusive = false;
            Click(toggle);
            Assert.IsTrue(shown.activeSelf);
            toggle.Set(false);
            Assert.IsFalse(shown.activeSelf);
        }

        [Test]
        public void TheSenderSendsItsMessageToTheTargetHierarchyOnlyWithAName()
        {
            GameObject button = scene.Make("button", null);
            var sender = button.AddComponentOfType<UINotifySender>();
            GameObject parent = scene.Make("parent", null);
            parent.AddComponentOfType<AnnouncementLog>();
            scene.Make("child", parent.transform).AddComponentOfType<AnnouncementLog>();
            sender.target = parent;
            Click(sender);
            CollectionAssert.IsEmpty(AnnouncementLog.log, "no function name, nothing sent");
            sender.functionName = "Poke";
            sender.trigger = ActionTrigger.OnPressEnd;
            button.SendMessage(UIMessages.PressMessage, true, UIMessages.DontRequireReceiver);
            Click(sender);
            CollectionAssert.IsEmpty(AnnouncementLog.log, "the trigger is the press ending");
            button.SendMessage(UIMessages.PressMessage, false, UIMessages.DontRequireReceiver);
            sender.includeChildren = true;
            sender.Send();
            CollectionAssert.AreEqual(new[] { "parent poked by button", "parent poked by button", "child poked by button" }, AnnouncementLog.log);
        }

        [Test]
        public void TheTransitionTriggerPlaysItsGroupAndActivatesOnlyWhenAsked()
        {
            GameObject button = scene.Make("button", null);
            var trigger = button.AddComponentOfType<UITransitionTrigger>();
            GameObject panel = scene.Make("panel", null);
            var inGroup = UIPositionTransition.Begin(panel, 0.1f, new Vector3(10.0f, 0.0f, 0.0f));
            inGroup.enabled = false;
            trigger.target = panel;
            trigger.playDirection = -1;
            panel.SetActiveRecursively(false);

            Click(trigger);
            Assert.IsFalse(panel.activeSelf, "an inactive target stays so without the enable condition");
            trigger.enableCondition = 1;
            Click(trigger);
            Assert.IsTrue(panel.activeSelf);
            Assert.IsTrue(inGroup.enabled);
            Assert.Less(inGroup.Speed, 0.0f, "direction -1 plays a click in reverse");

            // Another group is left alone; with a disable condition the finished target hides.
            inGroup.enabled = false;
            trigger.group = 1;
            trigger.disableCondition = -1;
            Click(trigger);
            Assert.IsFalse(inGroup.enabled);
            KitClock.Frame(0.02);
            Assert.IsFalse(panel.activeSelf);
        }
    
        [Test]
        public void TheAnimationTriggerPlaysItsClipForwardOnHoverAndBackWhenItEnds()
        {
            GameObject button = scene.Make("button", null);
            var trigger = button.AddComponentOfType<UIAnimationTrigger>();
            trigger.trigger = PlayTrigger.OnHover;
            trigger.clipName = "slide";
            trigger.finishMessage = "OnSlid";
            GameObject slid = scene.Make("slid", button.transform);
            var animation = (Animation)slid.AddComponent("Animation");
            var clip = new AnimationClip();
            clip.SetCurve("", typeof(Transform), "m_LocalPosition.x", AnimationCurve.StraightLine(0.0f, 0.0f, 1.0f, 2.0f));
            animation.AddClip(clip, "slide");

            button.SendMessage(UIMessages.HoverMessage, true, UIMessages.DontRequireReceiver);
            Assert.AreSame(animation, trigger.animationTarget, "found among the children");
            var driver = slid.GetComponent<UIAnimationDriver>();
            Assert.AreEqual(PlayDirection.Forward, driver.LastDirection);
            Assert.AreEqual("OnSlid", driver.finishMessage);
            button.SendMessage(UIMessages.HoverMessage, false, UIMessages.DontRequireReceiver);
            Assert.AreEqual(PlayDirection.Reverse, driver.LastDirection);
            button.SendMessage(UIMessages.PressMessage, true, UIMessages.DontRequireReceiver);
            Assert.AreEqual(PlayDirection.Reverse, driver.LastDirection, "a press is not the trigger");
        }
    }
}
