// Opens the window of the NPC function chosen on the NPC talk panel: the panel leaves the function
// id in the hub and signals with its tag. A function above the player's level shows the level
// notice instead; a function without a window is logged.
using GameScripts.GameData.Items;
using GameScripts.GameData.Town;
using GameScripts.GameState;
using GameScripts.Screens.Windows;
using TarnuEngine;

namespace GameScripts.Screens.Town
{
    public class NpcFunctionWindows : MonoBehaviour
    {
        public const string NoWindowText = "NPC functions: no window for the function ";

        // The window prefab of function i + 1 (1 shop, 2 workbench, 3 union, 4 mail, 5 the room lobby,
        // 6 the storage, 7 the team hall); empty: none.
        public string[] windows = new string[0];

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { Hub.PanelSignal += OnPanelSignal; }

        void OnDestroy() { Hub.PanelSignal -= OnPanelSignal; }

        public void OnPanelSignal(string tag)
        {
            if (tag == NpcTalkPanel.PanelTag)
                Open(GameEventHub.SelectedDialogOption);
        }

        public void Open(int function)
        {
            int required = TownTables.Instance.RequiredLevel(function);
            if (ItemPlayer.Level < required)
            {
                GameEventHub.RaiseNoticeFallback(SceneNpc.LevelNoticeCode, SceneNpc.LevelNotice(required), SceneNpc.LevelNoticeKind);
                return;
            }
            string window = function >= 1 && function <= windows.Length ? windows[function - 1] : null;
            WindowStack stack = WindowStack.FindOnRoot();
            if (string.IsNullOrEmpty(window) || stack == null)
            {
                Debug.LogWarningMessage(NoWindowText + function);
                return;
            }
            stack.OpenWindow(window);
        }
    }
}
