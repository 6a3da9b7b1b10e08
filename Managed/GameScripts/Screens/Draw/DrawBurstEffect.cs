// The sparkle the draw board plays over a pick or a draw of several slots: for its duration it
// swells and fades on the game's clock, then hides itself and is finished; finished is cleared
// each time it is started.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Draw
{
    public class DrawBurstEffect : MonoBehaviour
    {
        public const float Duration = 0.4f;
        public const float Swell = 3f;

        public bool finished;
        public float elapsed;
        Vector3 restScale;
        bool restScaleTaken;

        void OnEnable()
        {
            if (!restScaleTaken)
            {
                restScale = TransformGetter().LocalScaleGetter();
                restScaleTaken = true;
            }
            elapsed = 0f;
            Show(0f);
        }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float frameTime)
        {
            if (finished)
                return;
            elapsed += frameTime;
            if (elapsed < Duration)
            {
                Show(elapsed / Duration);
                return;
            }
            finished = true;
            TransformGetter().LocalScaleSetter(restScale);
            GameObjectGetter().SetActive(false);
        }

        // Grown from its rest size by the fraction of the swell, faded out by the same fraction.
        void Show(float fraction)
        {
            TransformGetter().LocalScaleSetter(restScale * (1f + (Swell - 1f) * fraction));
            UIWidget widget = GetComponent<UIWidget>();
            if (widget != null)
            {
                Color colour = widget.GetColor();
                widget.SetColor(new Color(colour.r, colour.g, colour.b, 1f - fraction));
            }
        }
    }
}
