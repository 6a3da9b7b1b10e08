// The avatar of a tagged scene object: whether it is hidden, and the object holding its name label.
// SyncNameLabel shows the label exactly while the avatar is not hidden.
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class BattleAvatar : MonoBehaviour
    {
        public bool hidden;
        public GameObject nameLabelHolder;

        public UITextWidget NameLabel { get { return nameLabelHolder != null ? nameLabelHolder.GetComponent<UITextWidget>() : null; } }

        public void SyncNameLabel()
        {
            if (nameLabelHolder != null)
                nameLabelHolder.SetActive(!hidden);
        }
    }
}
