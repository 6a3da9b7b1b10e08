// Slides the object's local position between two points.
using TarnuEngine;

namespace UIKit
{
    public class UIPositionTransition : UITransition
    {
        public Vector3 fromValue;
        public Vector3 toValue;
        Transform cachedTransformRef;

        public static UIPositionTransition Begin(GameObject target, float duration, Vector3 position)
        {
            UIPositionTransition transition = Begin<UIPositionTransition>(target, duration);
            transition.fromValue = transition.GetValue();
            transition.toValue = position;
            return transition;
        }

        public static UIPositionTransition Begin(GameObject target, float duration, Vector3 position, GameObject receiver,
                                                 string finishedMessage, EasingMethod method)
        {
            UIPositionTransition transition = Begin(target, duration, position);
            transition.eventReceiver = receiver;
            transition.finishedMessage = finishedMessage;
            transition.method = method;
            return transition;
        }

        public Vector3 GetValue() { return cachedTransformRef.LocalPositionGetter(); }

        public void SetValue(Vector3 position) { cachedTransformRef.LocalPositionSetter(position); }

        protected override void Sample(float f) { SetValue(fromValue * (1.0f - f) + toValue * f); }

        protected override void Awake()
        {
            base.Awake();
            cachedTransformRef = TransformGetter();
        }
    }
}
