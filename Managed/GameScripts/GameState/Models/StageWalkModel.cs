// The stage walk the player is on: a battle started from the walk returns to it.
using UIKit;

namespace GameScripts.GameState
{
    public class StageWalkModel
    {
        public const string WalkSceneName = "StageWalk";
        public const int WalkSceneNumber = 8;

        // A battle of the walk is under way.
        public bool walking;
        public string walkSceneName = WalkSceneName;

        // Back to the walk's scene, unless it has no name.
        public void ReturnToWalk()
        {
            if (!string.IsNullOrEmpty(walkSceneName))
                Singleton<GameEventHub>.instance.EnterScene(walkSceneName, WalkSceneNumber);
        }
    }
}
