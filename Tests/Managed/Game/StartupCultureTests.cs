// The engine pins the scripts to the invariant culture before any of them runs, whatever the
// device's language, on the main thread and on threads started later.
using System.Globalization;
using System.Threading;
using NUnit.Framework;

namespace GameTests
{
    [TestFixture]
    public class StartupCultureTests
    {
        [Test]
        public void ScriptsRunInTheInvariantCulture()
        {
            Assert.AreEqual(CultureInfo.InvariantCulture, Thread.CurrentThread.CurrentCulture);
            Assert.AreEqual(CultureInfo.InvariantCulture, CultureInfo.DefaultThreadCurrentCulture);
            CultureInfo other = null;
            var thread = new Thread(() => other = Thread.CurrentThread.CurrentCulture);
            thread.Start();
            thread.Join();
            Assert.AreEqual(CultureInfo.InvariantCulture, other);
            Assert.AreEqual("1.5", 1.5f.ToString());
        }
    }
}
