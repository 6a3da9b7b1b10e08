// Scales the object's local scale between two values; a table above it lays itself out again.
using TarnuEngine;

namespace UIKit
{
    public class UIScaleTransition : UITransition
    {
        public Vector3 fromValue;
        public Vector3 toValue;
        public bool repositionTable;
        public UITableLayout tableLayout;
        Transform cachedTransformRef;

        public static UIScaleTransition Begin(GameObject target, float duration, Vector3 scale)
        {
            UIScaleTransition transition = Begin<UIScaleTransition>(target, duration);
            transition.fromValue = transition.GetValue();
            transition.toValue = scale;
            return transition;
        }

        public static UIScaleTransition Begin(GameObject target, float duration, Vector3 scale, GameObject receiver, string finishedMessage)
        {
            UIScaleTransition transition = Begin(target, duration, scale);
            transition.eventReceiver = receiver;
            transition.finishedMessage = finishedMessage;
            return transition;
        }

        public Vector3 GetValue()
        {
            if (cachedTransformRef == null)
                cachedTransformRef = TransformGetter();
            return cachedTransformRef.LocalScaleGetter();
        }

        public void SetValue(Vector3 scale) { cachedTransformRef.LocalScaleSetter(scale); }

        protected override void Sample(float f)
        {
            SetValue(fromValue * (1.0f - f) + toValue * f);
            if (tableLayout != null)
                tableLayout.repositionNow = true;
        }

        protected override void Awake()
        {
            base.Awake();
            cachedTransformRef = TransformGetter();
            if (repositionTable)
                tableLayout = UIKitTools.FindInParents<UITableLayout>(GameObjectGetter());
        }
    }
}
