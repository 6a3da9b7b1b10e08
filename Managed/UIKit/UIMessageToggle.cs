// A labelled toggle that only reports switching on to its receivers.
using TarnuEngine;

namespace UIKit
{
    public class UIMessageToggle : UIAnnouncingSwitch
    {
        public UIWidget label;

        public UIMessageToggle() { messageArgument = 0; }

        void Awake()
        {
            if (label == null)
                label = GetComponent<UIWidget>();
        }

        protected override bool HasGuard() { return label != null; }

        protected override void ShowState(bool state) {}
    }
}
