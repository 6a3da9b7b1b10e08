// The front placer and the text-id label when they start.
using GameScreenBench;
using GameScripts.Screens.Common;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class SmallScreenScriptTests
    {
        ScreenBench bench;

        [SetUp] public void Open() { bench = new ScreenBench(); }
        [TearDown] public void Close() { bench.Dispose(); }

        [Test]
        public void TheFrontPlacerShowsItsObjectAndMovesToTheFront()
        {
            GameObject window = bench.Child("window");
            window.transform.LocalPositionSetter(new Vector3(4f, 5f, 6f));
            GameObject shown = bench.Child("shown");
            shown.SetActiveRecursively(false);
            window.AddComponentOfType<FrontPlacer>().shownObject = shown;
            GameObject bare = bench.Child("bare");
            bare.transform.LocalPositionSetter(new Vector3(4f, 5f, 6f));
            bare.AddComponentOfType<FrontPlacer>();
            ScriptedInput.Frame();
            Assert.IsTrue(shown.activeSelf);
            foreach (GameObject placed in new[] { window, bare })
            {
                Vector3 local = ScreenBench.LocalPosition(placed);
                Assert.AreEqual(new[] { 0f, 0f, -300f }, new[] { local.x, local.y, local.z });
            }
        }

        [Test]
        public void ATextIdLabelWritesItsTextAndRemovesItself()
        {
            GameObject holder = bench.Child("label");
            UITextWidget text = holder.AddComponentOfType<UITextWidget>();
            holder.AddComponentOfType<TextIdLabel>().textId = 42;
            GameObject without = bench.Child("no widget");
            without.AddComponentOfType<TextIdLabel>().textId = 42;
            ScriptedInput.Frames(2);
            Assert.AreEqual(FixtureTexts.Format(42), text.GetText());
            Assert.IsNull(holder.GetComponent<TextIdLabel>());
            Assert.IsNull(without.GetComponent<TextIdLabel>());
        }
    }
}
