// The floating hit text of the battle (miss, critical, penetration): a sprite at a point that
// plays the clip of its kind once and clears its shown flag when the clip has run, so the
// registry's pool hands it out again. As a heal popup it shows "+" and the amount in the heal
// font on a text child of its own for a fixed time, then reports its end.
using System;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class HitLabel : MonoBehaviour
    {
        public string missClip = "miss";
        public string criticalClip = "critical";
        public string penetrationClip = "penetration";
        public const string HealFontPath = "fonts/heal";
        public const string NumberObjectName = "number";
        public const float NumberSeconds = 0.8f;
        public bool shown;
        // The heal popup's text, made on its first use; the seconds it stays up and its end callback.
        public BitmapFontTextRenderer number;
        public float numberLeft;
        Action numberDone;
        // The name of the clip last asked for, whether the label's animation has it or not.
        public string playing;

        SpriteRenderer Renderer { get { return GetComponent<SpriteRenderer>(); } }
        SpriteAnimation Animation { get { return GetComponent<SpriteAnimation>(); } }

        public void SetShown(bool show)
        {
            shown = show;
            if (Renderer != null)
                Renderer.SetVisible(show);
            if (!show && number != null)
                number.SetVisible(false);
            GameObjectGetter().SetActive(show);
        }

        // Moved to the point, shown at full alpha, its animation from the start.
        public void ShowAt(float x, float y)
        {
            Transform place = TransformGetter();
            place.PositionSetter(new Vector3(x, y, place.PositionGetter().z));
            SetShown(true);
            if (Renderer != null)
            {
                Color colour = Renderer.color;
                colour.a = 1f;
                Renderer.color = colour;
            }
            if (Animation != null)
                Animation.Stop();
        }

        public void ShowMiss(float x, float y) { ShowKind(missClip, x, y); }
        public void ShowCritical(float x, float y) { ShowKind(criticalClip, x, y); }
        public void ShowPenetration(float x, float y) { ShowKind(penetrationClip, x, y); }

        // The heal amount at the point; done runs once the popup goes (not when it is shown again first).
        public void ShowNumber(int amount, float x, float y, Action done)
        {
            ShowAt(x, y);
            playing = null;
            if (Renderer != null)
                Renderer.SetVisible(false);
            BitmapFontTextRenderer text = NumberText();
            if (text != null)
            {
                text.SetVisible(true);
                text.SetText("+" + Math.Max(0, amount).ToString(System.Globalization.CultureInfo.InvariantCulture));
            }
            numberLeft = NumberSeconds;
            numberDone = done;
        }

        BitmapFontTextRenderer NumberText()
        {
            if (number != null)
                return number;
            var font = Resources.LoadByPath(HealFontPath) as BitmapFont;
            if (font == null)
            {
                Debug.LogErrorMessage("Hit label: no heal font at " + HealFontPath);
                return null;
            }
            var holder = new GameObject(NumberObjectName);
            holder.transform.parent = TransformGetter();
            holder.transform.LocalPositionSetter(new Vector3(0f, 0f, 0f));
            number = holder.AddComponentOfType<BitmapFontTextRenderer>();
            // A text renderer without a material template lays nothing out: the label's own serves.
            number.template = Renderer != null ? Renderer.template : null;
            number.font = font;
            number.alignment = BitmapFontTextRenderer.AlignCentre;
            return number;
        }

        void ShowKind(string clip, float x, float y)
        {
            EndNumber();
            ShowAt(x, y);
            playing = clip;
            if (Animation != null && Animation.GetState(clip) != null)
                Animation.Play(clip);
        }

        // A number stays up for its time; a clip's label is done once its clip has run, and one
        // whose clip is missing stays up for one frame.
        void LateUpdate()
        {
            if (!shown)
                return;
            if (numberDone != null || numberLeft > 0f)
            {
                numberLeft -= Time.deltaTime;
                if (numberLeft <= 0f)
                    EndNumber();
                return;
            }
            if (Animation == null || !Animation.IsPlaying())
                SetShown(false);
        }

        void EndNumber()
        {
            if (numberDone == null && numberLeft <= 0f)
                return;
            numberLeft = 0f;
            SetShown(false);
            Action done = numberDone;
            numberDone = null;
            if (done != null)
                done();
        }
    }
}
