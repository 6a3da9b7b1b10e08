// Turns the object's local rotation between two sets of Euler angles, along the spherical path of
// the rotations they stand for.
using TarnuEngine;

namespace UIKit
{
    public class UIRotationTransition : UITransition
    {
        public Vector3 fromValue;
        public Vector3 toValue;
        Transform cachedTransformRef;

        public static UIRotationTransition Begin(GameObject target, float duration, Quaternion rotation)
        {
            UIRotationTransition transition = Begin<UIRotationTransition>(target, duration);
            transition.fromValue = transition.GetValue().EulerAnglesGetter();
            transition.toValue = rotation.EulerAnglesGetter();
            return transition;
        }

        public Quaternion GetValue() { return cachedTransformRef.LocalRotationGetter(); }

        public void SetValue(Quaternion rotation) { cachedTransformRef.LocalRotationSetter(rotation); }

        protected override void Sample(float f)
        {
            SetValue(Quaternion.Slerp(Quaternion.FromEulerDegrees(fromValue), Quaternion.FromEulerDegrees(toValue), f));
        }

        protected override void Awake()
        {
            base.Awake();
            cachedTransformRef = TransformGetter();
        }
    }
}
