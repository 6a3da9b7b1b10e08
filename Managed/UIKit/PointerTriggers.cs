// Which pointer notification fires a designer-attached action: the short trigger set of the sender
// and sound scripts, the long set (with a play direction) of the animation and transition triggers.
namespace UIKit
{
    public enum PointerNotification
    {
        Click,
        Hover,
        Press,
    }

    public enum ActionTrigger
    {
        OnClick = 0,
        OnHoverBegin = 1,
        OnHoverEnd = 2,
        OnPressBegin = 3,
        OnPressEnd = 4,
    }

    public enum PlayTrigger
    {
        OnClick = 0,
        OnHover = 1,
        OnPress = 2,
        OnHoverBegin = 3,
        OnHoverEnd = 4,
        OnPressBegin = 5,
        OnPressEnd = 6,
    }

    public static class PointerTriggers
    {
        // state: the notification's bool (true for a click).
        public static bool Fires(ActionTrigger trigger, PointerNotification notification, bool state)
        {
            switch (notification)
            {
                case PointerNotification.Click:
                    return trigger == ActionTrigger.OnClick;
                case PointerNotification.Hover:
                    return trigger == (state ? ActionTrigger.OnHoverBegin : ActionTrigger.OnHoverEnd);
                default:
                    return trigger == (state ? ActionTrigger.OnPressBegin : ActionTrigger.OnPressEnd);
            }
        }

        // forward: the play direction argument of the fired action.
        public static bool Fires(PlayTrigger trigger, PointerNotification notification, bool state, out bool forward)
        {
            forward = state;
            switch (notification)
            {
                case PointerNotification.Click:
                    forward = true;
                    return trigger == PlayTrigger.OnClick;
                case PointerNotification.Hover:
                    return trigger == PlayTrigger.OnHover || trigger == (state ? PlayTrigger.OnHoverBegin : PlayTrigger.OnHoverEnd);
                default:
                    return trigger == PlayTrigger.OnPress || trigger == (state ? PlayTrigger.OnPressBegin : PlayTrigger.OnPressEnd);
            }
        }
    }
}
