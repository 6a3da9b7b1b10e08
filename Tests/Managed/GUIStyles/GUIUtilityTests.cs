// The GUI utility outside and around GUI passes: the pass check, the exits the engine accepts,
// state objects by control id and the layout caches the engine drops.
using System;
using System.Collections;
using System.Reflection;
using NUnit.Framework;
using TarnuEngine;

namespace GUIStylesTests
{
    [TestFixture]
    public class GUIUtilityTests
    {
        static object CallStatic(Type type, string method, params object[] arguments)
        {
            return type.GetMethod(method, BindingFlags.NonPublic | BindingFlags.Static).Invoke(null, arguments);
        }

        static IDictionary Caches(string field)
        {
            return (IDictionary)typeof(GUILayoutUtility).GetField(field, BindingFlags.NonPublic | BindingFlags.Static).GetValue(null);
        }

        [Test]
        public void GUICallsOutsideAGUIPassFail()
        {
            Assert.Throws<ArgumentException>(() => GUIUtility.RequireGUIPass());
            Assert.Throws<ArgumentException>(() => GUI.SkinGetter());
            Assert.Throws<ArgumentException>(() => GUILayoutUtility.RequestRect(GUIContent.none, new GUIStyle(), null));
        }

        [Test]
        public void OnlyTheExitExceptionEndsAPassNormally()
        {
            Exception leave = null;
            try { GUIUtility.LeaveGUI(); }
            catch (LeaveGUIPassException e) { leave = e; }
            Assert.IsNotNull(leave);
            Type utility = typeof(GUIUtility);
            Assert.IsTrue((bool)CallStatic(utility, "EndGUIFromException", leave));
            Assert.IsTrue((bool)CallStatic(utility, "EndGUIFromException", new TargetInvocationException(leave)), "inside another");
            Assert.IsFalse((bool)CallStatic(utility, "EndGUIFromException", new object[] { null }));
            Assert.IsFalse((bool)CallStatic(utility, "EndGUIFromException", new InvalidOperationException()));
        }

        class Scroll { public float y; }
        class Editor { }

        [Test]
        public void StateObjectsAreKeptByIdUntilAnotherTypeIsAskedFor()
        {
            Scroll scroll = (Scroll)GUIUtility.StateObjectFor(typeof(Scroll), 9001);
            scroll.y = 5;
            Assert.AreSame(scroll, GUIUtility.StateObjectFor(typeof(Scroll), 9001));
            Assert.AreSame(scroll, GUIUtility.StateObjectIfAny(typeof(object), 9001));
            Assert.IsNull(GUIUtility.StateObjectIfAny(typeof(Editor), 9001));
            Assert.IsInstanceOf<Editor>(GUIUtility.StateObjectFor(typeof(Editor), 9001));
            Assert.AreNotSame(scroll, GUIUtility.StateObjectFor(typeof(Scroll), 9001), "the first was forgotten");
            Assert.Throws<System.Collections.Generic.KeyNotFoundException>(() => GUIUtility.StateObjectIfAny(typeof(Scroll), 9002));
        }

        [Test]
        public void TheEngineDropsABehavioursCacheAndEveryCacheWithTheStatesOnALevelLoad()
        {
            Type layout = typeof(GUILayoutUtility).Assembly.GetType("TarnuEngine.GUILayoutCaches");
            GUILayoutUtility.SelectCache(41, false);
            GUILayoutUtility.SelectCache(42, false);
            GUILayoutUtility.SelectCache(41, true);
            GUIUtility.StateObjectFor(typeof(Scroll), 9100);
            CallStatic(layout, "Internal_ForgetBehaviourCache", 41);
            Assert.IsFalse(Caches("s_BehaviourCaches").Contains(41));
            Assert.IsTrue(Caches("s_BehaviourCaches").Contains(42));
            Assert.IsTrue(Caches("s_WindowCaches").Contains(41), "a window id of the same number is another cache");

            CallStatic(layout, "Internal_ClearCaches");
            Assert.AreEqual(0, Caches("s_BehaviourCaches").Count);
            Assert.AreEqual(0, Caches("s_WindowCaches").Count);
            Assert.Throws<System.Collections.Generic.KeyNotFoundException>(() => GUIUtility.StateObjectIfAny(typeof(Scroll), 9100));
        }
    }
}
