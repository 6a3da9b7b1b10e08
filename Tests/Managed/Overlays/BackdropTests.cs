// The backdrop stage on the prefab of the test data and the scrolling strip of tiles.
using GameScripts.SceneKit;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKitEngineTests;

namespace OverlaysTests
{
    [TestFixture]
    public class BackdropTests
    {
        const string StagePath = "stage/sample";
        KitScene scene;

        [SetUp]
        public void MakeScene()
        {
            scene = new KitScene();
            BackdropStage.Reset();
        }

        [TearDown]
        public void DropScene()
        {
            BackdropStage.DestroyNow();
            scene.Dispose();
        }

        // The scene's main camera with a view area of the size, at the position.
        Camera2D MainCamera(Vector3 at, float width, float height)
        {
            GameObject holder = scene.Make(SceneObjectNames.MainCameraName, null);
            holder.AddComponent("Camera");
            var area = holder.AddComponentOfType<Camera2D>();
            area.designWidth = width;
            area.designHeight = height;
            holder.transform.PositionSetter(at);
            return area;
        }

        static Transform Find(string name) { return GameObject.Find(name).transform; }

        static float[] Xy(Transform t) { Vector3 p = t.PositionGetter(); return new[] { p.x, p.y }; }

        [Test]
        public void ShowingTheSamePathAgainPutsTheLayoutBackWithoutLoading()
        {
            MainCamera(new Vector3(500, 100, -10), 960, 40);
            BackdropStage.Show(StagePath, null);
            GameObject root = GameObject.Find(SceneObjectNames.StageRootName);
            Assert.IsNotNull(root, "instantiated under the stage root's name");
            Assert.AreEqual(StagePath, BackdropStage.currentPath);
            Assert.IsNull(root.GetComponent<StageEditorGuide>(), "the editor guide goes outside the editor");
            Transform near = Find(SceneObjectNames.FirstLayerName);
            Assert.AreEqual(0, near.GetChild(0).GetComponent<SpriteRenderer>().depthOrder, "the near layer's sprites at depth 0");
            Assert.AreEqual(new[] { 10f, 8f }, Xy(Find(SceneObjectNames.SecondLayerName)), "(500 - 480) x 0.5 and (100 - 20) x 0.1");
            Assert.AreEqual(new[] { 20f, 0f }, Xy(Find(SceneObjectNames.ThirdLayerName)), "the view's left edge");

            float[] rootAt = Xy(root.transform), nearAt = Xy(near);
            root.transform.PositionSetter(new Vector3(-100, -100, 0));
            near.PositionSetter(new Vector3(300, 300, 0));
            Find(SceneObjectNames.SecondLayerName).PositionSetter(new Vector3(1, 1, 1));
            var state = near.GetComponent<BackdropLayerState>();
            state.valueA = 99;
            BackdropStage.Show(StagePath, null);
            Assert.IsTrue(root == GameObject.Find(SceneObjectNames.StageRootName), "the same stage, nothing loaded");
            Assert.AreEqual(rootAt, Xy(root.transform));
            Assert.AreEqual(nearAt, Xy(near));
            Assert.AreEqual(new[] { 10f, 8f }, Xy(Find(SceneObjectNames.SecondLayerName)));
            Assert.AreEqual(3, state.valueA, "the saved scroll state back");
            Assert.AreEqual(4, state.valueB);

            BackdropStage.DestroyNow();
            Assert.IsTrue(root == null, "destroyed at once");
            Assert.IsNull(BackdropStage.currentPath);
        }

        [Test]
        public void WithoutACameraTheStageIsBuiltButNoLayerCapturedAndAMissingPrefabLeavesNone()
        {
            BackdropStage.Show(StagePath, null);
            Assert.IsNotNull(GameObject.Find(SceneObjectNames.StageRootName));
            Assert.AreEqual(new[] { 5f, 6f }, new[] { BackdropStage.rootPosition.x, BackdropStage.rootPosition.y }, "the root's position saved");
            Assert.AreEqual(0.0f, BackdropStage.firstPosition.x, "no layer captured");
            BackdropStage.Show("stage/missing", null);
            Assert.IsNull(GameObject.Find(SceneObjectNames.StageRootName), "the old stage went, no new one");
            Assert.IsNull(BackdropStage.currentPath);
        }

