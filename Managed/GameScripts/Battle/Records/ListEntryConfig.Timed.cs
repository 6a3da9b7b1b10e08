// The row's values as a timed effect on an actor uses them: its type, its stacks, two parameters,
// the amount per stack, its duration and the server time it was applied at.
namespace GameScripts.Battle
{
    public partial class ListEntryConfig
    {
        public int EffectId { get { return id; } }
        public int EffectType { get { return entryValue1; } }
        public int Stacks { get { return entryValue2; } set { entryValue2 = value; } }
        public int ParamA { get { return entryValue3; } }
        public int ParamB { get { return entryValue4; } }
        public int Amount { get { return chainValue; } set { chainValue = value; } }
        public long StartTimeMs { get { return entryLong; } set { entryLong = value; } }
        public float DurationSeconds { get { return entryFloat; } set { entryFloat = value; } }
    }
}
