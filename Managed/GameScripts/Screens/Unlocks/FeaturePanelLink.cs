// A feature button that opens the panel it names ("name[,argument]", through the allowed panels).
using TarnuEngine;

namespace GameScripts.Screens.Unlocks
{
    public class FeaturePanelLink : MonoBehaviour
    {
        public string target = "";

        public void OnClick() { ActionTargets.OpenPanel(target, "FeaturePanelLink"); }
    }
}
