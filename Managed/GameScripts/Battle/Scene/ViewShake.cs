// Shakes the view object sideways along a curve: started, it offsets the object's x by the curve's
// value every frame until the curve's last key, then puts it back where it was.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ViewShake : MonoBehaviour
    {
        public ShakeCurveHolder holder;
        public float elapsed;
        public bool shaking;
        public float restX;

        public void SetCurve(ShakeCurveHolder curveHolder) { holder = curveHolder; }

        // A path that names no curve holder leaves none set.
        public void SetCurveByPath(string path) { holder = Resources.LoadByPath(path) as ShakeCurveHolder; }

        public void StartShake()
        {
            if (holder == null || holder.curve == null)
                return;
            if (!shaking)
                restX = TransformGetter().PositionGetter().x;
            shaking = true;
            elapsed = 0f;
            Step(0f);
        }

        void Update() { if (shaking) Step(Time.deltaTime); }

        public void Step(float dt)
        {
            elapsed += dt;
            Transform view = TransformGetter();
            Vector3 p = view.PositionGetter();
            if (holder == null || holder.curve == null || elapsed >= holder.GetDuration())
            {
                shaking = false;
                p.x = restX;
            }
            else
                p.x = restX + holder.curve.Evaluate(elapsed);
            view.PositionSetter(p);
        }
    }
}
