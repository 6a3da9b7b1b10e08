// Lets an interface element skip the guide: reached by name, it skips the live guide scene.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class GuideSkipTrigger : MonoBehaviour
    {
        public const string SkipMessage = "Skip";

        public void Skip()
        {
            if (GuideSceneController.current != null)
                GuideSceneController.current.Skip();
        }
    }
}
