// A marker shown while its object's animation plays: it hides itself when the animation ends.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Overlays
{
    public class SpriteMarker : MonoBehaviour
    {
        public new SpriteRenderer renderer;
        public bool shown;

        void Awake() { renderer = GetComponent<SpriteRenderer>(); }

        public void Show()
        {
            if (renderer != null)
                renderer.SetVisible(true);
            GameObjectGetter().SetActive(true);
            shown = true;
            Animation played = GetComponent<Animation>();
            if (played != null)
                played.Play();
        }

        public void Hide()
        {
            GameObjectGetter().SetActive(false);
            if (renderer != null)
                renderer.SetVisible(false);
            Animation played = GetComponent<Animation>();
            if (played != null)
                played.Stop();
            shown = false;
        }

        void Update()
        {
            Animation played = GetComponent<Animation>();
            if (played != null && played.isPlaying)
                return;
            GameObjectGetter().SetActive(false);
            if (renderer != null)
                renderer.SetVisible(false);
        }
    }
}
