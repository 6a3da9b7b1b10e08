// Glides its object towards a target position with a frame-rate independent spring, and switches
// itself off within 0.5 % of the distance it had to travel (the panels' UISpringPosition).
using TarnuEngine;

namespace UIKit
{
    public class SpringMover : RealTimeBehaviour
    {
        // Stop distance; 0 means that the next step computes it.
        public float threshold;
        public bool ignoreTimeScale;
        public bool worldSpace;
        public float strength = 10.0f;
        public Vector3 targetPosition;
        Transform cachedTransformRef;

        // A running mover keeps its threshold; a stopped one measures its new distance.
        public static SpringMover Begin(GameObject target, Vector3 position, float strength)
        {
            SpringMover mover = target.GetComponent<SpringMover>();
            if (mover == null)
                mover = target.AddComponentOfType<SpringMover>();
            mover.targetPosition = position;
            mover.strength = strength;
            if (!mover.enabled)
            {
                mover.threshold = 0.0f;
                mover.enabled = true;
            }
            return mover;
        }

        protected void Start() { cachedTransformRef = TransformGetter(); }

        protected void Update() { Step(); }

        public void Step()
        {
            float delta = ignoreTimeScale ? UpdateRealTimeDelta() : Time.deltaTime;
            Vector3 position = worldSpace ? cachedTransformRef.PositionGetter() : cachedTransformRef.LocalPositionGetter();
            if (threshold == 0.0f)
                threshold = Vector3.Distance(targetPosition, position) * 0.005f;
            position = UIKitMath.SpringLerp(position, targetPosition, strength, delta);
            if (worldSpace)
                cachedTransformRef.PositionSetter(position);
            else
                cachedTransformRef.LocalPositionSetter(position);
            if (threshold >= Vector3.Distance(targetPosition, position))
                enabled = false;
        }
    }
}
