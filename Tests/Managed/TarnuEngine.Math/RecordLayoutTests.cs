using System.Runtime.InteropServices;
using NUnit.Framework;
using TarnuEngine;

namespace TarnuEngineMathTests
{
    // Value types copied as one block between managed and engine memory keep the engine's record sizes.
    [TestFixture]
    public class RecordLayoutTests
    {
        [TestCase(typeof(Particle), 60, TestName = "Particle")]
        [TestCase(typeof(Resolution), 12, TestName = "Resolution")]
        [TestCase(typeof(GradientColorKey), 20, TestName = "GradientColorKey")]
        [TestCase(typeof(GradientAlphaKey), 8, TestName = "GradientAlphaKey")]
        public void TheRecordHasTheEngineSize(System.Type type, int size)
        {
            Assert.AreEqual(size, Marshal.SizeOf(type));
        }

        [Test]
        public void AParticleKeepsItsFieldsInTheEngineOrder()
        {
            Assert.AreEqual(24, (int)Marshal.OffsetOf(typeof(Particle), "m_Size"));
            Assert.AreEqual(36, (int)Marshal.OffsetOf(typeof(Particle), "m_Energy"));
            Assert.AreEqual(44, (int)Marshal.OffsetOf(typeof(Particle), "m_Color"));
        }
    }
}
