// One tab of a feature tab header: a tap shows its own mark and has the header (two levels up)
// select it.
using TarnuEngine;

namespace GameScripts.Screens.Menu
{
    public class FeatureTabButton : MonoBehaviour
    {
        public Component mark;
        public int index;

        public void HideMark()
        {
            if (mark != null)
                mark.GameObjectGetter().SetActiveRecursively(false);
        }

        public void OnTap()
        {
            if (mark != null)
                mark.GameObjectGetter().SetActiveRecursively(true);
            Transform parent = TransformGetter().parent;
            Transform header = parent != null ? parent.parent : null;
            var owner = header != null ? header.GameObjectGetter().GetComponent<FeatureTabHeader>() : null;
            if (owner != null)
                owner.SelectTab(index);
            else
                Debug.LogWarningMessage("FeatureTabButton " + name + ": no tab header two levels up");
        }

        public void SetIndex(int value) { index = value; }
    }
}
