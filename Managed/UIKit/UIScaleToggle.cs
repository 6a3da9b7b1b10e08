// A toggle that opens and closes a target with a short scale transition; the closed target hides
// once the closing transition has finished.
using TarnuEngine;

namespace UIKit
{
    public class UIScaleToggle : UIAnnouncingSwitch
    {
        const float ScaleDuration = 0.1f;
        const string FinishedMessage = "OnScaleFinished";

        public Transform target;
        public Vector3 offScale;
        public Vector3 onScale = Vector3.One;
        public bool requireArgument;

        protected override bool HasGuard() { return target != null; }

        protected override bool AcceptsClick() { return messageArgument != null || !requireArgument; }

        protected override void ShowState(bool state)
        {
            GameObject shown = target.GameObjectGetter();
            if (state && !shown.activeSelf)
                shown.SetActiveRecursively(true);
            UIScaleTransition transition = UIScaleTransition.Begin(shown, ScaleDuration, state ? onScale : offScale,
                                                                   GameObjectGetter(), FinishedMessage);
            transition.method = EasingMethod.EaseInOut;
        }

        void OnScaleFinished(UITransition finished)
        {
            GameObject shown = target.GameObjectGetter();
            if (shown.activeSelf != isChecked)
                shown.SetActiveRecursively(isChecked);
        }
    }
}
