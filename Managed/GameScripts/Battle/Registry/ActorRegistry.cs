// The central script of the battle scene: published as current from Awake to OnDestroy (the
// battle event handlers drop events while it is null), and the release of the scene's objects
// before the scene is left.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry : MonoBehaviour
    {
        public static ActorRegistry current;

        // Set while actors wait for their clean-up pass; releasedPasses counts the passes run.
        public bool releasePending;
        public int releasedPasses;

        void Awake() { current = this; }

        // The engine's time scale goes back to normal. A registry that a newer one replaced leaves
        // current to that one.
        void OnDestroy()
        {
            Time.timeScale = 1f;
            StopAllCoroutines();
            if (current == this)
                current = null;
        }

        public void ReleaseSceneObjects()
        {
            if (!releasePending)
                return;
            releasePending = false;
            releasedPasses++;
        }
    }
}
