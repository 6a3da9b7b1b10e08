// Tests the engine test host runs in-process: they see the engine's root domain and the engine
// assembly it loaded, and use the NUnit features the host supports.
using System;
using System.Linq;
using System.Runtime.InteropServices;
using System.Threading;
using NUnit.Framework;

namespace EngineTestHostFixtures
{
    [TestFixture]
    public class HostedInTheEngine
    {
        int m_SetUps;
        static int s_FixtureSetUps;

        [TestFixtureSetUp]
        public void FixtureSetUp() { s_FixtureSetUps++; }

        [SetUp]
        public void SetUp() { m_SetUps++; }

        [Test]
        public void RunsInTheEngineRootDomainBesideTheEngineAssembly()
        {
            Assert.AreEqual("Tarnu Root Domain", AppDomain.CurrentDomain.FriendlyName);
            Assert.IsTrue(AppDomain.CurrentDomain.GetAssemblies().Any(a => a.GetName().Name == "ScriptingFixtureEngine"));
            Assert.AreEqual(1, s_FixtureSetUps);
            Assert.Greater(m_SetUps, 0);
        }

        [TestCase(1, 2, 3)]
        [TestCase(-4, 4, 0)]
        public void CasesGetTheirArguments(int a, int b, int sum)
        {
            Assert.AreEqual(sum, a + b);
        }

        [Test, ExpectedException(typeof(InvalidOperationException))]
        public void ExpectedExceptionsPass()
        {
            throw new InvalidOperationException("expected");
        }

        [DllImport("__Internal")] static extern int TarnuTestHost_HasGfxDevice();

        // Without --offscreen the engine runs without graphics.
        [Test]
        public void HasNoGraphicsDevice()
        {
            Assert.AreEqual(0, TarnuTestHost_HasGfxDevice());
        }
    }

    [TestFixture]
    public class Shutdown
    {
        // The host must still exit: the runtime is not asked to wait for foreground threads.
        [Test]
        public void LeavesAForegroundThreadRunning()
        {
            var thread = new Thread(() => { while (true) Thread.Sleep(50); });
            thread.IsBackground = false;
            thread.Start();
            Assert.IsTrue(thread.IsAlive);
        }
    }
}
