// The scripted-input support's widget tree text, compared with an expected text.
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace UIKitEngineTests
{
    [TestFixture]
    public class WidgetTreeTests
    {
        [Test]
        public void TheTreeListsEachObjectWithItsWidget()
        {
            var scene = new KitScene();
            try
            {
                UISpriteAtlas atlas = scene.MakeAtlas("atlas", KitScene.Sprite("red", new Rect(0, 0, 8, 8)));
                atlas.SetMaterial(scene.MakeTexturedMaterial(8, 8));
                UIDrawPanel panel = scene.MakePanel("screen");
                var image = scene.Make("icon", panel.TransformGetter()).AddComponentOfType<UIImageWidget>();
                image.SetAtlas(atlas);
                image.SetDepth(3);
                image.SetColor(new Color(1.0f, 0.0f, 0.0f, 1.0f));
                scene.Make("hidden", panel.TransformGetter()).SetActive(false);
                Assert.AreEqual("screen active\n" +
                                "screen/icon active UIImageWidget depth 3 colour FF0000FF sprite red\n" +
                                "screen/hidden inactive\n", WidgetTree.Print(panel.GameObjectGetter()));
                Assert.AreSame(image.GameObjectGetter(), ScriptedInput.Find("screen/icon"));
                Assert.IsNull(ScriptedInput.Find("screen/missing"));
            }
            finally
            {
                scene.Dispose();
            }
        }
    }
}
