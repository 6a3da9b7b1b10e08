// The value of a union skill's effect at a level: base + (level - 1) x per-level from level 1 on, 0
// at level 0; percent kinds (every kind but 10-999 and 2000-2999) are shown in hundredths.
namespace GameScripts.Screens.Unions
{
    public static class UnionSkillValues
    {
        public static bool IsPercentKind(int kind)
        {
            return !((kind >= 10 && kind <= 999) || (kind >= 2000 && kind <= 2999));
        }

        public static int Value(int level, int baseValue, int perLevel)
        {
            return level > 0 ? baseValue + (level - 1) * perLevel : 0;
        }

        public static int Shown(int kind, int level, int baseValue, int perLevel)
        {
            int value = Value(level, baseValue, perLevel);
            return IsPercentKind(kind) ? value / 100 : value;
        }
    }
}
