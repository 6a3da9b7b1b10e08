// A toggle that shows or hides one widget's object.
using TarnuEngine;

namespace UIKit
{
    public class UIObjectToggle : UISwitchScript
    {
        public UIImageWidget targetWidget;

        void Awake()
        {
            if (targetWidget == null)
                targetWidget = GetComponent<UIImageWidget>();
        }

        protected override bool HasGuard() { return targetWidget != null; }

        protected override void ShowState(bool state)
        {
            GameObject shown = targetWidget.GameObjectGetter();
            if (shown.activeSelf != state)
                shown.SetActiveRecursively(state);
        }
    }
}
