// The tick bar's ten marks along the product of its two scales.
using GameScreenBench;
using GameScripts.Screens.Character;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class TickBarTests
    {
        [TestCase(1f, 1f, 0.1f)]
        [TestCase(2f, 3f, 0.6f)]
        public void TicksSitAtTenthsOfTheBarLength(float a, float b, float step)
        {
            using (var bench = new ScreenBench())
            {
                var bar = bench.Child("ticks").AddComponentOfType<TickBar>();
                bar.scaleA = bench.Child("a");
                bar.scaleB = bench.Child("b");
                bar.scaleA.transform.LocalScaleSetter(new Vector3(a, 1, 1));
                bar.scaleB.transform.LocalScaleSetter(new Vector3(b, 1, 1));
                bar.tick1 = bench.Child("t1"); bar.tick2 = bench.Child("t2"); bar.tick3 = bench.Child("t3");
                bar.tick4 = bench.Child("t4"); bar.tick5 = bench.Child("t5"); bar.tick6 = bench.Child("t6");
                bar.tick7 = bench.Child("t7"); bar.tick8 = bench.Child("t8"); bar.tick9 = bench.Child("t9");
                bar.tick10 = bench.Child("t10");
                bar.Layout();
                GameObject[] ticks = bar.Ticks;
                for (int k = 1; k <= 10; k++)
                {
                    Vector3 at = ScreenBench.LocalPosition(ticks[k - 1]);
                    Assert.AreEqual(step * k, at.x, 1e-4, "tick " + k);
                    Assert.AreEqual(6f, at.y);
                    Assert.AreEqual(0f, at.z);
                }
            }
        }
    }
}
