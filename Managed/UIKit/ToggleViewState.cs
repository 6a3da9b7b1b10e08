// A toggle that swaps its image's sprite and size by state and shows or hides a target object.
using TarnuEngine;

namespace UIKit
{
    public class ToggleViewState : UIAnnouncingSwitch
    {
        public GameObject target;
        public UIImageWidget image;
        public string offSprite;
        public string onSprite;
        public float offWidth;
        public float offHeight;
        public float onWidth;
        public float onHeight;
        // A click does nothing while there is no message argument.
        public bool requireArgument;

        // The entry game code calls.
        public void SetChecked(bool state) { Set(state); }

        void Awake()
        {
            if (image == null)
                image = GetComponent<UIImageWidget>();
        }

        protected override bool HasGuard() { return image != null; }

        protected override bool AcceptsClick() { return messageArgument != null || !requireArgument; }

        protected override void ShowState(bool state)
        {
            image.SetSpriteName(state ? onSprite : offSprite);
            image.SnapToPixels();
            if (offWidth > 0.0f && offHeight > 0.0f && onWidth > 0.0f && onHeight > 0.0f)
            {
                Transform shown = image.TransformGetter();
                Vector3 scale = shown.LocalScaleGetter();
                shown.LocalScaleSetter(new Vector3(state ? onWidth : offWidth, state ? onHeight : offHeight, scale.z));
            }
            ShowTarget();
        }

        protected override void Finish() { ShowTarget(); }

        void ShowTarget()
        {
            if (target != null)
                target.SetActiveRecursively(isChecked);
        }
    }
}
