// A flying icon: its moving object travels to a target at a fixed speed, then (after telling the
// notify target, when one is set) hides and destroys itself.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Storage
{
    public class SelfDestroyingEffect : MonoBehaviour
    {
        public const string ArrivedMessage = "OnArrived";

        public GameObject movingObject;
        public UIImageWidget subIcon;
        public GameObject notifyTarget;
        public string messageName;
        public Vector3 targetPosition;
        public Vector3 startPosition;
        public float speed;

        GameObject Moving { get { return movingObject != null ? movingObject : GameObjectGetter(); } }

        public void Fly(Vector3 start, Vector3 target)
        {
            startPosition = start;
            targetPosition = target;
            float duration = speed > 0f ? Vector3.Distance(start, target) / speed : 0f;
            UIPositionTransition.Begin(Moving, duration, target, GameObjectGetter(), ArrivedMessage, EasingMethod.Linear);
        }

        public void SetNotify(GameObject target, string name)
        {
            notifyTarget = target;
            messageName = name;
        }

        public void OnArrived()
        {
            if (notifyTarget != null)
                notifyTarget.SendMessage(messageName, null, 0);
            GameObject moving = Moving;
            moving.SetActiveRecursively(false);
            Object.DestroyNoDelay(moving);
        }
    }
}
