// One entry of the feature list panel: the feature's title and info, and the button whose tap the
// panel answers.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unlocks
{
    public class FeatureEntry : MonoBehaviour
    {
        public UITextWidget titleLabel;
        public UITextWidget infoLabel;
        public GameObject entryButton;
        public int featureId;
    }
}
