// The registry of the running battle scene: its current instance, and the release of the scene's
// objects before the scene is left.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry : MonoBehaviour
    {
        public static ActorRegistry current;

        // Set while actors wait for their clean-up pass; releasedPasses counts the passes run.
        public bool releasePending;
        public int releasedPasses;

        public void ReleaseSceneObjects()
        {
            if (!releasePending)
                return;
            releasePending = false;
            releasedPasses++;
        }
    }
}
