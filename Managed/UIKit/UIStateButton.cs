// A sprite-swapping button: its image shows the normal, hovered, pressed or disabled sprite, and
// disabling it also switches its collider off so that it receives no touches.
using TarnuEngine;

namespace UIKit
{
    public class UIStateButton : MonoBehaviour
    {
        public string disabledSprite;
        public string hoverSprite;
        public string pressedSprite;
        public string normalSprite;
        public UIImageWidget image;
        public bool isEnabled = true;

        public bool IsEnabled { get { return isEnabled; } }

        // The button's object carries a collider: disabling stops its touches.
        public void SetEnabled(bool enabled)
        {
            collider.enabled = enabled;
            isEnabled = enabled;
            ShowSprite(enabled ? normalSprite : disabledSprite);
        }

        public void Refresh() { image.SnapToPixels(); }

        void Start()
        {
            if (image == null)
                image = GetComponent<UIImageWidget>();
        }

        void OnHover(bool isOver)
        {
            if (image != null && isEnabled)
                ShowSprite(isOver ? hoverSprite : normalSprite);
        }

        void OnPress(bool isPressed)
        {
            if (image != null && isEnabled)
                ShowSprite(isPressed ? pressedSprite : normalSprite);
        }

        void ShowSprite(string spriteName)
        {
            image.SetSpriteName(spriteName);
            image.SnapToPixels();
        }
    }
}
