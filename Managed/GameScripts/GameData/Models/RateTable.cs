// Five tuning coefficients with fixed defaults, after seven values the scripts set.
namespace GameScripts.GameData
{
    public class RateTable
    {
        public int valueA, valueB, valueC, valueD, valueE, valueF, valueG;
        public float rateA = 0.06f;
        public float rateB = 0.014f;
        public float rateC = 0.008f;
        public float rateD = 0.011f;
        public float rateE = 0.006f;
    }
}
