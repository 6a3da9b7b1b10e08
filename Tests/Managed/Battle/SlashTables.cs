// The sample's slash as the battle tables of a test, put back as they were when disposed: a step
// (attack 21) reaching 10 to 130 ahead and 80 above and below, whose emitter launches one bullet
// 40 ahead flying at 80 a second, whose box is 180 long and 80 high about the striker's feet. A
// skill id of 0 gives the step no blow the tables describe.
using System;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;

namespace BattleTests
{
    sealed class SlashTables : IDisposable
    {
        public const int StepId = 21;
        readonly ExlTable[] before;

        public SlashTables(int skillId)
        {
            BattleTableSet tables = BattleTableSet.Instance;
            before = new[] { tables.attackTable, tables.emitterTable, tables.bulletTable, tables.areaTable };
            tables.attackTable = TableFixtures.Indexed(
                new[] { "id", "name", "chargetime", "kind", "hitheight", "hitlength", "hitoffset", "movingoffset", "skillid" },
                new object[] { StepId, "attack1", 200f, 0, 160f, 120f, 10f, 30f, skillId });
            tables.emitterTable = TableFixtures.Indexed(new[] { "id", "name", "count1", "bulletid1", "offsetx", "offsety", "speed", "startangle" },
                new object[] { 101, "slash", 1, 201, 40f, 0f, 80f, 0f });
            tables.bulletTable = TableFixtures.Indexed(
                new[] { "id", "name", "hitpasses", "endafterpasses", "hitareaid", "lifetime", "launchdelay", "scaninterval", "firstscandelay" },
                new object[] { 201, "slash", 1, 1, 1, 0.3f, 0f, 0.1f, 0f });
            tables.areaTable = TableFixtures.Indexed(new[] { "id", "name", "angle", "radius", "width", "height", "kind" },
                new object[] { 1, "front box", 0f, 0, 180, 80, 1 });
        }

        public void Dispose()
        {
            BattleTableSet tables = BattleTableSet.Instance;
            tables.attackTable = before[0];
            tables.emitterTable = before[1];
            tables.bulletTable = before[2];
            tables.areaTable = before[3];
        }
    }
}
