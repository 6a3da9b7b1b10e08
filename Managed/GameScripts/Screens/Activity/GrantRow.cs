// The view of a grant row or a bonus row: its texts, its claim button and its kind (the bonus kind,
// or the grant id of an id grant).
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Activity
{
    public class GrantRow : MonoBehaviour
    {
        public string key;
        public UITextWidget titleText;
        public UITextWidget descText;
        public UITextWidget rewardText;
        public UIStateButton claimButton;
        public UITextWidget stateText;
        public int kind;
    }
}
