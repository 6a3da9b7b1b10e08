// The three hit-effect groups (kind and three values each) that bullet and skill rows share, in
// their tables' interleaved column order, and the entries formed from them by name.
namespace GameScripts.Battle
{
    public class HitEffectRecord : PojoBase
    {
        public int effect2Value3;
        public int effect1Value1;
        public int effect3Value1;
        public int effect3Value3;
        public int effect3Value2;
        public int effect1Value3;
        public int effect1Kind;
        public int effect1Value2;
        public int effect3Kind;
        public int effect2Kind;
        public int effect2Value1;
        public int effect2Value2;

        // Entry 1 to 3, each carrying the chain value; a row never overrides the float.
        public HitEffectEntry[] HitEffects(int chainValue)
        {
            return new[]
            {
                new HitEffectEntry(effect1Kind, effect1Value1, effect1Value2, effect1Value3, chainValue, 0),
                new HitEffectEntry(effect2Kind, effect2Value1, effect2Value2, effect2Value3, chainValue, 0),
                new HitEffectEntry(effect3Kind, effect3Value1, effect3Value2, effect3Value3, chainValue, 0),
            };
        }
    }
}
