// The sprite renderer inside the engine: slots, quads written on apply, automatic depth, anchors,
// visibility and visibility areas.
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Sprite = SpriteAnim.Sprite;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class RendererTests
    {
        SpriteScene scene;
        Sprite sprite;
        SpriteMaterialTemplate template;

        [SetUp]
        public void MakeScene()
        {
            scene = new SpriteScene();
            sprite = scene.MakeSprite(scene.Solid(Color.White));
            template = scene.Template(3, true, null);
        }

        [TearDown]
        public void DestroyScene() { scene.Dispose(); }

        [Test]
        public void WithoutATemplateNothingIsApplied()
        {
            SpriteRenderer renderer = scene.Renderer("r", 0, null);
            int applied = 0;
            renderer.appliedEvent = r => ++applied;
            renderer.AddSprite(sprite);
            renderer.Apply();
            Assert.AreEqual(0, applied);
            Assert.AreEqual(0u, renderer.primitives[0].textureId);
            renderer.template = template;
            renderer.Apply();
            Assert.AreEqual(1, applied);
            Assert.AreEqual(sprite.TextureId, renderer.primitives[0].textureId);
            Assert.IsTrue(renderer.dirty);
        }

        [Test]
        public void SlotsGrowToTwiceTheNeedAndRemoveBySwapping()
        {
            SpriteRenderer renderer = scene.Renderer("r", 0, template);
            Assert.AreEqual(1, renderer.capacity);
            renderer.AddSprite(sprite);
            Assert.AreEqual(4, renderer.capacity);
            Assert.AreEqual(4, renderer.primitives.Length);
            Assert.AreSame(renderer.primitives, renderer.member.primitives);
            renderer.AddSprite(sprite);
            renderer.AddSprite(sprite);
            Assert.AreEqual(4, renderer.capacity);
            renderer.AddSprite(sprite);
            Assert.AreEqual(10, renderer.capacity);
            Assert.AreEqual(4, renderer.countHolder.value);

            renderer.Clear();
            for (int i = 0; i < 3; ++i)
                renderer.AddSprite(sprite);
            renderer.GetTransform(0).name = "zero";
            renderer.GetTransform(2).name = "two";
            SpritePrimitive lastPrimitive = renderer.primitives[2];
            renderer.RemoveSlot(0);
            Assert.AreEqual(2, renderer.UsedCount);
            Assert.AreEqual(2, renderer.member.Count);
            Assert.AreEqual("two", renderer.GetTransform(0).name);
            Assert.AreEqual(0, renderer.GetTransform(0).index);
            Assert.AreSame(lastPrimitive, renderer.primitives[0]);
            Assert.AreSame(renderer.FindSlot("two"), renderer.GetTransform(0));
            Assert.IsNull(renderer.FindSlot("zero"));
            Assert.IsNull(renderer.GetTransform(2).sprite);
        }

        [Test]
        public void FreedOverrideSpritesWaitForASlotOfTheSamePath()
        {
            SpriteRenderer renderer = scene.Renderer("r", 0, template);
            var arm = new SpriteAnimationComponent("arm") { path = "/body/arm" };
            arm.pathHash = arm.path.GetHashCode();
            var leg = new SpriteAnimationComponent("leg") { path = "/body/leg" };
            leg.pathHash = leg.path.GetHashCode();
            SpriteTransform slot = renderer.AllocateSlot(arm);
            Assert.AreEqual("arm", slot.name);
            Assert.AreSame(slot, renderer.FindSlot("/body/arm"));
            Assert.AreSame(slot, renderer.FindSlot("arm"));
            Sprite other = scene.MakeSprite(scene.Solid(Color.Red));
            slot.SetOverrideSprite(other);
            renderer.RemoveSlot(0);
            Assert.IsNull(renderer.FindSlot("/body/arm"));

            Assert.IsFalse(renderer.AllocateSlot(leg).hasOverrideSprite);
            SpriteTransform again = renderer.AllocateSlot(arm);
            Assert.AreSame(other, again.overrideSprite);
            Assert.AreEqual(0, renderer.pendingOverrideSprites.Count);
        }

        [Test]
        public void QuadsTakeShearColoursKeysAndDepth()
        {
            SpriteRenderer renderer = scene.Renderer("r", 0, template);
            renderer.AddSprite(sprite);
            SpriteTransform slot = renderer.GetTransform(0);
            slot.shear = new Vector2(0, 1);
            slot.subOrder = 2;
            renderer.depthOrder = 84;
            renderer.cornerColors = new[] { new Color(1, 0, 0, 1), new Color(0, 1, 0, 1), new Color(0, 0, 1, 1), new Color(1, 1, 0, 1) };
            renderer.color = new Color(0.5f, 1, 1, 1);
            sprite.corners = new[] { new Vector3(0, 1, 0), new Vector3(1, 1, 0), new Vector3(1, 0, 0), new Vector3(0, 0, 0) };
            renderer.Apply();

            SpritePrimitive p = renderer.primitives[0];
            Assert.AreSame(p, slot.primitive);
            Assert.AreEqual(10.50390625f, p.depth);
            Assert.AreEqual(new Vector3(-1, 1, 10.50390625f), p.vertices[0], "k2 shears x by -y");
            Assert.AreEqual(new Vector3(0, 1, 10.50390625f), p.vertices[1]);
            Assert.AreEqual(new Color(0.5f, 0, 0, 1), p.colors[0]);
            Assert.AreEqual(new Color(0, 1, 0, 1), p.colors[1]);
            Assert.AreEqual(new Color(0.5f, 1, 0, 1), p.colors[2], "vertex 2 takes corner colour 3");
            Assert.AreEqual(new Color(0, 0, 1, 1), p.colors[3], "vertex 3 takes corner colour 2");
            float unused;
            long rendererKey = SpriteDrawKey.RendererKey(3, true, 0, 84, true, renderer.GameObjectGetter().InstanceIdGetter(), out unused);
            Assert.AreEqual(SpriteDrawKey.QuadKey(rendererKey, true, 2, sprite.TextureId), p.key);

            // A hidden slot keeps its vertices but is no longer drawable.
            slot.visible = false;
            renderer.Apply();
            Assert.AreEqual(0u, p.textureId);
            Assert.IsFalse(p.visible);
            Assert.AreEqual(new Vector3(-1, 1, 10.50390625f), p.vertices[0]);
        }

        // plane, position -> vertex 0 of the sprite's corner (-2, 2) at depth order 8 (depth 1).
        [TestCase(SpriteRenderPlane.XY, 10, 20, 30, 8, 22, 1)]
        [TestCase(SpriteRenderPlane.XZ, 10, 20, 30, 8, -1, 32)]
        [TestCase(SpriteRenderPlane.ZY, 10, 20, 30, -1, 22, 28)]
        public void PlanesPlaceQuadsOnTheirAxes(int plane, float x, float y, float z, float vx, float vy, float vz)
        {
            SpriteRenderer renderer = scene.Renderer("r", 0, template);
            renderer.plane = plane;
            renderer.depthOrder = 8;
            renderer.AddSprite(sprite);
            renderer.TransformGetter().PositionSetter(new Vector3(x, y, z));
            renderer.Apply();
            Assert.AreEqual(new Vector3(vx, vy, vz), renderer.primitives[0].vertices[0]);
        }

        [Test]
        public void AutomaticDepthTakesLayerAndOrderFromZ()
        {
            SpriteRenderer renderer = scene.Renderer("r", 0, template);
            renderer.automaticDepth = true;
            renderer.TransformGetter().PositionSetter(new Vector3(3, 4, 1100.3f));
            renderer.Apply();
            Assert.AreEqual(17, renderer.GameObjectGetter().layer);
            Assert.AreEqual(17, renderer.layer);
            Assert.AreEqual(98, renderer.depthOrder);
            Assert.AreEqual(1100.25f, renderer.TransformGetter().PositionGetter().z);
        }

        [Test]
        public void AnchorsMoveTheQuadsAndBoundsFollow()
        {
            SpriteRenderer renderer = scene.Renderer("r", 0, template);
            Assert.AreEqual(0.0f, renderer.radius, "no quad: the bounds are the position");
            renderer.TransformGetter().PositionSetter(new Vector3(10, 20, 0));
            renderer.Apply();
            Assert.AreEqual(new Vector2(10, 20), renderer.boundsCentre);
            Assert.AreEqual(0.0f, renderer.radius);

            renderer.AddSprite(sprite);
            sprite.corners = new[] { new Vector3(0, 4, 0), new Vector3(6, 4, 0), new Vector3(6, 0, 0), new Vector3(0, 0, 0) };
            renderer.anchorMode = SpriteAnchorMode.Center;
            renderer.Apply();
            Assert.AreEqual(new Vector2(10, 20), renderer.boundsCentre);
            Assert.AreEqual(new Vector3(7, 22, 0), renderer.primitives[0].vertices[0]);
            Assert.AreEqual((float)System.Math.Sqrt(13.0), renderer.radius, 1e-5f);

            renderer.anchorMode = 11;
            renderer.Apply();
            Assert.AreEqual(new Vector3(19, 43, 0), renderer.primitives[0].vertices[0], "shifted by (10, 20) - (1, 1)");
        }

        [Test]
        public void HidingDeactivatesAtOnceAndShowingAtTheNextApply()
        {
            SpriteRenderer renderer = scene.Renderer("r", 5, template);
            Assert.IsTrue(renderer.member.active);
            Assert.IsTrue(renderer.member.InBucket);
            renderer.SetVisible(false);
            Assert.IsFalse(renderer.member.active);
            renderer.SetVisible(true);
            Assert.IsFalse(renderer.member.active);
            renderer.Apply();
            Assert.IsTrue(renderer.member.active);
        }

        [Test]
        public void ARendererReRegistersWhenEnabledAfterARegistryReset()
        {
            SpriteRenderer renderer = scene.Renderer("r", 6, template);
            SpriteLayerRegistry.Reset();
            Assert.IsFalse(renderer.member.InBucket);
            renderer.enabled = false;
            renderer.enabled = true;
            Assert.IsTrue(renderer.member.InBucket);
            Assert.AreSame(renderer.member, SpriteLayerRegistry.Instance.Bucket(6).Member(0));
        }

        [Test]
        public void WholeRenderersAreCulledByTheirBounds()
        {
            SpriteRenderer renderer = scene.Renderer("r", 0, template);
            renderer.AddSprite(sprite);
            renderer.Apply();
            var events = new System.Collections.Generic.List<bool>();
            renderer.visibilityEvent = (r, shown) => events.Add(shown);
            float reach = renderer.radius + 10.0f;
            renderer.UpdateVisibility(reach, 0, 0, 10.0f);
            Assert.IsTrue(renderer.member.active);
            renderer.UpdateVisibility(reach + 0.01f, 0, 0, 10.0f);
            Assert.IsFalse(renderer.member.active);
            renderer.UpdateVisibility(0, 0, 0, 10.0f);
            renderer.visible = false;
            renderer.UpdateVisibility(0, 0, 0, 10.0f);
            renderer.UpdateVisibility(0, 0, 0, 10.0f);
            CollectionAssert.AreEqual(new[] { false, true, false }, events);
        }

        [Test]
        public void AreasShowAndHideTheirSlots()
        {
            SpriteRenderer renderer = scene.Renderer("r", 0, template);
            renderer.areas = new[] { new SpriteVisibilityArea { slots = new[] { 1, 40 }, x = 0, y = 0, width = 6, height = 8 } };
            renderer.AddSprite(sprite);
            renderer.AddSprite(sprite);
            renderer.enabled = false;
            renderer.enabled = true;
            Assert.IsTrue(renderer.hasAreas);
            var events = new System.Collections.Generic.List<bool>();
            renderer.visibilityEvent = (r, shown) => events.Add(shown);

            // r = |(3, 4)| = 5: a viewer at 5 + 2 is just in range.
            renderer.UpdateVisibility(7, 0, 0, 2);
            Assert.IsTrue(renderer.GetTransform(1).visible);
            renderer.UpdateVisibility(7, 0, 0, 2);
            renderer.UpdateVisibility(7.01f, 0, 0, 2);
            Assert.IsFalse(renderer.GetTransform(1).visible);
            Assert.IsFalse(renderer.primitives[1].visible);
            Assert.IsTrue(renderer.GetTransform(0).visible);
            Assert.IsTrue(renderer.member.active);
            CollectionAssert.AreEqual(new[] { true, false }, events);
            Assert.AreEqual(1, scene.log.Count(SpriteRenderer.AreaSlotOutOfRangeMessage), "slot 40 is skipped, logged once");

            // The first update writes and raises even when the area starts out of range.
            renderer.areas[0].evaluated = false;
            renderer.GetTransform(1).visible = true;
            renderer.UpdateVisibility(100, 0, 0, 2);
            Assert.IsFalse(renderer.GetTransform(1).visible);
            Assert.AreEqual(3, events.Count);
        }
    }
}
