// Outcomes the host must count as failures: one passing test, a failed assertion, a thrown
// exception, a missing expected exception; and one ignored test that counts as neither.
using System;
using NUnit.Framework;

namespace EngineTestHostFailures
{
    [TestFixture]
    public class MixedOutcomes
    {
        [Test] public void Passes() { Assert.IsTrue(true); }
        [Test] public void FailsAnAssertion() { Assert.AreEqual(1, 2); }
        [Test] public void Throws() { throw new FormatException("thrown"); }
        [Test, ExpectedException(typeof(ArgumentException))] public void ThrowsNothing() {}
        [Test, Ignore("not run")] public void Ignored() { throw new Exception("must not run"); }
    }
}
