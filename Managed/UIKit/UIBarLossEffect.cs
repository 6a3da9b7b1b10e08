// Shows what a bar lost: the bar jumps to its new value while an overlay covering the difference
// between the old and the new end shrinks to nothing.
using System;
using TarnuEngine;

namespace UIKit
{
    public class UIBarLossEffect : MonoBehaviour
    {
        // The overlay's height in the left-to-right form.
        const float OverlayHeight = 30.0f;

        public Action completion;
        public Component overlay;
        public UIFilledImageWidget fillWidget;
        public UIWidget overlayWidget;
        public UIValueSlider slider;
        public float duration = 0.5f;

        // The left-to-right form: the old value is the slider's current one.
        public void AnimateTo(float newValue, Action callback)
        {
            completion = callback;
            if (fillWidget == null || slider == null || overlayWidget == null || overlay == null || Mathf.NearlyEqual(slider.Value, newValue))
                return;
            float oldWidth = slider.fullSize.x * slider.Value;
            float newWidth = slider.fullSize.x * newValue;
            slider.SetValue(newValue);
            Transform placed = overlayWidget.GetCachedTransform();
            Vector3 position = placed.LocalPositionGetter();
            position.x = fillWidget.GetCachedTransform().LocalPositionGetter().x + newWidth;
            placed.LocalPositionSetter(position);
            placed.LocalScaleSetter(new Vector3(oldWidth - newWidth, OverlayHeight, placed.LocalScaleGetter().z));
            Shrink(new Vector3(0.0f, OverlayHeight, 1.0f));
        }

        // The general form, for bars filling from either side; an increase starts with a negative
        // width that the transition brings back to 0.
        public void AnimateFromTo(float oldValue, float newValue, Action callback)
        {
            completion = callback;
            if (fillWidget == null)
                ResolveReferences();
            if (slider == null)
                return;
            float oldWidth = slider.fullSize.x * oldValue;
            float newWidth = slider.fullSize.x * newValue;
            slider.SetValue(newValue);
            if (fillWidget == null || overlay == null)
                return;
            Transform fill = fillWidget.GetCachedTransform();
            Transform placed = overlay.TransformGetter();
            Vector3 fillPosition = fill.LocalPositionGetter();
            Vector3 position = placed.LocalPositionGetter();
            switch (fillWidget.GetFillDirection())
            {
                case UIFillDirection.LeftToRight:
                    SetOverlayAnchor(AnchorPoint.TopLeft);
                    position.x = fillPosition.x + newWidth;
                    break;
                case UIFillDirection.RightToLeft:
                    SetOverlayAnchor(AnchorPoint.TopRight);
                    position.x = fillPosition.x + slider.fullSize.x * (1.0f - newValue);
                    break;
                default:
                    return;
            }
            position.y = fillPosition.y;
            placed.LocalPositionSetter(position);
            float height = fill.LocalScaleGetter().y;
            placed.LocalScaleSetter(new Vector3(oldWidth - newWidth, height, 1.0f));
            Shrink(new Vector3(0.0f, height, 1.0f));
        }

        void ResolveReferences()
        {
            slider = GetComponent<UIValueSlider>();
            overlayWidget = overlay != null ? overlay.GetComponent<UIWidget>() : null;
            fillWidget = slider != null ? slider.ForegroundWidget as UIFilledImageWidget : null;
        }

        void SetOverlayAnchor(AnchorPoint anchor)
        {
            if (overlayWidget != null)
                overlayWidget.SetAnchorPoint(anchor);
        }

        void Shrink(Vector3 target)
        {
            UIScaleTransition transition = UIScaleTransition.Begin(overlay.GameObjectGetter(), duration, target, GameObjectGetter(), UIMessages.BarLossFinishedMessage);
            transition.method = EasingMethod.Linear;
        }

        // The overlay's transition ended.
        void OnLossShown()
        {
            Action done = completion;
            completion = null;
            if (done != null)
                done();
        }
    }
}
