// A floating marker that flies to a point at 50 units a second while turning transparent green,
// then destroys itself.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Effects
{
    public class FlyAndFadeMarker : MonoBehaviour
    {
        public const float UnitsPerSecond = 50f;

        public Vector3 start;
        public Vector3 target;

        public static float DurationBetween(Vector3 from, Vector3 to) { return Vector3.Distance(from, to) / UnitsPerSecond; }

        public void FlyTo(Vector3 from, Vector3 to)
        {
            start = from;
            target = to;
            float duration = DurationBetween(from, to);
            GameObject self = GameObjectGetter();
            UIPositionTransition.Begin(self, duration, to).finishedMessage = "DestroySelf";
            UIColorTransition.Begin(self, duration, new Color(0f, 1f, 0f, 0f));
        }

        public void DestroySelf() { Object.DestroyNoDelay(GameObjectGetter()); }
    }
}
