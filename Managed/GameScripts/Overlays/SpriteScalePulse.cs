// Moves its sprite renderer's uniform scale back and forth between two values (by default 1.2 to
// 0.8, half a second per leg), snapping to each end as it turns; stopped, it puts back the scale
// the renderer had before.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class SpriteScalePulse : MonoBehaviour
    {
        public SpriteRenderer Target;
        public float SavedScale;
        public float Speed;
        public bool Running = true;
        public bool PingPong = true;
        public float Duration = 0.5f;
        public float EndValue = 0.8f;
        public float StartValue = 1.2f;

        void Start()
        {
            if (Target == null)
                Target = GetComponent<SpriteRenderer>();
            if (Target != null)
            {
                SavedScale = Target.uniformScale;
                Target.uniformScale = StartValue;
            }
            Speed = (StartValue - EndValue) / Duration;
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float dt)
        {
            if (Target == null)
                return;
            if (Speed != 0.0f && Running)
            {
                Target.uniformScale -= Speed * dt;
                bool ended = Speed > 0.0f ? Target.uniformScale < EndValue : Target.uniformScale > EndValue;
                if (ended && PingPong)
                {
                    Target.uniformScale = EndValue;
                    float end = EndValue;
                    EndValue = StartValue;
                    StartValue = end;
                    Speed = (StartValue - EndValue) / Duration;
                }
            }
            if (!Running && Target.uniformScale != SavedScale)
                Target.uniformScale = SavedScale;
        }
    }
}
