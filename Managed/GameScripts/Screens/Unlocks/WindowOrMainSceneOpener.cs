// Opens the training claim popup while the role training holds points to claim (the server's
// 12701), and otherwise goes to the home scene.
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class WindowOrMainSceneOpener : MonoBehaviour
    {
        public GameObject parent;
        public GameObject popupPrefab;

        public void Open()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            if (hub.roleTraining.points < 1)
            {
                hub.EnterScene(GameEventHub.HomeSceneName, GameEventHub.HomeEntryKind);
                return;
            }
            if (parent == null || popupPrefab == null)
            {
                Debug.LogWarningMessage("WindowOrMainSceneOpener " + name + ": no popup parent or prefab");
                return;
            }
            UIKitTools.AddChild(parent, popupPrefab);
        }
    }
}
