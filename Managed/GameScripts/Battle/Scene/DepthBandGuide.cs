// A horizontal band of the battle map, bandHeight units high: converts a height into a 0..500
// proportion of the band (the actors' sorting order) and into a drawing depth.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class DepthBandGuide : MonoBehaviour
    {
        public bool show;
        public int bandHeight = 700;

        // value x 500 / band height, truncated toward zero and clamped to 0..500; a band without
        // height gives 0.
        public int ProportionToFiveHundred(float value)
        {
            if (bandHeight == 0)
                return 0;
            double proportion = Math.Truncate(value * 500.0 / bandHeight);
            if (double.IsNaN(proportion))
                return 0;
            return (int)Math.Max(0.0, Math.Min(500.0, proportion));
        }

        // (1 - (value - 400) / 300) x 9 + 501, truncated toward zero and clamped to 501..510.
        public int DepthForRow(int value)
        {
            double depth = Math.Truncate((1.0 - (value - 400) / 300.0) * 9.0 + 501.0);
            return (int)Math.Max(501.0, Math.Min(510.0, depth));
        }
    }
}
