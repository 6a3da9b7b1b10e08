using NUnit.Framework;
using TarnuEngine;

namespace RenderingApiTests
{
    [TestFixture]
    public class SystemInfoTests
    {
        [Test]
        public void TheGraphicsVersionIsTheDevicesOwnOnEveryCall()
        {
            string version = SystemInfo.graphicsDeviceVersion;
            StringAssert.StartsWith("OpenGL ES", version);
            Assert.AreEqual(version, SystemInfo.graphicsDeviceVersion);
        }
    }
}
