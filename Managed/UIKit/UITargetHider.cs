// Shows or hides another object with all its children; a click hides it.
using TarnuEngine;

namespace UIKit
{
    public class UITargetHider : MonoBehaviour
    {
        public GameObject target;

        public void SetShown(bool shown)
        {
            if (target != null && target.activeSelf != shown)
                target.SetActiveRecursively(shown);
        }

        void OnClick() { SetShown(false); }
    }
}
