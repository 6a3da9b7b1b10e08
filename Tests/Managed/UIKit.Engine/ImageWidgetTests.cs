// The image widget: its sprite name and atlas, the texture coordinates taken from the atlas entry,
// its quad and the anchor offset with the sprite's margins.
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace UIKitEngineTests
{
    [TestFixture]
    public class ImageWidgetTests
    {
        KitScene scene;
        UISpriteAtlas atlas;
        UIImageWidget widget;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            atlas = scene.MakeAtlas("atlas", KitScene.Sprite("first", new Rect(0, 0, 16, 8)), KitScene.Sprite("second", new Rect(16, 8, 16, 24)));
            atlas.SetMaterial(scene.MakeTexturedMaterial(64, 32));
            UIDrawPanel panel = scene.MakePanel("panel");
            widget = scene.Make("image", panel.TransformGetter()).AddComponentOfType<UIImageWidget>();
        }

        [TearDown]
        public void DropScene() { scene.Dispose(); }

        // Clears the changed flag as a rebuild does.
        void Rebuild() { widget.RebuildGeometry(Matrix4x4.IdentityGetter(), false, false); }

        static void AssertRect(Rect expected, Rect actual)
        {
            Assert.AreEqual(expected.XGetter(), actual.XGetter(), 1e-6f);
            Assert.AreEqual(expected.YGetter(), actual.YGetter(), 1e-6f);
            Assert.AreEqual(expected.WidthGetter(), actual.WidthGetter(), 1e-6f);
            Assert.AreEqual(expected.HeightGetter(), actual.HeightGetter(), 1e-6f);
        }

        [Test]
        public void AnAtlasOnAnUnnamedWidgetBringsItsMaterialAndFirstSpriteInTexCoords()
        {
            widget.SetAtlas(atlas);
            Assert.AreSame(atlas.GetMaterial(), widget.GetMaterial());
            Assert.AreEqual("first", widget.GetSpriteName());
            Assert.AreSame(atlas.GetSprite("first"), widget.GetSprite());
            // Pixels (0, 0, 16, 8) of 64 x 32, y downward: u 0..0.25, v 0.75..1.
            AssertRect(new Rect(0.0f, 0.75f, 0.25f, 0.25f), widget.GetOuterUV());

            widget.SetSpriteName("second");
            AssertRect(new Rect(0.25f, 0.0f, 0.25f, 0.75f), widget.GetOuterUV());
            Assert.AreEqual(1, widget.GetPanel().GetWidgets().Count);
        }

        // Setting a material re-registers the widget with its panel, which refreshes the sprite.
        [Test]
        public void AMaterialSetOnAnAtlasWidgetIsKeptWhenThePanelTakesItBack()
        {
            widget.SetAtlas(atlas);
            Material own = scene.MakeTexturedMaterial(16, 16);
            widget.SetMaterial(own);
            Assert.AreSame(own, widget.GetMaterial());
            CollectionAssert.Contains(widget.GetPanel().GetWidgets(), widget);
            Assert.AreSame(atlas.GetSprite("first"), widget.GetSprite(), "the name looked up again");
        }

        [Test]
        public void NameChangesMarkTheWidgetOnlyWhenTheyChangeSomething()
        {
            widget.SetAtlas(atlas);
            Rebuild();
            widget.SetSpriteName("first");
            Assert.IsFalse(widget.IsChanged(), "the same name");

            widget.SetSpriteName("unknown");
            Assert.IsTrue(widget.IsChanged());
            Assert.IsNull(widget.GetSprite());
            AssertRect(new Rect(0.0f, 0.75f, 0.25f, 0.25f), widget.GetOuterUV());

            Rebuild();
            widget.SetSpriteName("");
            Assert.IsTrue(widget.IsChanged(), "a name dropped");
            Assert.AreEqual("", widget.GetSpriteName());
            Rebuild();
            widget.SetSpriteName(null);
            Assert.IsFalse(widget.IsChanged(), "already empty");

            Rebuild();
            widget.SetAtlas(atlas);
            Assert.IsFalse(widget.IsChanged(), "the same atlas");
        }

        [Test]
        public void TexCoordAtlasesAreUsedAsTheyAreAndNothingIsTakenWithoutATexture()
        {
            UISpriteAtlas texCoords = scene.MakeAtlas("uv", KitScene.Sprite("only", new Rect(0.5f, 0.25f, 0.5f, 0.5f)));
            texCoords.SetMaterial(scene.MakeTexturedMaterial(64, 32));
            texCoords.SetCoordinates(AtlasCoordinates.TexCoords);
            texCoords.GetSpriteList()[0].outer = new Rect(0.5f, 0.25f, 0.5f, 0.5f);
            widget.SetAtlas(texCoords);
            AssertRect(new Rect(0.5f, 0.25f, 0.5f, 0.5f), widget.GetOuterUV());

            UISpriteAtlas bare = scene.MakeAtlas("bare", KitScene.Sprite("only", new Rect(0, 0, 8, 8)));
            bare.SetMaterial(scene.MakeMaterial());
            widget.SetAtlas(bare);
            Assert.IsFalse(widget.UpdateUVs());
            AssertRect(new Rect(0.5f, 0.25f, 0.5f, 0.5f), widget.GetOuterUV());
        }

        [Test]
        public void TheQuadRunsTopRightBottomRightBottomLeftTopLeft()
        {
            widget.SetAtlas(atlas);
            var positions = new GrowList<Vector3>();
            var uvs = new GrowList<Vector2>();
            var colors = new GrowList<Color>();
            widget.SetColor(Color.Blue);
            widget.FillGeometry(positions, uvs, colors);
            CollectionAssert.AreEqual(new[] { new Vector3(1, 0, 0), new Vector3(1, -1, 0), new Vector3(0, -1, 0), new Vector3(0, 0, 0) }, positions.ToArray());
            CollectionAssert.AreEqual(new[] { new Vector2(0.25f, 1.0f), new Vector2(0.25f, 0.75f), new Vector2(0.0f, 0.75f), new Vector2(0.0f, 1.0f) }, uvs.ToArray());
            CollectionAssert.AreEqual(new[] { Color.Blue, Color.Blue, Color.Blue, Color.Blue }, colors.ToArray());
        }

        [Test]
        public void PivotOffsetsTakeTheSpritesMarginsIn()
        {
            SpriteEntry entry = atlas.GetSprite("first");
            widget.SetAtlas(atlas);
            var cases = new[]
            {
                new { anchor = AnchorPoint.Center, left = 0.1f, right = 0.3f, top = 0.2f, bottom = 0.0f, offset = new Vector2(-0.6f, 0.4f) },
                new { anchor = AnchorPoint.TopLeft, left = 0.1f, right = 0.3f, top = 0.2f, bottom = 0.0f, offset = new Vector2(0.1f, -0.2f) },
                new { anchor = AnchorPoint.BottomRight, left = 0.1f, right = 0.3f, top = 0.2f, bottom = 0.25f, offset = new Vector2(-1.3f, 1.25f) },
                new { anchor = AnchorPoint.Right, left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f, offset = new Vector2(-1.0f, 0.5f) },
            };
            foreach (var c in cases)
            {
                entry.paddingLeft = c.left;
                entry.paddingRight = c.right;
                entry.paddingTop = c.top;
                entry.paddingBottom = c.bottom;
                widget.SetAnchorPoint(c.anchor);
                Vector2 offset = widget.GetPivotOffset();
                Assert.AreEqual(c.offset.x, offset.x, 1e-6f, c.anchor.ToString());
                Assert.AreEqual(c.offset.y, offset.y, 1e-6f, c.anchor.ToString());
            }
            widget.SetSpriteName("");
            Assert.AreEqual(Vector2.Zero, widget.GetPivotOffset(), "no sprite");
        }
    }
}
