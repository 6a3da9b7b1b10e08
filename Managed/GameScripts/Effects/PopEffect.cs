// A sprite that pops: it grows, shrinks back and fades out, one step per frame of each of its
// three routines; the phase says which step comes next (1 grow, 2 shrink, 3 fade, 4 done).
using System.Collections;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Effects
{
    public class PopEffect : MonoBehaviour
    {
        public const int GrowPhase = 1, ShrinkPhase = 2, FadePhase = 3, DonePhase = 4;
        public const float GrowStepAmount = 0.4f, GrowLimit = 2.5f;
        public const float ShrinkStepAmount = 0.3f, ShrinkLimit = 1.0f;
        public const float FadeStepAmount = 0.04f;

        public SpriteRenderer target;
        public int phase = GrowPhase;

        public IEnumerator GrowStep()
        {
            target.uniformScale += GrowStepAmount;
            if (target.uniformScale > GrowLimit)
                phase = ShrinkPhase;
            yield return 1;
        }

        public IEnumerator ShrinkStep()
        {
            target.uniformScale -= ShrinkStepAmount;
            if (target.uniformScale < ShrinkLimit)
                phase = FadePhase;
            yield return 1;
        }

        public IEnumerator FadeStep()
        {
            Color color = target.color;
            color.a -= FadeStepAmount;
            if (color.a < 0.0f)
            {
                color.a = 0.0f;
                phase = DonePhase;
            }
            target.color = color;
            yield return 1;
        }
    }
}
