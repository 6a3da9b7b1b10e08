// The floating hit text of the battle (miss, critical, penetration): a sprite at a point that
// plays the clip of its kind once and clears its shown flag when the clip has run, so the
// registry's pool hands it out again.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class HitLabel : MonoBehaviour
    {
        public string missClip = "miss";
        public string criticalClip = "critical";
        public string penetrationClip = "penetration";
        public bool shown;
        // The name of the clip last asked for, whether the label's animation has it or not.
        public string playing;

        SpriteRenderer Renderer { get { return GetComponent<SpriteRenderer>(); } }
        SpriteAnimation Animation { get { return GetComponent<SpriteAnimation>(); } }

        public void SetShown(bool show)
        {
            shown = show;
            if (Renderer != null)
                Renderer.SetVisible(show);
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

        void ShowKind(string clip, float x, float y)
        {
            ShowAt(x, y);
            playing = clip;
            if (Animation != null && Animation.GetState(clip) != null)
                Animation.Play(clip);
        }

        // Done once its clip has run; a label whose clip is missing stays up for one frame.
        void LateUpdate()
        {
            if (shown && (Animation == null || !Animation.IsPlaying()))
                SetShown(false);
        }
    }
}
