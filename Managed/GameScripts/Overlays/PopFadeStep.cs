// The pop effect's fade step: lowers the renderer's alpha once by 0.02 (at 0 or below it sets 0 and
// ends the effect), yields once and ends.
using System.Collections;

namespace GameScripts.Overlays
{
    public class PopFadeStep : IEnumerator
    {
        public const float AlphaStep = 0.02f;

        readonly SpritePopEffect effect;
        int state;

        public PopFadeStep(SpritePopEffect effect) { this.effect = effect; }

        public object Current { get { return null; } }

        public bool MoveNext()
        {
            if (state > 0)
                return false;
            state = 1;
            if (effect.renderer == null)
                return false;
            float alpha = effect.renderer.color.a - AlphaStep;
            if (alpha <= 0.0f)
            {
                effect.SetAlpha(0.0f);
                effect.phase = SpritePopEffect.Done;
            }
            else
                effect.SetAlpha(alpha);
            return true;
        }

        public void Reset() { state = 0; }
    }
}
