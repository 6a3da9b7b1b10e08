// The figure of the chosen class at role creation: the class's drawn figure standing still, the
// first frame of its idle clip ("figure/<model>/idle"), in the figures' material. A class without a
// figure (or a model without the clip) hides it, with one warning per model.
using System.Collections.Generic;
using System.Globalization;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Screens.Roles
{
    public class ClassFigure : MonoBehaviour
    {
        public const string ClipFormat = "figure/{0}/idle";
        public const string TemplatePath = "figure/template";

        public SpriteRenderer spriteRenderer;
        public SpriteAnimation spriteAnimation;
        public string shownModel;

        readonly HashSet<string> missing = new HashSet<string>();

        public static string ClipPath(string model) { return string.Format(CultureInfo.InvariantCulture, ClipFormat, model); }

        public void Show(string model)
        {
            if (spriteRenderer == null || spriteAnimation == null)
                return;
            var clip = string.IsNullOrEmpty(model) ? null : Resources.LoadByPath(ClipPath(model)) as SpriteAnimationClip;
            if (clip == null)
            {
                if (!string.IsNullOrEmpty(model) && missing.Add(model))
                    Debug.LogWarningMessage("Role creation: no figure clip \"" + ClipPath(model) + "\"");
                Hide();
                return;
            }
            if (spriteRenderer.template == null)
                spriteRenderer.template = Resources.LoadByPath(TemplatePath) as SpriteMaterialTemplate;
            spriteAnimation.Clear();
            spriteAnimation.AddClip(clip);
            spriteAnimation.Play(clip.name);
            spriteAnimation.Advance(0f);
            spriteAnimation.Apply();
            spriteAnimation.Pause(clip.name);
            shownModel = model;
        }

        public void Hide()
        {
            shownModel = null;
            if (spriteAnimation != null)
                spriteAnimation.Clear();
            if (spriteRenderer != null)
                spriteRenderer.Clear();
        }
    }
}
