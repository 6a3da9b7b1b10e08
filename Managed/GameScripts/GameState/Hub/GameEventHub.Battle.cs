// What the battle scene reads of the hub at its start: the battle to enter, the local player (null
// before sign-in) and the resume flag, and the preparation of a battle scene started on its own.
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const string StandaloneName = "Tester";
        public const int StandaloneClassValue = 2;

        BattleInfo battleInfoMade;

        public BattleInfo battleInfo { get { return Made(ref battleInfoMade); } set { battleInfoMade = value; } }
        public LocalPlayerInfo localPlayerInfo;
        public bool resumeFlag;

        // The hub started as for a signed-in game, a single-player battle and player 1 (class 2, level 1).
        public void PrepareStandalone()
        {
            Initialise();
            battleInfo.battleType = 0;
            localPlayerInfo = new LocalPlayerInfo(1, 1, StandaloneName, StandaloneClassValue);
        }
    }
}
