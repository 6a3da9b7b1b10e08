// The scene a battle is left for and its number, by the battle type: each versus, room and timed
// type returns to its hall, a ranked duel to the union field, a stage battle of the special entry
// to the event hall, any other stage battle to the scene the hub was told to return to (the home
// scene unless told otherwise), under the home scene's number.
using GameScripts.GameState;

namespace GameScripts.Battle
{
    public struct BattleExit
    {
        public const string DuelSceneName = "DuelHall";
        public const string RankedDuelSceneName = "UnionWarField";
        public const string VersusSceneName = "ArenaHall";
        public const string DefenceSceneName = "DefenceHall";
        public const string TimedStageSceneName = "ChallengeHall";
        public const string RoomSceneName = "RoomHall";
        public const string SpecialEntrySceneName = "EventHall";
        public const string DefaultReturnSceneName = GameEventHub.HomeSceneName;
        public const int DefaultReturnScene = 1, RoomSceneNumber = 5, SpecialEntrySceneNumber = 15;

        public readonly string scene;
        public readonly int number;
        // Whether the exit is a hall that becomes the hub's return scene; the others leave it as it is.
        public readonly bool hall;

        BattleExit(string scene, int number, bool hall)
        {
            this.scene = scene;
            this.number = number;
            this.hall = hall;
        }

        public static BattleExit For(int battleType, bool rankedDuel, bool specialEntry, string returnScene)
        {
            switch (battleType)
            {
                case 2:
                    return rankedDuel ? new BattleExit(RankedDuelSceneName, 12, false) : new BattleExit(DuelSceneName, 2, true);
                case 5:
                    return new BattleExit(VersusSceneName, 11, true);
                case 3:
                    return new BattleExit(DefenceSceneName, 7, true);
                case 4:
                    return new BattleExit(TimedStageSceneName, 8, true);
                case 1:
                    return new BattleExit(RoomSceneName, RoomSceneNumber, true);
                default:
                    if (specialEntry)
                        return new BattleExit(SpecialEntrySceneName, SpecialEntrySceneNumber, false);
                    return new BattleExit(returnScene, DefaultReturnScene, false);
            }
        }
    }
}
