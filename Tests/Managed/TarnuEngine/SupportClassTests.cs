// The small support classes: yield instructions, attribute helpers and the reflection calls the
// engine makes by name.
using System;
using System.Reflection;
using NUnit.Framework;
using TarnuEngine;

namespace TarnuEngineTests
{
    [RequiredComponents(typeof(Camera))]
    public class NeedsCamera : MonoBehaviour {}

    [RequiredComponents(typeof(Light))]
    public class NeedsLightToo : NeedsCamera {}

    [EditMode]
    public class EditorTool : MonoBehaviour {}
    public class DerivedEditorTool : EditorTool {}

    public class ReflectionTarget
    {
        public string Last;
        void Take(string value) { Last = value; }
        void Nothing() { Last = "nothing"; }
        static int Twice(int value) { return value * 2; }
    }

    [TestFixture]
    public class SupportClassTests
    {
        static readonly Type Helper = typeof(MonoBehaviour).Assembly.GetType("TarnuEngine.AttributeHelperEngine");
        static readonly Type Setup = typeof(MonoBehaviour).Assembly.GetType("TarnuEngine.SetupCoroutine");

        static object CallStatic(Type type, string method, params object[] arguments)
        {
            return type.GetMethod(method, BindingFlags.Public | BindingFlags.Static).Invoke(null, arguments);
        }

        [Test]
        public void RequiredComponentsOfADirectScriptKeepTheirSlotsAndDerivedOnesCollect()
        {
            var direct = (Type[])CallStatic(Helper, "GetRequiredComponents", typeof(NeedsCamera));
            CollectionAssert.AreEqual(new Type[] { typeof(Camera), null, null }, direct);
            var derived = (Type[])CallStatic(Helper, "GetRequiredComponents", typeof(NeedsLightToo));
            CollectionAssert.AreEqual(new Type[] { typeof(Light), typeof(Camera) }, derived);
            Assert.IsNull(CallStatic(Helper, "GetRequiredComponents", typeof(EditorTool)));
        }

        [Test]
        public void EditModeIsFoundOnTheClassOrABaseBelowMonoBehaviour()
        {
            Assert.IsTrue((bool)CallStatic(Helper, "CheckIsEditorScript", typeof(DerivedEditorTool)));
            Assert.IsFalse((bool)CallStatic(Helper, "CheckIsEditorScript", typeof(NeedsCamera)));
        }

        [Test]
        public void InvokeMemberAndInvokeStaticReachNonPublicMethods()
        {
            var target = new ReflectionTarget();
            CallStatic(Setup, "InvokeMember", target, "Take", "given");
            Assert.AreEqual("given", target.Last);
            CallStatic(Setup, "InvokeMember", target, "Nothing", null);
            Assert.AreEqual("nothing", target.Last);
            Assert.AreEqual(14, CallStatic(Setup, "InvokeStatic", typeof(ReflectionTarget), "Twice", 7));
        }

        [Test]
        public void SmallClasses()
        {
            var wait = new WaitForSeconds(-2.5f);
            var seconds = typeof(WaitForSeconds).GetField("m_Seconds", BindingFlags.NonPublic | BindingFlags.Instance);
            Assert.AreEqual(-2.5f, seconds.GetValue(wait));
            Assert.AreEqual("TypeOfFirstArgument", new TypeRuleAttribute(TypeRuleKind.TypeOfFirstArgument).ToString());
            Assert.AreEqual("custom", new TypeRuleAttribute("custom").ToString());
            Assert.IsNull(new LeaveGUIPassException().InnerException);
            Assert.AreEqual(unchecked((int)0x80004003), new TarnuException("x").GetHResult());
            var stack = new PlainStack();
            stack.Push(1);
            Assert.AreEqual(1, stack.Pop());
        }
    }

    static class ExceptionResult
    {
        public static int GetHResult(this Exception exception)
        {
            return (int)typeof(Exception).GetProperty("HResult", BindingFlags.NonPublic | BindingFlags.Public | BindingFlags.Instance).GetValue(exception, null);
        }
    }
}
