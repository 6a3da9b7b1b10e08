// The script base of interface animations that keep moving while the game is paused: each update
// measures its delta in unscaled real time.
using TarnuEngine;

namespace UIKit
{
    public abstract class RealTimeBehaviour : MonoBehaviour
    {
        float realTimeDelta;
        float lastRealTime;

        public float RealTimeDelta { get { return realTimeDelta; } }

        // Real seconds since the last call; never negative, 0 for two calls in one instant.
        protected float UpdateRealTimeDelta()
        {
            float now = Time.realtimeSinceStartup;
            realTimeDelta = Mathf.Max(0.0f, now - lastRealTime);
            lastRealTime = now;
            return realTimeDelta;
        }

        // Start-up and re-enabling restamp, so that the next delta measures from then, not from
        // the launch or from the last time the script ran.
        protected virtual void Awake() { lastRealTime = Time.realtimeSinceStartup; }

        protected virtual void OnEnable() { lastRealTime = Time.realtimeSinceStartup; }
    }
}
