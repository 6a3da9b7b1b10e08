// Moves its sprite renderer's colour between two colours every frame: by default the alpha fades
// from opaque to transparent over five seconds and back, overshooting each end by at most a frame.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class SpriteColorFade : MonoBehaviour
    {
        public SpriteRenderer Target;
        public Color FromColor = Color.White;
        public Color ToColor = Color.White;
        public float Duration = 5.0f;
        public bool PingPong = true;
        public Color Speed;
        public int Direction = 1;

        void Start()
        {
            if (Target == null)
                Target = GetComponent<SpriteRenderer>();
            if (Target == null)
                return;
            Target.color = FromColor;
            ToColor.a = 0.0f;
            Speed = Rate(1);
        }

        Color Rate(int direction)
        {
            return new Color((ToColor.r - FromColor.r) / Duration * direction, (ToColor.g - FromColor.g) / Duration * direction,
                (ToColor.b - FromColor.b) / Duration * direction, (ToColor.a - FromColor.a) / Duration * direction);
        }

        public void SetFrom(Color colour) { FromColor = colour; Restart(); }
        public void SetTo(Color colour) { ToColor = colour; Restart(); }
        public void SetDuration(float seconds) { Duration = seconds; Restart(); }

        public void Restart()
        {
            if (Target != null)
                Target.color = FromColor;
            Speed = Rate(1);
        }

        public void Reverse() { Direction = -Direction; }
        public void Halt() { Speed = new Color(0.0f, 0.0f, 0.0f, 0.0f); }

        void Update() { Step(Time.deltaTime); }

        public void Step(float dt)
        {
            if (Target == null)
                return;
            Speed = Rate(Direction);
            Color now = Target.color;
            if (PassedEnd(now))
            {
                if (PingPong)
                    Direction = -Direction;
                else
                    Halt();
            }
            Target.color = new Color(now.r + Speed.r * dt, now.g + Speed.g * dt, now.b + Speed.b * dt, now.a + Speed.a * dt);
        }

        // The end test runs on alpha, else the first of red, green and blue that moves.
        bool PassedEnd(Color now)
        {
            if (Speed.a != 0.0f)
                return Passed(now.a, Speed.a, FromColor.a, ToColor.a);
            if (Speed.r != 0.0f)
                return Passed(now.r, Speed.r, FromColor.r, ToColor.r);
            if (Speed.g != 0.0f)
                return Passed(now.g, Speed.g, FromColor.g, ToColor.g);
            return Passed(now.b, Speed.b, FromColor.b, ToColor.b);
        }

        static bool Passed(float value, float speed, float from, float to)
        {
            if (speed > 0.0f)
                return value > Mathf.Max(from, to);
            if (speed < 0.0f)
                return value < Mathf.Min(from, to);
            return false;
        }
    }
}
