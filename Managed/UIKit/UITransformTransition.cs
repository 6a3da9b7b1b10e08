// Moves, scales and turns the object between the poses of two other transforms.
using TarnuEngine;

namespace UIKit
{
    public class UITransformTransition : UITransition
    {
        public Transform fromTransform;
        public Transform toTransform;
        Transform cachedTransformRef;

        public static UITransformTransition Begin(GameObject target, float duration, Transform from, Transform to)
        {
            UITransformTransition transition = Begin<UITransformTransition>(target, duration);
            transition.fromTransform = from;
            transition.toTransform = to;
            return transition;
        }

        // Nothing moves unless both poses exist.
        protected override void Sample(float f)
        {
            if (fromTransform == null || toTransform == null)
                return;
            cachedTransformRef.PositionSetter(fromTransform.PositionGetter() * (1.0f - f) + toTransform.PositionGetter() * f);
            cachedTransformRef.LocalScaleSetter(fromTransform.LocalScaleGetter() * (1.0f - f) + toTransform.LocalScaleGetter() * f);
            cachedTransformRef.RotationSetter(Quaternion.Slerp(fromTransform.RotationGetter(), toTransform.RotationGetter(), f));
        }

        protected override void Awake()
        {
            base.Awake();
            cachedTransformRef = TransformGetter();
        }
    }
}
