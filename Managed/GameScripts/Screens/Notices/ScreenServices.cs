// Installs the screens' side of what the network, state and data code asks of the interface: the
// overlays, the item screens, and the stats bar's energy cap from the entered player's title. It
// sits on the persistent "Global" object ahead of the controller, so the views are in place before
// anything asks; screen benches call Install themselves.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Character;
using GameScripts.Screens.Items;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Notices
{
    public class ScreenServices : MonoBehaviour
    {
        void Awake() { Install(); }

        // The notices kept while the last level's interface root was not drawn come up in this one.
        void OnLevelWasLoaded(int level) { KeptNotices.ShowKept(); }

        public static void Install()
        {
            OverlayRequests.Install(new ScreenOverlayViews());
            KeptNotices.Clear();
            ItemScreens.current = new SceneItemScreens();
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.Signal173 -= ApplyPlayerTitle;
            hub.Signal173 += ApplyPlayerTitle;
        }

        // Ahead of the bars' own refresh: the entered player's title sets the energy line's cap.
        static void ApplyPlayerTitle()
        {
            var player = Singleton<GameEventHub>.instance.selfInfo as SocketStruct102;
            if (player != null)
                PlayerStatsBar.SetCapFormat(PlayerFields.TitleId(player));
        }
    }
}
