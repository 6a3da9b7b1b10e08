// One status effect shown in an actor's status list, a row of the list-entry table, made afresh
// per request; a hit-effect entry overrides five of its values.
namespace GameScripts.Battle
{
    public partial class ListEntryConfig : PojoBase
    {
        public int entryValue1;
        public int entryValue2;
        public int entryValue3;
        public int entryValue4;
        public int entryValue5;
        public int entryValue6;
        public int chainValue;
        public int entryValue8;
        public int entryValue9;
        public int entryValue10;
        public int entryValue11;
        public int entryValue12;
        public long entryLong;
        public float entryFloat;

        // Values 1 to 3 and the chain value replace the table's unless they are -1; the float
        // override replaces the table's float only when above 0.
        public void ApplyHitEffect(HitEffectEntry entry)
        {
            if (entry.value1 != -1)
                entryValue2 = entry.value1;
            if (entry.value2 != -1)
                entryValue3 = entry.value2;
            if (entry.value3 != -1)
                entryValue4 = entry.value3;
            if (entry.chainValue != -1)
                chainValue = entry.chainValue;
            if (entry.floatOverride > 0)
                entryFloat = entry.floatOverride;
        }
    }
}
