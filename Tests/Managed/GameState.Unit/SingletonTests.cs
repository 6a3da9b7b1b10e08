// The single-instance holder: one object per type argument, made at the first touch.
using System;
using GameScripts;
using NUnit.Framework;

namespace GameStateTests
{
    public class FirstHeld
    {
        public static int made;
        public FirstHeld() { ++made; }
    }

    public class SecondHeld {}

    public class LazyHeld
    {
        public static bool made;
        public LazyHeld() { made = true; }
    }

    public class FailingHeld
    {
        public FailingHeld() { throw new InvalidOperationException("cannot make it"); }
    }

    [TestFixture]
    public class SingletonTests
    {
        [Test]
        public void EachTypeArgumentHoldsOneObjectOfItsOwn()
        {
            FirstHeld first = Singleton<FirstHeld>.Instance;
            Assert.AreSame(first, Singleton<FirstHeld>.Instance);
            Assert.AreSame(first, Singleton<FirstHeld>.instance);
            Assert.AreEqual(1, FirstHeld.made);
            Assert.IsNotNull(Singleton<SecondHeld>.Instance);
            Assert.AreNotSame(first, Singleton<SecondHeld>.Instance);
        }

        [Test]
        public void TheObjectIsMadeAtTheFirstTouchOfItsHolder()
        {
            Assert.IsFalse(LazyHeld.made);
            Assert.IsNotNull(Singleton<LazyHeld>.Instance);
            Assert.IsTrue(LazyHeld.made);
        }

        [Test]
        public void AFailingConstructorReachesTheFirstCaller()
        {
            var failure = Assert.Throws<TypeInitializationException>(() => { var unused = Singleton<FailingHeld>.Instance; });
            Assert.IsInstanceOf<InvalidOperationException>(failure.InnerException.InnerException ?? failure.InnerException);
        }
    }
}
