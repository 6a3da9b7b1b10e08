using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    [TestFixture]
    public class DepthBandGuideTests
    {
        // (value, proportion of a band of 700, depth for the row)
        static readonly int[][] Cases =
        {
            new[] { 350, 250, 510 }, new[] { 700, 500, 501 }, new[] { 1400, 500, 501 }, new[] { -7, 0, 510 },
            new[] { 1, 0, 510 }, new[] { 400, 285, 510 }, new[] { 550, 392, 505 }, new[] { 100, 71, 510 },
        };

        [Test]
        public void ProportionsAndDepthsAreTruncatedAndClamped()
        {
            GameObject holder = new GameObject("band");
            try
            {
                var guide = holder.AddComponentOfType<DepthBandGuide>();
                Assert.AreEqual(700, guide.bandHeight);
                foreach (int[] c in Cases)
                {
                    Assert.AreEqual(c[1], guide.ProportionToFiveHundred(c[0]), "proportion of " + c[0]);
                    Assert.AreEqual(c[2], guide.DepthForRow(c[0]), "depth of " + c[0]);
                }
                guide.bandHeight = 0;
                Assert.AreEqual(0, guide.ProportionToFiveHundred(350f), "a band without height");
            }
            finally
            {
                Object.DestroyImmediateDefault(holder);
            }
        }
    }
}
