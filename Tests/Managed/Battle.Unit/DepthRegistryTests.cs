using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;

namespace BattleTests
{
    // The draw depths the head bars take: free ones from a start, given back, and all given back
    // by a scene load.
    [TestFixture]
    public class DepthRegistryTests
    {
        [SetUp]
        public void Empty() { DepthRegistry.Reset(); }

        [Test]
        public void DepthsAreTakenFromTheStartUpwardsAndGivenBack()
        {
            Assert.AreEqual(5, DepthRegistry.Acquire(5));
            Assert.AreEqual(6, DepthRegistry.Acquire(5));
            DepthRegistry.Release(5);
            Assert.AreEqual(5, DepthRegistry.Acquire(5));
            Assert.AreEqual(7, DepthRegistry.Acquire(5));
            DepthRegistry.Release(9);
            Assert.AreEqual(8, DepthRegistry.Acquire(8), "a depth never taken is ignored");
            Assert.AreEqual(-3, DepthRegistry.Acquire(-3));
        }

        [Test]
        public void ASceneLoadGivesEveryDepthBack()
        {
            System.Action<string> loaderBefore = GameEventHub.levelLoader;
            string loaded = null;
            GameEventHub.levelLoader = name => loaded = name;
            try
            {
                DepthRegistry.Acquire(40);
                DepthRegistry.Acquire(40);
                GameEventHub.LoadLevel("Town");
                Assert.AreEqual("Town", loaded);
                Assert.IsFalse(DepthRegistry.IsTaken(40));
                Assert.AreEqual(40, DepthRegistry.Acquire(40));
            }
            finally
            {
                GameEventHub.levelLoader = loaderBefore;
            }
        }
    }
}
