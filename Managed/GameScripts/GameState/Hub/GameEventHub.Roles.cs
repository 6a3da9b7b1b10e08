// The hub's state of choosing a server and a role and of winning a lost link back: the selected
// server's id, the mode value that marks the battle flow (2), the chain-marked flag of the menu
// panels and the re-login flag of the scene message receiver. The role list is Roles (refH), its
// event Signal185; the suggested name of 10123 arrives as Signal020; the link's state is
// currentScene (-1 while the reconnect panel is up, 3 once signed in again).
namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const int BattleFlowMode = 2;
        public const int SignedInAgainState = 3;

        public int selectedServerId;
        public int currentModeValue;
        public bool chainMarked;
        // The scene the player is in, by name (the scene enter marker names the home scene).
        public string currentSceneName;
        public static bool ReloginPending;
    }
}
