// A feature button that enters the scene it names (through the allowed scenes), on release when
// its flag is set, else on press, with its scene kind.
using TarnuEngine;

namespace GameScripts.Screens.Unlocks
{
    public class FeatureSceneLink : MonoBehaviour
    {
        public string target = "";
        public bool onRelease;
        public int sceneKind;

        public void Set(string scene, bool releaseToGo, int kind)
        {
            target = scene;
            onRelease = releaseToGo;
            sceneKind = kind;
        }

        public void OnPress(bool pressed)
        {
            if (pressed != onRelease)
                ActionTargets.EnterScene(target, sceneKind, "FeatureSceneLink");
        }
    }
}
