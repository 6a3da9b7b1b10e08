// One speaker panel of the story dialogue: the speaker's name, the typed text and a portrait.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Story
{
    public class DialogueSpeakerPanel : MonoBehaviour
    {
        public UITextureWidget portrait;
        public UITextWidget nameLabel;
        public UITextWidget textLabel;

        public bool IsShown() { return GameObjectGetter().activeSelf; }

        // Showing also shows the panel's parent object (not its other children).
        public void SetShown(bool show)
        {
            if (IsShown() == show)
                return;
            GameObjectGetter().SetActiveRecursively(show);
            Transform parent = TransformGetter().parent;
            if (show && parent != null)
                parent.GameObjectGetter().SetActive(true);
        }

        public void SetName(string text)
        {
            if (nameLabel != null)
                nameLabel.SetText(text ?? "");
        }

        public void SetText(string text)
        {
            if (textLabel != null)
                textLabel.SetText(text ?? "");
        }

        // A path that loads no texture clears the portrait.
        public void SetPortrait(string path)
        {
            Material material = portrait != null ? portrait.GetMaterial() : null;
            if (material != null)
                material.MainTextureSetter(Resources.Load(path, typeof(Texture)) as Texture);
        }

        public void ClearPortrait()
        {
            Material material = portrait != null ? portrait.GetMaterial() : null;
            if (material != null)
                material.MainTextureSetter(null);
        }
    }
}
