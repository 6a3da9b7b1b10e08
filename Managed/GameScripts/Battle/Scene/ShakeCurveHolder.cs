// Carries one view-shake curve: the horizontal offset of the view over time. Clip events and
// resource paths hand it to the view shake.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ShakeCurveHolder : MonoBehaviour
    {
        public AnimationCurve curve;

        // The time of the curve's last key, 0 without keys.
        public float GetDuration()
        {
            Keyframe[] keys = curve != null ? curve.KeysGetter() : null;
            return keys != null && keys.Length > 0 ? keys[keys.Length - 1].TimeGetter() : 0f;
        }
    }
}
