// Which pointer notification fires the designer-attached actions, for the short and the long
// trigger sets, with the play direction the long set hands on.
using NUnit.Framework;
using UIKit;

namespace UIKitTests
{
    [TestFixture]
    public class PointerTriggerTests
    {
        const PointerNotification Click = PointerNotification.Click;
        const PointerNotification Hover = PointerNotification.Hover;
        const PointerNotification Press = PointerNotification.Press;

        // trigger, notification, its bool, fires
        [TestCase(ActionTrigger.OnClick, Click, true, true)]
        [TestCase(ActionTrigger.OnClick, Hover, true, false)]
        [TestCase(ActionTrigger.OnClick, Press, false, false)]
        [TestCase(ActionTrigger.OnHoverBegin, Hover, true, true)]
        [TestCase(ActionTrigger.OnHoverBegin, Hover, false, false)]
        [TestCase(ActionTrigger.OnHoverEnd, Hover, false, true)]
        [TestCase(ActionTrigger.OnHoverEnd, Press, false, false)]
        [TestCase(ActionTrigger.OnPressBegin, Press, true, true)]
        [TestCase(ActionTrigger.OnPressBegin, Click, true, false)]
        [TestCase(ActionTrigger.OnPressEnd, Press, false, true)]
        [TestCase(ActionTrigger.OnPressEnd, Press, true, false)]
        public void ShortSet(ActionTrigger trigger, PointerNotification notification, bool state, bool fires)
        {
            Assert.AreEqual(fires, PointerTriggers.Fires(trigger, notification, state));
        }

        // trigger, notification, its bool, fires, direction when fired
        [TestCase(PlayTrigger.OnClick, Click, true, true, true)]
        [TestCase(PlayTrigger.OnClick, Press, true, false, false)]
        [TestCase(PlayTrigger.OnHover, Hover, true, true, true)]
        [TestCase(PlayTrigger.OnHover, Hover, false, true, false)]
        [TestCase(PlayTrigger.OnHover, Press, true, false, false)]
        [TestCase(PlayTrigger.OnPress, Press, true, true, true)]
        [TestCase(PlayTrigger.OnPress, Press, false, true, false)]
        [TestCase(PlayTrigger.OnPress, Click, true, false, false)]
        [TestCase(PlayTrigger.OnHoverBegin, Hover, true, true, true)]
        [TestCase(PlayTrigger.OnHoverBegin, Hover, false, false, false)]
        [TestCase(PlayTrigger.OnHoverEnd, Hover, false, true, false)]
        [TestCase(PlayTrigger.OnPressBegin, Press, true, true, true)]
        [TestCase(PlayTrigger.OnPressBegin, Hover, true, false, false)]
        [TestCase(PlayTrigger.OnPressEnd, Press, false, true, false)]
        [TestCase(PlayTrigger.OnPressEnd, Press, true, false, false)]
        public void LongSet(PlayTrigger trigger, PointerNotification notification, bool state, bool fires, bool forward)
        {
            bool direction;
            Assert.AreEqual(fires, PointerTriggers.Fires(trigger, notification, state, out direction));
            if (fires)
                Assert.AreEqual(forward, direction);
        }
    }
}
