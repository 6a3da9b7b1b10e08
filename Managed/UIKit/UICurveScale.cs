// Makes an interface element pulse: when played, scales it in x and y by a curve over the curve's
// length on the game's scaled time, then leaves it at scale (1, 1, 1).
using TarnuEngine;

namespace UIKit
{
    public class UICurveScale : MonoBehaviour
    {
        public AnimationCurve curve;
        Transform cachedTransform;
        bool playing;
        float duration;
        float elapsed;
        Vector3 scale;

        public bool IsPlaying { get { return playing; } }

        // The pulse lasts until the curve's last key; a curve without keys cannot pulse.
        protected void Start()
        {
            cachedTransform = TransformGetter();
            elapsed = 0.0f;
            scale = cachedTransform.LocalScaleGetter();
            Keyframe[] keys = curve != null ? curve.KeysGetter() : null;
            if (keys == null || keys.Length == 0)
            {
                Debug.LogErrorWithContext("The scale pulse's curve has no keys", this);
                enabled = false;
                return;
            }
            duration = keys[keys.Length - 1].TimeGetter();
        }

        public void Play()
        {
            playing = true;
            elapsed = 0.0f;
        }

        protected void Update()
        {
            if (!playing)
                return;
            elapsed += Time.deltaTime;
            if (elapsed >= duration)
            {
                cachedTransform.LocalScaleSetter(new Vector3(1.0f, 1.0f, 1.0f));
                playing = false;
                return;
            }
            float value = curve.Evaluate(elapsed);
            scale.x = value;
            scale.y = value;
            cachedTransform.LocalScaleSetter(new Vector3(value, value, scale.z));
        }
    }
}
