// A floating popup moved between four heights by position tweens; each step's end is reported to
// the receiver by a message of its own. It can spawn an instance of a prefab under a parent.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Effects
{
    public class TweenPopup : MonoBehaviour
    {
        public const string InFinished = "OnPopupIn";
        public const string OutFinished = RoleValueCounter.BeginCountMessage;
        public const string RiseFinished = "OnPopupRisen";
        public const string BackFinished = "OnPopupBack";

        public UITextWidget label;
        public GameObject receiver;
        public GameObject parent;
        public GameObject prefab;
        public GameObject instance;
        public bool closing;
        public bool opened;

        // A popup without a prefab spawns nothing.
        public void Spawn()
        {
            if (prefab != null)
                instance = UIKitTools.AddChild(parent, prefab);
        }

        public void Hide() { GameObjectGetter().SetActive(false); }

        public void DestroySelf() { Object.DestroyNoDelay(GameObjectGetter()); }

        public void StepIn() { MoveTo(-75f, 0.05f, InFinished, EasingMethod.Linear); }

        public void StepOut()
        {
            closing = false;
            MoveTo(-110f, 0.2f, OutFinished, EasingMethod.Accelerating);
        }

        public void StepRise()
        {
            opened = true;
            MoveTo(-120f, 0.2f, RiseFinished, EasingMethod.Accelerating);
        }

        public void StepBack()
        {
            opened = false;
            closing = true;
            MoveTo(0f, 0.05f, BackFinished, EasingMethod.Accelerating);
        }

        void MoveTo(float y, float duration, string finished, EasingMethod ease)
        {
            UIPositionTransition.Begin(GameObjectGetter(), duration, new Vector3(0f, y, 0f), receiver, finished, ease);
        }
    }
}
