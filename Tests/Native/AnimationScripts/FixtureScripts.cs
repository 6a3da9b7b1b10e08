// Script classes the animation tests animate and send events to. Event receivers append to one
// log that the tests take.
using TarnuEngine;

namespace AnimationFixtures
{
    public enum Side { Left, Right, Back = 5 }

    public class Animated : MonoBehaviour
    {
        public float speed;
        public bool visible;
        public byte raw;
    }

    public static class EventLog
    {
        public static string text = "";
        public static string Take() { string taken = text; text = ""; return taken; }
    }

    // Keeps the event it receives and copies it into a clip, during the call and after it.
    public class EventKeeper : MonoBehaviour
    {
        static AnimationEvent kept;
        static AnimationClip target;

        public static void SetTarget(AnimationClip clip) { target = clip; }

        public void Keep(AnimationEvent evt)
        {
            kept = evt;
            target.AddEvent(evt);
            EventLog.text += "kept;";
        }

        public void Vanish()
        {
            Object.DestroyImmediate(GameObjectGetter(), false);
            EventLog.text += "vanish returned;";
        }

        public static string AddKeptAgain()
        {
            try
            {
                target.AddEvent(kept);
                return "added";
            }
            catch (System.NullReferenceException e)
            {
                return "refused: " + e.Message;
            }
        }
    }

    public class FirstListener : MonoBehaviour
    {
        public void Step() { EventLog.text += "first;"; }
        public void Kick(Vector3 direction) { EventLog.text += "kicked;"; }
        public void Turn(Side side) { EventLog.text += "turn " + side + ";"; }
        public void Say(string words) { EventLog.text += "say " + words + ";"; }
        public void Weigh(float amount) { EventLog.text += "weigh " + amount + ";"; }
    }

    public class SecondListener : MonoBehaviour
    {
        public void Step() { EventLog.text += "second;"; }
        public void Kick() { EventLog.text += "kick without argument;"; }
    }

    // Counts what an Animator calls on its game object.
    public class AnimatorListener : MonoBehaviour
    {
        public int moves;
        public int ikCalls;
        public int lastLayer = -1;

        void OnAnimatorMove() { moves++; }
        void OnAnimatorIK(int layerIndex)
        {
            ikCalls++;
            lastLayer = layerIndex;
        }
    }
}
