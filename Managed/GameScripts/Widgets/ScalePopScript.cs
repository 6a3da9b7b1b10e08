// Scales its object in to one scale and out to another, each over its own time; the scale-out's end
// is announced to the object's scripts (a panel closes on it).
using TarnuEngine;
using UIKit;

namespace GameScripts.Widgets
{
    // Also known as ScaleInOut, its scale-in entry as PlayIn.
    public class ScalePopScript : MonoBehaviour
    {
        public const string OutFinishedMessage = "OnScaledOut";

        public Vector3 inScale = new Vector3(1f, 1f, 1f);
        public float inDuration;
        public Vector3 outScale = new Vector3(1f, 1f, 1f);
        public float outDuration;

        // Invoked by name as well.
        public void PlayPop() { UIScaleTransition.Begin(GameObjectGetter(), inDuration, inScale); }

        public void PlayOut()
        {
            UIScaleTransition transition = UIScaleTransition.Begin(GameObjectGetter(), outDuration, outScale);
            transition.finishedMessage = OutFinishedMessage;
        }
    }
}
