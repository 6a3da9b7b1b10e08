// Gives the sprite renderer of its object its art by resource path: the bitmap font of a text
// renderer when it wakes (before any text is set), and a clip that its sprite animation plays once
// the animation has started. A scene's script fields
// cannot name objects of another data file, and the number fonts and the effects' clips are built
// apart from the scenes that show them. A path that holds nothing is logged.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class SpriteArtByPath : MonoBehaviour
    {
        public string fontPath = "";
        public string clipPath = "";

        void Awake()
        {
            if (!string.IsNullOrEmpty(fontPath))
                AssignFont();
        }

        void Start()
        {
            if (!string.IsNullOrEmpty(clipPath))
                PlayClip();
        }

        void AssignFont()
        {
            var text = GetComponent<BitmapFontTextRenderer>();
            var font = Resources.LoadByPath(fontPath) as BitmapFont;
            if (text == null || font == null)
            {
                Debug.LogErrorMessage("No bitmap font or no text renderer for the font at " + fontPath);
                return;
            }
            text.font = font;
        }

        void PlayClip()
        {
            var animation = GetComponent<SpriteAnimation>();
            SpriteAnimationClip clip = BattleClipLoader.Load(clipPath);
            if (animation == null || clip == null)
            {
                Debug.LogErrorMessage("No sprite clip or no sprite animation for the clip at " + clipPath);
                return;
            }
            animation.AddClip(clip);
            animation.Play(clip.name);
        }
    }
}
