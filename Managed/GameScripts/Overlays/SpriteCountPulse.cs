// A count in glyph digits beside an icon: a new count of 2 or more pulses the digits (5 % larger at
// the half period, back at the full period), a count of 1 plays the object's animation instead and
// 0 hides both.
using System.Globalization;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class SpriteCountPulse : MonoBehaviour
    {
        public BitmapFontTextRenderer digits;
        public SpriteRenderer icon;
        public float elapsed = 1.0f;
        public float pulsePeriod = 0.5f;
        public float pulseAmount = 0.05f;
        public bool flag;

        public void Show(int count)
        {
            if (count == 0)
            {
                GameObjectGetter().SetActiveRecursively(false);
                SetVisible(digits, false);
                SetVisible(icon, false);
                elapsed = 1.0f;
                return;
            }
            GameObjectGetter().SetActiveRecursively(true);
            if (digits != null)
            {
                digits.SetVisible(true);
                digits.SetText(count.ToString(CultureInfo.InvariantCulture));
            }
            SetVisible(icon, true);
            if (count == 1)
            {
                Animation played = GetComponent<Animation>();
                if (played != null)
                    played.Play();
            }
            else
                elapsed = 0.0f;
        }

        static void SetVisible(SpriteRenderer renderer, bool shown)
        {
            if (renderer != null)
                renderer.SetVisible(shown);
        }

        // Invoked by name from animation events.
        public void Restart() { elapsed = 0.0f; }
        public void RestartPulse() { elapsed = 0.0f; }
        public void SetFlag() { flag = true; }
        public void ClearFlag() { flag = false; }

        void Update() { Step(Time.deltaTime); }

        public void Step(float dt)
        {
            elapsed += dt;
            if (digits == null)
                return;
            if (elapsed < pulsePeriod * 0.5f)
                digits.uniformScale = 1.0f + elapsed / pulsePeriod * 2.0f * pulseAmount;
            else if (elapsed < pulsePeriod)
                digits.uniformScale = 1.0f + (pulsePeriod - elapsed) / pulsePeriod * 2.0f * pulseAmount;
        }

        public void DestroyAll()
        {
            if (digits != null)
            {
                digits.Clear();
                Object.DestroyNoDelay(digits.GameObjectGetter());
                digits = null;
            }
            if (icon != null)
            {
                icon.Clear();
                Object.DestroyNoDelay(icon.GameObjectGetter());
                icon = null;
            }
            Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
