using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class BattleExitTests
    {
        // (battle type, ranked duel, special entry, scene, number, a hall that becomes the return scene)
        static readonly object[][] Cases =
        {
            new object[] { 0, false, false, "Town", BattleExit.DefaultReturnScene, false },
            new object[] { 0, true, true, BattleExit.SpecialEntrySceneName, 15, false },
            new object[] { 6, false, true, BattleExit.SpecialEntrySceneName, 15, false },
            new object[] { 1, false, true, BattleExit.RoomSceneName, 5, true },
            new object[] { 2, false, false, BattleExit.DuelSceneName, 2, true },
            new object[] { 2, true, false, BattleExit.RankedDuelSceneName, 12, false },
            new object[] { 3, true, true, BattleExit.DefenceSceneName, 7, true },
            new object[] { 4, false, true, BattleExit.TimedStageSceneName, 8, true },
            new object[] { 5, true, false, BattleExit.VersusSceneName, 11, true },
        };

        [TestCaseSource("Cases")]
        public void TheBattleTypeChoosesTheScene(int battleType, bool rankedDuel, bool specialEntry, string scene, int number, bool hall)
        {
            BattleExit exit = BattleExit.For(battleType, rankedDuel, specialEntry, "Town");
            Assert.AreEqual(scene, exit.scene);
            Assert.AreEqual(number, exit.number);
            Assert.AreEqual(hall, exit.hall);
        }
    }
}
