// The battle's countdown and progress counter, written in glyph codes: two digits at least, the
// timer as minutes, seconds and centiseconds, the counter as a count over its total. Three
// presentations: the timer alone, the counter with label A, the counter with label B.
using System.Text;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class TimerCounterDisplay : MonoBehaviour
    {
        public const float AnchorDrop = 40.0f;

        public BitmapFontTextRenderer countRenderer;
        public BitmapFontTextRenderer labelRenderer;
        public BitmapFontTextRenderer timerRenderer;
        public string countSeparator = OverlayTexts.CountSeparator;
        public string minuteSeparator = OverlayTexts.MinuteSeparator;
        public string secondSeparator = OverlayTexts.SecondSeparator;
        public string labelA = OverlayTexts.LabelA;
        public string labelB = OverlayTexts.LabelB;
        public string[] timerDigits = (string[])OverlayTexts.TimerDigits.Clone();
        public string[] countDigits = (string[])OverlayTexts.CountDigits.Clone();
        public string totalTextA = "";
        public string totalTextB = "";
        // The anchor's height value is its local y scale (the kit's widgets keep their size there).
        public Transform anchor;

        public bool IsShown { get { return GameObjectGetter().activeSelf; } }

        // Most significant digit first, no leading zeros; a negative value has no glyph text and
        // reads as 0.
        public static string Digits(int n, string[] digits)
        {
            if (digits == null)
                return null;
            if (n < 0)
                n = 0;
            var text = new StringBuilder(digits[n % 10]);
            while (n / 10 != 0)
            {
                n /= 10;
                text.Insert(0, digits[n % 10]);
            }
            return text.ToString();
        }

        public static string TwoDigits(int n, string[] digits)
        {
            if (digits == null)
                return null;
            return n > 9 ? Digits(n, digits) : digits[0] + Digits(n, digits);
        }

        // Minutes, seconds and centiseconds, each in two digits at least.
        public static string TimeText(float seconds, string[] digits, string minuteSeparator, string secondSeparator)
        {
            int ms = (int)(seconds * 1000.0f);
            if (ms < 0)
                ms = 0;
            int minutes = ms / 60000;
            int secs = ms % 60000 / 1000;
            int centis = ms % 60000 % 1000 / 10;
            return TwoDigits(minutes, digits) + minuteSeparator + TwoDigits(secs, digits) + secondSeparator + TwoDigits(centis, digits);
        }

        public void SetTime(float seconds)
        {
            if (timerRenderer != null)
                timerRenderer.SetText(TimeText(seconds, timerDigits, minuteSeparator, secondSeparator));
        }

        public void SetCountA(int n) { WriteCount(n, totalTextA); }
        public void SetCountB(int n) { WriteCount(n, totalTextB); }

        void WriteCount(int n, string total)
        {
            if (countRenderer != null)
                countRenderer.SetText(TwoDigits(n, countDigits) + countSeparator + total);
        }

        public void SetShown(bool shown)
        {
            GameObject holder = GameObjectGetter();
            if (holder.activeSelf == shown)
                return;
            if (anchor == null)
            {
                GameObject found = GameObject.Find(OverlayTexts.AnchorObjectName);
                if (found != null)
                    anchor = found.transform;
            }
            if (anchor != null)
            {
                Transform own = TransformGetter();
                Vector3 position = own.PositionGetter();
                position.y = anchor.PositionGetter().y + anchor.LocalScaleGetter().y * 0.5f - AnchorDrop;
                own.PositionSetter(position);
            }
            SetRenderersVisible(shown);
            holder.SetActiveRecursively(shown);
        }

        void SetRenderersVisible(bool shown)
        {
            SetVisible(countRenderer, shown);
            SetVisible(labelRenderer, shown);
            SetVisible(timerRenderer, shown);
        }

        static void SetVisible(SpriteRenderer renderer, bool shown)
        {
            if (renderer != null)
                renderer.SetVisible(shown);
        }

        // The timer alone.
        public void PlayWithHiddenSprites(float seconds)
        {
            SetTime(seconds);
            SetShown(true);
            SetVisible(countRenderer, false);
            SetVisible(labelRenderer, false);
        }

        public void ShowTimerAndCountA(float seconds, int total)
        {
            SetTime(seconds);
            SetShown(true);
            totalTextA = TwoDigits(total, countDigits);
            SetCountA(0);
            SetVisible(countRenderer, false);
            SetVisible(labelRenderer, false);
        }

        public void ShowCountA(int total)
        {
            totalTextA = TwoDigits(total, countDigits);
            SetCountA(0);
            ShowCounter(labelA);
        }

        public void ShowCountB(int total)
        {
            totalTextB = TwoDigits(total, countDigits);
            SetCountB(0);
            ShowCounter(labelB);
        }

        // The counter and its label without the timer.
        void ShowCounter(string label)
        {
            SetShown(true);
            SetVisible(timerRenderer, false);
            if (labelRenderer != null)
                labelRenderer.SetText(label);
        }
    }
}
