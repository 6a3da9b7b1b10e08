// Whether the interface still moves by itself: a one-shot transition or a spring under way. They run
// on the real clock, so they end after more or fewer frames by the machine's pace; a capture waits
// for them to end. Looping transitions never end and do not count.
using TarnuEngine;
using UIKit;

namespace PlayProbe
{
    public static class Settling
    {
        // Empty when nothing moves; else the path and kind of the first that does.
        public static string Moving()
        {
            foreach (Object found in Object.FindObjectsOfType(typeof(UITransition)))
            {
                var transition = (UITransition)found;
                if (transition.enabled && transition.GameObjectGetter().activeInHierarchy && !transition.IsWaitingAtEnd &&
                    (transition.style == RepeatStyle.Once || transition.style == RepeatStyle.BounceOnce))
                    return Describe(transition);
            }
            foreach (Object found in Object.FindObjectsOfType(typeof(SpringMover)))
            {
                var spring = (SpringMover)found;
                if (spring.enabled && spring.GameObjectGetter().activeInHierarchy)
                    return Describe(spring);
            }
            return "";
        }

        static string Describe(MonoBehaviour moving)
        {
            return "\"" + ScreenGeometry.PathOf(moving.TransformGetter()) + "\" (" + moving.GetType().Name + ")";
        }
    }
}
