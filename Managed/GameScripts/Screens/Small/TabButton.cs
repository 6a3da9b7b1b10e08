// A tab button with a selected and a plain colour scheme on its label. Clicking it selects it,
// tells the target by a named message and deselects the other tabs under the same parent.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Small
{
    public class TabButton : MonoBehaviour
    {
        public static readonly Color SelectedColor = new Color(1f, 1f, 1f, 1f);
        public static readonly Color SelectedTopColor = new Color(0.9686275f, 0.6862745f, 0.07058824f, 1f);
        public static readonly Color SelectedSecondColor = new Color(1f, 0.7843137f, 0f, 1f);
        public static readonly Color PlainColor = new Color(0.7176471f, 0.7176471f, 0.7176471f, 1f);
        public static readonly Color PlainTopColor = new Color(0.372549f, 0.372549f, 0.372549f, 1f);
        public static readonly Color PlainSecondColor = new Color(0.7176471f, 0.7176471f, 0.7176471f, 1f);

        public UITextWidget label;
        public Component hideTarget;
        public string methodName;
        public GameObject target;
        public bool selected;

        // Named handlers that the tab's prefab sends.
        public void HideTarget()
        {
            if (hideTarget != null)
                hideTarget.GameObjectGetter().SetActive(false);
        }
        public void OnTabShown() {}
        public void OnTabLeft() {}

        public void Select(bool on)
        {
            selected = on;
            if (label == null)
                return;
            label.SetColor(on ? SelectedColor : PlainColor);
            label.SetTopColor(on ? SelectedTopColor : PlainTopColor);
            label.SetSecondColor(on ? SelectedSecondColor : PlainSecondColor);
        }

        public void OnClick()
        {
            if (!selected)
                Select(true);
            if (target != null && !string.IsNullOrEmpty(methodName) && selected)
                target.SendMessage(methodName, GameObjectGetter(), UIMessages.DontRequireReceiver);
            if (!selected)
                return;
            Transform parent = TransformGetter().parent;
            if (parent == null)
                return;
            foreach (TabButton other in parent.GameObjectGetter().ComponentsInChildren<TabButton>(true))
                if (other != this)
                    other.Select(false);
        }

        public bool IsSelected() { return selected; }
    }
}
