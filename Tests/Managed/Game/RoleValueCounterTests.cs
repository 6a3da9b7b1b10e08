// The role-value counter on the bench: a rise of the role record's counter pops a label up that
// counts from the shown value to the new one, holds and floats away; a fall only takes the value.
using GameScreenBench;
using GameScripts.Screens.Effects;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class RoleValueCounterTests
    {
        ScreenBench bench;
        RoleValueCounter counter;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            GameObject template = bench.Child("popup template");
            template.AddComponentOfType<TweenPopup>().label = UIKitTools.AddChild(template).AddComponentOfType<UITextWidget>();
            counter = bench.Child("counter").AddComponentOfType<RoleValueCounter>();
            counter.popupPrefab = template;
            ScreenBench.Hub.playerHeader = new SocketStruct088 { Field19 = 10 };
            counter.Init();
        }

        [TearDown] public void Close() { bench.Dispose(); }

        [Test]
        public void ARiseCountsUpOnThePopupThenHoldsAndFloatsAway()
        {
            ScreenBench.Hub.playerHeader.Field19 = 40;
            counter.OnRoleChanged();
            Assert.IsNotNull(counter.popupInstance);
            Assert.AreEqual("10", counter.popup.label.GetText(), "from the shown value");
            Assert.AreSame(counter.GameObjectGetter(), counter.popup.receiver);
            var shown = new System.Collections.Generic.List<string>();
            for (int i = 0; i < 30 && !counter.popup.opened; ++i)
            {
                ScriptedInput.Frame(0.1);
                shown.Add(counter.popup.label.GetText());
            }
            Assert.IsTrue(counter.popup.opened, "it floats away after its hold");
            Assert.Contains("25", shown, "counting in between");
            Assert.AreEqual("40", counter.popup.label.GetText());
            Assert.AreEqual(40, counter.shown);
            Assert.IsFalse(counter.animating);
        }

        [Test]
        public void AFallOnlyTakesTheValue()
        {
            ScreenBench.Hub.playerHeader.Field19 = 4;
            counter.OnRoleChanged();
            Assert.IsNull(counter.popupInstance);
            Assert.AreEqual(4, counter.shown);
        }
    }
}
