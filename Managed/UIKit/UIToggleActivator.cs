// Follows a toggle by showing or hiding another object with its children.
using TarnuEngine;

namespace UIKit
{
    public class UIToggleActivator : MonoBehaviour
    {
        public GameObject target;
        public bool inverse;

        void OnToggleChanged(bool isChecked)
        {
            if (target != null)
                target.SetActiveRecursively(inverse ? !isChecked : isChecked);
        }
    }
}
