// Layout passes of the layout utility: a behaviour's tree solved against the screen, free-standing
// areas solved where they were opened, trees handed back in later events, separate caches.
using System;
using System.Reflection;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    [TestFixture]
    public class GUILayoutPassTests
    {
        Event m_Event;

        [SetUp]
        public void MakeLayoutEvent()
        {
            m_Event = new Event();
            m_Event.type = EventType.Layout;
            Event.CurrentSetter(m_Event);
        }

        [TearDown]
        public void RestoreEvent() { Event.CurrentSetter(null); }

        static GUILayoutBox ActiveTop()
        {
            object active = typeof(GUILayoutUtility).GetField("s_Active", BindingFlags.NonPublic | BindingFlags.Static).GetValue(null);
            return (GUILayoutBox)active.GetType().GetField("top", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(active);
        }

        static GUILayoutParam[] Size(float width, float height)
        {
            return new GUILayoutParam[] { new GUILayoutParam(GUILayoutParam.Kind.ExactWidth, width),
                                          new GUILayoutParam(GUILayoutParam.Kind.ExactHeight, height) };
        }

        // An item of a fixed size in a group of its own.
        static void RecordGroup(float width, float height)
        {
            GUILayoutBox group = GUILayoutUtility.OpenBox(GUIStyle.NoneStyleGetter(), null, typeof(GUILayoutBox));
            GUIStyle fixedSize = new GUIStyle();
            fixedSize.stretchWidth = false;
            group.AddItem(new GUILayoutItem(width, width, height, height, fixedSize));
            GUILayoutUtility.CloseBox("test");
        }

        static GUILayoutBox RecordOneBox(int instanceId, float width)
        {
            GUILayoutUtility.SelectCache(instanceId, false);
            GUILayoutUtility.BeginPass(instanceId);
            GUILayoutBox top = ActiveTop();
            RecordGroup(width, 10);
            GUILayoutUtility.LayoutScreen();
            return top;
        }

        [Test]
        public void ATreeIsAtMostTheScreenAndItsOwnMaximum()
        {
            Assert.AreEqual(256, Screen.width);
            Assert.AreEqual(256f, RecordOneBox(501, 2000).rect.WidthGetter());
            GUILayoutBox small = RecordOneBox(502, 100);
            Assert.AreEqual(new Rect(0, 0, 100, 10), small.rect, "not stretched to the screen");

            // The next event gets the recorded tree back; the other behaviour kept its own.
            m_Event.type = EventType.Repaint;
            GUILayoutUtility.BeginPass(502);
            Assert.AreSame(small, ActiveTop());
            GUILayoutBox box = GUILayoutUtility.OpenBox(GUIStyle.NoneStyleGetter(), null, typeof(GUILayoutBox));
            Assert.AreSame(small.items[0], box);
            GUILayoutUtility.CloseBox("test");
            Assert.Throws<ArgumentException>(() => GUILayoutUtility.OpenBox(GUIStyle.NoneStyleGetter(), null, typeof(GUILayoutBox)),
                                             "the layout event recorded one box");
            GUILayoutUtility.SelectCache(501, false);
            Assert.AreNotSame(small, ActiveTop());
        }

        [Test]
        public void AnAreaIsSolvedWhereItWasOpenedAtItsOwnSize()
        {
            GUILayoutUtility.SelectCache(503, false);
            GUILayoutUtility.BeginPass(503);
            GUILayoutBox area = GUILayoutUtility.OpenFloatingBox(GUIStyle.NoneStyleGetter(), typeof(GUILayoutBox));
            area.rect = new Rect(10, 20, 100, 50);
            area.minW = area.maxW = 100;
            area.minH = area.maxH = 50;
            RecordGroup(400, 300);
            GUILayoutUtility.CloseBox("test");
            GUILayoutUtility.LayoutScreen();
            Assert.AreEqual(new Rect(10, 20, 100, 50), area.rect);
        }

        [Test]
        public void AWindowTreeIsSolvedAtItsGivenSize()
        {
            GUILayoutUtility.BeginWindowPass(504, GUIStyle.NoneStyleGetter(), Size(200, 100));
            GUILayoutBox top = ActiveTop();
            Assert.AreEqual(504, top.windowId);
            RecordGroup(20, 10);
            GUILayoutUtility.LayoutScreen();
            Assert.AreEqual(new Rect(0, 0, 200, 100), top.rect);
        }

        [Test]
        public void BoxesMustBeBoxesAndClosesMustMatchOpens()
        {
            GUILayoutUtility.BeginPass(505);
            Assert.Throws<ArgumentException>(() => GUILayoutUtility.MakeBox(typeof(GUILayoutItem)));
            Assert.IsInstanceOf<GUILayoutScrollBox>(GUILayoutUtility.MakeBox(typeof(GUILayoutScrollBox)));
            Assert.Throws<InvalidOperationException>(() => GUILayoutUtility.CloseBox("test"), "the outermost box goes, then the stack is empty");
        }
    }
}
