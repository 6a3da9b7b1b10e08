// A marker that pops up at a point: it grows to its peak, settles to its end scale, fades out and
// ends inactive. A new ShowAt restarts it from the growth whatever phase it was in.
using System.Collections;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class SpritePopEffect : MonoBehaviour
    {
        public const int Grow = 1, Settle = 2, Fade = 3, Done = 4;

        public new SpriteRenderer renderer;
        public Sprite spriteA, spriteB, spriteC;
        public float elapsed;
        public int phase = Grow;
        public float growTime = 0.12f;
        public float peakScale = 2.5f;
        public float settleTime = 0.2f;
        public float endScale = 1.0f;
        public float fadeTime = 0.4f;
        public bool shown;

        public bool IsActive { get { return GameObjectGetter().activeSelf; } }
        public bool Shown { get { return shown; } }

        void Awake() { renderer = GetComponent<SpriteRenderer>(); }

        public void SetShown(bool s)
        {
            if (renderer != null)
                renderer.SetVisible(s);
            GameObjectGetter().SetActiveRecursively(s);
            shown = s;
        }

        public void ShowAt(float x, float y)
        {
            Transform own = TransformGetter();
            Vector3 position = own.PositionGetter();
            own.PositionSetter(new Vector3(x, y, position.z));
            SetShown(true);
            if (renderer != null)
            {
                renderer.uniformScale = 0.0f;
                SetAlpha(1.0f);
                renderer.Clear();
            }
            phase = Grow;
            elapsed = 0.0f;
        }

        public void ShowA(float x, float y) { ShowWith(x, y, spriteA); }
        public void ShowB(float x, float y) { ShowWith(x, y, spriteB); }
        public void ShowC(float x, float y) { ShowWith(x, y, spriteC); }

        void ShowWith(float x, float y, Sprite sprite)
        {
            ShowAt(x, y);
            if (renderer != null && sprite != null)
                renderer.AddSprite(sprite);
        }

        public void SetAlpha(float alpha)
        {
            Color colour = renderer.color;
            colour.a = alpha;
            renderer.color = colour;
        }

        // A step that lowers the alpha once by 0.02 and, at 0 or below, ends the effect.
        public IEnumerator FadeStep() { return new PopFadeStep(this); }

        void Update() { Step(Time.deltaTime); }

        public void Step(float dt)
        {
            if (!shown || renderer == null)
                return;
            switch (phase)
            {
                case Grow:
                    elapsed += dt;
                    renderer.uniformScale = Mathf.LerpClamped(0.0f, peakScale, elapsed / growTime);
                    if (elapsed >= growTime)
                        NextPhase(Settle);
                    break;
                case Settle:
                    elapsed += dt;
                    renderer.uniformScale = Mathf.LerpClamped(peakScale, endScale, elapsed / settleTime);
                    if (elapsed >= settleTime)
                        NextPhase(Fade);
                    break;
                case Fade:
                    elapsed += dt;
                    SetAlpha(1.0f - elapsed / fadeTime);
                    if (elapsed >= fadeTime)
                        NextPhase(Done);
                    break;
                case Done:
                    SetShown(false);
                    break;
            }
        }

        void NextPhase(int next)
        {
            elapsed = 0.0f;
            phase = next;
        }
    }
}
