// The scene's panel that points the player at a target of the current scene (ids below 1000):
// shows itself with the target it was given.
using TarnuEngine;

namespace GameScripts.Screens.Quests
{
    public class SceneTargetPanel : MonoBehaviour
    {
        public int shownTarget = -1;

        public void ShowTarget(int targetId)
        {
            shownTarget = targetId;
            GameObjectGetter().SetActive(true);
        }
    }
}
