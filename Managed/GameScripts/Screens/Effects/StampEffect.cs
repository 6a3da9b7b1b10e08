// A stamp that lands after a delay: hidden at first, it then appears at twice its size and, after a
// further short wait, shrinks from large to normal; at the end it tells its target by two messages.
using GameScripts.Audio;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Effects
{
    public class StampEffect : MonoBehaviour
    {
        public const string FinishMessage = "OnStampLanded";
        public const string EndReachedMessage = "OnStampEnd";
        public const float ScaleDelay = 0.4f;

        public GameObject stampObject;
        public GameObject target;
        public string secondMethod;
        public AudioSource soundSettings;
        public string soundPath;
        public string firstMethod;
        public float delay;
        public float elapsed;
        public bool running;
        // The scale tween waits this long before it runs.
        [System.NonSerialized] public UIScaleTransition landing;
        [System.NonSerialized] public float landingDelayLeft;

        void Start() { Arm(""); }

        public void Arm(string method)
        {
            firstMethod = method;
            WidgetSetters.ActiveTree(stampObject, false);
            elapsed = 0f;
            running = true;
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float frameTime)
        {
            if (running)
            {
                elapsed += frameTime;
                if (delay < elapsed)
                {
                    Play();
                    running = false;
                }
            }
            else if (landing != null && landingDelayLeft > 0f)
            {
                landingDelayLeft -= frameTime;
                if (landingDelayLeft <= 0f)
                    landing.enabled = true;
            }
        }

        public void Play()
        {
            Transform own = TransformGetter();
            own.LocalScaleSetter(new Vector3(2f, 2f, 2f));
            landing = UIScaleTransition.Begin(GameObjectGetter(), 0.6f, new Vector3(1f, 1f, 1f), GameObjectGetter(), FinishMessage);
            landing.method = EasingMethod.Accelerating;
            landing.fromValue = new Vector3(10f, 10f, 10f);
            landing.endReachedMessage = EndReachedMessage;
            landing.enabled = false;
            landingDelayLeft = ScaleDelay;
            Vector3 place = own.LocalPositionGetter();
            UIPositionTransition moving = UIPositionTransition.Begin(GameObjectGetter(), 0.5f, place);
            moving.method = EasingMethod.Accelerating;
            moving.fromValue = place;
            SetActive(true);
        }

        // The landing tween's end.
        public void OnStampLanded()
        {
            WidgetSetters.ActiveTree(stampObject, false);
            if (target != null)
            {
                Tell(firstMethod);
                Tell(secondMethod);
            }
            firstMethod = "";
        }

        // An unset method name sends nothing.
        void Tell(string method)
        {
            if (!string.IsNullOrEmpty(method))
                target.SendMessage(method, null, UIMessages.DontRequireReceiver);
        }

        public void PlaySound()
        {
            if (soundSettings != null)
            {
                soundSettings.mute = true;
                soundSettings.volume = 0f;
            }
            if (!string.IsNullOrEmpty(soundPath))
                LoadedSound.Play(soundPath);
        }

        public bool IsActive() { return GameObjectGetter().active; }

        public void SetActive(bool on) { GameObjectGetter().SetActiveRecursively(on); }
    }
}
