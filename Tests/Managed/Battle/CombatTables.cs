// The small configuration tables the combat tests use: moves (1 a walk at 200, 2 a wander at 150,
// 3 a charge at 300, 4 a wander whose pause is exactly 700 ms), a three-step combo, the fixture map,
// deaths and timed effects, and attribute records with a gauge maximum.
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;

namespace BattleTests
{
    static class CombatTables
    {
        public static ExlTable Moves()
        {
            return TableFixtures.Indexed(new[] { "id", "name", "movevalue1", "movevalue2", "movevalue3", "movevalue4", "basevalue", "movekind" },
                new object[] { 1, "walk", 0, 0, 0, 0, 200f, 1 },
                new object[] { 2, "wander", 900, 300, 2000, 1000, 150f, 2 },
                new object[] { 3, "charge", 0, 0, 0, 0, 300f, 3 },
                new object[] { 4, "steady", 700, 700, 500, 400, 150f, 2 });
        }

        public static ExlTable Attacks()
        {
            return TableFixtures.Indexed(new[] { "id", "name", "chargetime", "kind", "hitheight", "hitlength", "hitoffset", "movingoffset", "skillid" },
                new object[] { 11, "attack1", 200f, 0, 80f, 120f, 10f, 30f, 0 },
                new object[] { 12, "attack2", 200f, 0, 80f, 140f, 10f, 30f, 0 },
                new object[] { 13, "attack3", 400f, 1, 100f, 160f, 0f, 40f, 7 });
        }

        public static ExlTable Maps() { return TableFixtures.Indexed(new[] { "id", "name" }, new object[] { 1, "fixture" }); }

        public static ExlTable Deaths()
        {
            return TableFixtures.Indexed(new[] { "id", "name", "deathvalue", "pushdistance", "deathtime" }, new object[] { 1, "fall", 1, 120, 600 });
        }

        // Effects by type: the list-entry row's first value is its type, the next three the stacks and
        // parameters, the chain value the amount, the float the duration in seconds.
        public static ExlTable Effects()
        {
            return TableFixtures.Indexed(
                new[] { "id", "name", "entryvalue1", "entryvalue2", "entryvalue3", "entryvalue4", "chainvalue", "entryfloat" },
                new object[] { 50, "attack up", 50, 2, 0, 0, 10, 3f },
                new object[] { 60, "defence up", 60, 3, 0, 0, 5, 2f },
                new object[] { 1070, "skill might", 1070, 100, 125, 0, 1, 0.2f },
                new object[] { 1010, "restore", 1010, 2000, 0, 0, 0, 0f },
                new object[] { 1060, "guard", 1060, 2, -1, 0, 500, 1.5f },
                new object[] { 2030, "keyed", 2030, 1, 0, 9, 5, 2f },
                new object[] { 2050, "extend", 2050, 1, 50, 0, 4, 0f },
                new object[] { 11000, "haste", 11000, 1500, 0, 0, 0, 2f },
                new object[] { 16000, "shield", 16000, 1, 0, 0, 0, 2f },
                new object[] { 16001, "shield two", 16000, 1, 0, 0, 0, 4f });
        }

        public static PlayerPojo_kx Record(int maximum)
        {
            var record = new PlayerPojo_kx { moveId = 1 };
            record.SetGaugeMaximum(maximum);
            return record;
        }
    }
}