        [Test]
        public void ThePlaceholderStageHasItsThreeLayersAndTheDefaultsMarkTheirSprites()
        {
            BackdropStage.BuildPlaceholder();
            Assert.Contains(SceneObjectNames.PlaceholderLogText, scene.messages);
            GameObject root = scene.Keep(GameObject.Find(SceneObjectNames.StageRootName));
            Assert.IsNotNull(root.GetComponent<StageEditorGuide>(), "added by its class name");
            var middle = Find(SceneObjectNames.SecondLayerName).GetComponent<BackdropLayerFactor>();
            Assert.AreEqual(new[] { 0.7f, 0.1f }, new[] { middle.factorX, middle.factorY });
            Assert.AreEqual(0.0f, Find(SceneObjectNames.ThirdLayerName).GetComponent<BackdropLayerFactor>().factorX);
            Transform near = Find(SceneObjectNames.FirstLayerName);
            Assert.IsNotNull(near.GetComponent<BackdropLayerState>());
            Assert.IsNotNull(near.GetComponent<ScrollingBackdrop>());
            Assert.AreSame(root.transform, near.parent);

            var tile = scene.Add<SpriteRenderer>("tile", Find(SceneObjectNames.SecondLayerName));
            tile.updateMode = SpriteUpdateMode.None;
            Assert.AreSame(root, BackdropStage.ApplyDefaults());
            Assert.AreEqual(2, tile.depthOrder);
            Assert.AreEqual(SpriteUpdateMode.Update, tile.updateMode);
        }

        // A strip of tiles 960 apart, the first one's right edge at the view's left edge (-480).
        ScrollingBackdrop Strip(int tiles, float speedX)
        {
            var strip = scene.Add<ScrollingBackdrop>("strip");
            strip.tiles = new Transform[tiles];
            for (int i = 0; i < tiles; i++)
            {
                strip.tiles[i] = scene.Make("tile " + i, strip.TransformGetter()).transform;
                strip.tiles[i].LocalPositionSetter(new Vector3(-1440 + 960 * i, 0, 0));
            }
            strip.speedX = speedX;
            strip.speedY = 0.0f;
            OverlayScene.Send(strip, "Start");
            return strip;
        }

        [Test]
        public void TheTileLeavingTheViewMovesBehindTheLastOne()
        {
            MainCamera(new Vector3(0, 0, -10), 960, 640);
            ScrollingBackdrop strip = Strip(3, -100.0f);
            Transform first = strip.tiles[0], last = strip.tiles[2];
            strip.Step(0.0f);
            Assert.AreSame(first, strip.tiles[0], "its right edge at -480: still in view");
            strip.Step(0.01f);
            Assert.AreSame(last, strip.tiles[1], "left of -480: recycled");
            Assert.AreSame(first, strip.tiles[2]);
            Assert.AreEqual(last.PositionGetter().x + 960.0f, first.PositionGetter().x, 1e-3f, "960 right of the last");

            ScrollingBackdrop still = Strip(2, 0.0f);
            still.speedY = 50.0f;
            Transform stillFirst = still.tiles[0];
            still.TransformGetter().PositionSetter(new Vector3(-5000, 0, 0));
            still.Step(1.0f);
            Assert.AreSame(stillFirst, still.tiles[0], "speed 0: no recycling");
            Assert.AreEqual(50.0f, still.TransformGetter().PositionGetter().y, 1e-3f, "the y speed still moves the strip");
        }

        [Test]
        public void AOneTileStripJumps960RightOfItself()
        {
            MainCamera(new Vector3(0, 0, -10), 960, 640);
            ScrollingBackdrop strip = Strip(1, -100.0f);
            Transform only = strip.tiles[0];
            strip.Step(0.01f);
            Assert.AreSame(only, strip.tiles[0]);
            Assert.AreEqual(-1440.0f - 1.0f + 960.0f, only.PositionGetter().x, 1e-3f);

            ScrollingBackdrop gap = Strip(2, -100.0f);
            Transform kept = gap.tiles[0];
            gap.tiles[1] = null;
            gap.Step(0.01f);
            Assert.AreSame(kept, gap.tiles[0], "no place at the end: the tile stays in the strip");
        }
    }
}
