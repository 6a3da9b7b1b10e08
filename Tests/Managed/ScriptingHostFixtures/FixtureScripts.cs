// Script-side classes the native tests call into: invocation targets, method lookup shapes and
// exception sources.
using System;

namespace ScriptingFixtures
{
    public class PlayerScript : TarnuEngine.MonoBehaviour {}

    public class LookupBase
    {
        public void Inherited() {}
        public static void Shared() {}
        public void Overloaded() {}
        public static void Overloaded(int value) {}
        public virtual string Describe() { return "base"; }
    }

    public class LookupDerived : LookupBase
    {
        public void Own(int a, int b) {}
        public override string Describe() { return "derived"; }
    }

    public class Fields
    {
        public System.Collections.Generic.List<int> Numbers;
        public System.Collections.Generic.Dictionary<int, int> Table;
        public int Plain;
    }

    public class Argument {}
    public class DerivedArgument : Argument {}

    public class Targets
    {
        public static int Calls;
        public static string LastText;
        public static int LastNumber;
        public static float LastFloat;
        public static bool LastFlag;
        public bool Answer;
        public int ConstructorRuns;

        public Targets() { ConstructorRuns++; }

        public bool ReturnAnswer() { Calls++; return Answer; }
        public bool ThrowInsteadOfTrue() { Calls++; throw new InvalidOperationException("no answer"); }
        public void Nothing() { Calls++; }
        public string Name() { return "targets"; }
        public int Number() { return 41 + 1; }
        public void Throw() { throw new InvalidOperationException("thrown on purpose"); }
        public void TakeOne(int number) { LastNumber = number; Calls++; }
        public void TakeArgument(Argument argument) { Calls++; }
        public static void Record(string text, int number, float value, bool flag)
        {
            LastText = text; LastNumber = number; LastFloat = value; LastFlag = flag; Calls++;
        }
        public static int Add(int a, int b) { return a + b; }
        public static void ThrowStatic() { throw new FormatException("static failure"); }
    }

    public static class Exceptions
    {
        // An exception whose stack text the fixture engine's extraction reports as given.
        public static Exception WithStack(string message, string stack)
        {
            var e = new InvalidOperationException(message);
            e.Data["stack"] = stack;
            return e;
        }
    }

    public class ThrowingConstructor
    {
        public ThrowingConstructor() { throw new NotSupportedException("constructor refused"); }
    }

    // The assembly check's tests find this constant's load (ldc.i4 0x5EEDC0DE) in the method's code.
    public static class CodeMarker
    {
        public static int Value() { return 0x5EEDC0DE; }
    }
}
