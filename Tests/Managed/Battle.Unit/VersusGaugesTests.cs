using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class VersusGaugesTests
    {
        [Test]
        public void OnlyThePlayerAgainstPlayerTypesScaleAndEachNamedMaximumTakesTenTimes()
        {
            for (int type = 0; type <= 6; type++)
                Assert.AreEqual(type == 2 || type == 3 || type == 5, VersusGauges.Scaled(type), "type " + type);
            // (alternate named, main named, the alternate and main maxima after)
            object[][] cases =
            {
                new object[] { true, true, 400, 1200 },
                new object[] { true, false, 400, 120 },
                new object[] { false, true, 40, 1200 },
            };
            foreach (object[] c in cases)
            {
                var record = new PlayerPojo_kx();
                record.SetAltGaugeMaximum(40);
                record.SetGaugeMaximum(120);
                VersusGauges.Scale(record, (bool)c[0], (bool)c[1]);
                Assert.AreEqual(new[] { c[2], c[3] }, new object[] { record.GetAltGaugeMaximum(), record.GetGaugeMaximum() });
            }
        }
    }
}
