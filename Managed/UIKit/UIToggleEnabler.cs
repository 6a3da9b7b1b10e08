// Follows a toggle by switching another script on or off.
using TarnuEngine;

namespace UIKit
{
    public class UIToggleEnabler : MonoBehaviour
    {
        public MonoBehaviour target;
        public bool inverse;

        void OnToggleChanged(bool isChecked)
        {
            if (enabled && target != null)
                target.enabled = inverse ? !isChecked : isChecked;
        }
    }
}
