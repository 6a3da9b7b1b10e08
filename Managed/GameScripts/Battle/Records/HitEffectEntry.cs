// A status effect to apply: the list-entry id (kind), three values, the chain value and a float
// override; made by bullet bursts, skill casts, the gauge's hits and the server's effect message.
namespace GameScripts.Battle
{
    public class HitEffectEntry
    {
        public int kind;
        public int value1;
        public int value2;
        public int value3;
        public int chainValue;
        public int floatOverride;

        public HitEffectEntry() {}

        public HitEffectEntry(int kind, int value1, int value2, int value3, int chainValue, int floatOverride)
        {
            this.kind = kind;
            this.value1 = value1;
            this.value2 = value2;
            this.value3 = value3;
            this.chainValue = chainValue;
            this.floatOverride = floatOverride;
        }

        // The entry of a status-effect event's slot: its six values in order.
        public static HitEffectEntry FromBuffer(GameScripts.Net.UnSafeBuffer_kx buffer)
        {
            return new HitEffectEntry(buffer.value0, buffer.value1, buffer.value2, buffer.value3, buffer.value4, buffer.value5);
        }

        // The entry as the status-effect event carries it: its six values in order.
        public GameScripts.Net.UnSafeBuffer_kx ToBuffer()
        {
            return new GameScripts.Net.UnSafeBuffer_kx
            {
                value0 = kind, value1 = value1, value2 = value2, value3 = value3, value4 = chainValue, value5 = floatOverride
            };
        }
    }
}
