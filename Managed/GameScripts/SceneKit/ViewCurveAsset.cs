// A short view effect: a curve over seconds, what it drives (0 horizontal shake, 1 vertical shake,
// 2 zoom) and its amplitude.
using TarnuEngine;

namespace GameScripts.SceneKit
{
    public class ViewCurveAsset : ScriptableObject
    {
        public const int MoveHorizontally = 0, MoveVertically = 1, Zoom = 2;

        public AnimationCurve curve;
        public int mode;
        public float amplitude = 1.0f;
    }
}
