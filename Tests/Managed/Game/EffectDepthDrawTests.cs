// The effect follower and the cover effect drawn offscreen with their target through one layer
// batch: each effect one depth step behind its target, so where the two overlap the target's red
// stand covers the effect's blue spark; the same effect in front of the target shows blue there.
using GameScreenBench;
using GameScripts.Screens.Character;
using NUnit.Framework;
using SpriteAnim;
using Tarnu.Tests.Support;
using TarnuEngine;
using Object = TarnuEngine.Object;
using Sprite = SpriteAnim.Sprite;

namespace GameTests
{
    [TestFixture]
    public class EffectDepthDrawTests
    {
        const int Layer = 12;
        // The figure's sprites are 8 x 8; scaled 25 times they cover 200 x 200 pixels.
        const float Scale = 25.0f;

        static SpriteMaterialTemplate DepthSorted()
        {
            var figure = (SpriteMaterialTemplate)Resources.LoadByPath("figure/template");
            var template = ScriptableObject.CreateInstanceOfType<SpriteMaterialTemplate>();
            template.mode = figure.mode;
            template.shader = figure.shader;
            template.depthSorted = true;
            SpriteMaterialCache.Register(template);
            return template;
        }

        // The renderer on the object; the target shows the idle clip's stand sprite, the effect its clip.
        static SpriteRenderer Renderer(GameObject holder, SpriteMaterialTemplate template, string clip, Vector3 at)
        {
            // The layer first: a renderer joins its object's layer when it is enabled.
            holder.layer = Layer;
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            renderer.template = template;
            if (clip != null)
                renderer.AddSprite(((SpriteAnimationClip)Resources.LoadByPath(clip)).components[0].keyFrames[0].sprite);
            holder.transform.LocalScaleSetter(new Vector3(Scale, Scale, 1));
            holder.transform.PositionSetter(at);
            return renderer;
        }

        static byte[] Rgb(int x, int y)
        {
            byte[] pixel = SurfacePixels.Read(128 + x, 128 + y);
            return new[] { pixel[0], pixel[1], pixel[2] };
        }

        static void Draw(Camera camera, SpriteLayerBatchRenderer batch, params SpriteRenderer[] renderers)
        {
            foreach (SpriteRenderer renderer in renderers)
                renderer.Apply();
            batch.Rebuild(false, new Vector3(0, 0, 0), 0);
            camera.Render();
        }

        static readonly byte[] Red = { 255, 0, 0 }, Blue = { 0, 0, 255 };

        [TestCase(false, TestName = "TheFollowerIsDrawnBehindItsTarget")]
        [TestCase(true, TestName = "TheCoverEffectIsDrawnBehindItsTarget150UnitsAbove")]
        public void TheTargetCoversTheEffectWhereTheyOverlap(bool cover)
        {
            using (var bench = new CharacterBench())
            using (new ModelBench(bench.bench))
            {
                Camera camera = SurfacePixels.AddPixelCamera(bench.bench.Child("camera"));
                SpriteMaterialTemplate template = DepthSorted();
                GameObject batchHolder = bench.bench.Child("batch");
                batchHolder.AddComponent("MeshFilter");
                batchHolder.AddComponent("MeshRenderer");
                var batch = batchHolder.AddComponentOfType<SpriteLayerBatchRenderer>();
                batch.layerMask = 1 << Layer;

                float targetY = cover ? -75 : 0;
                SpriteRenderer target = Renderer(bench.bench.Child("target"), template, "figure/idle", new Vector3(0, targetY, 0));
                target.depthOrder = 5;
                GameObject effectHolder = bench.bench.Child("effect");
                SpriteRenderer effect = Renderer(effectHolder, template, null, new Vector3(90, 90, 0));
                effectHolder.AddComponentOfType<SpriteAnimation>().playAutomatically = false;
                if (cover)
                {
                    var script = effectHolder.AddComponentOfType<AvatarCoverEffect>();
                    Assert.IsTrue(script.Play(target.TransformGetter()));
                    script.Step();
                }
                else
                {
                    var script = effectHolder.AddComponentOfType<SpriteEffectFollower>();
                    script.CacheComponents();
                    script.Attach(target.TransformGetter());
                    script.FollowTarget();
                }
                var animation = effectHolder.GetComponent<SpriteAnimation>();
                Assert.IsTrue(animation.IsPlaying("spark"));
                animation.Advance(0.0f);
                animation.Apply();
                Assert.AreEqual(6, effect.depthOrder);
                Assert.AreEqual(targetY + (cover ? 150 : 0), effect.TransformGetter().PositionGetter().y, 1e-3);

                Draw(camera, batch, target, effect);
                CollectionAssert.AreEqual(Red, Rgb(0, 0), "the target covers the effect");
                if (cover)
                {
                    CollectionAssert.AreEqual(Blue, Rgb(0, 90), "the effect alone above the target");
                    CollectionAssert.AreEqual(Red, Rgb(0, -90), "the target alone");
                }

                effect.depthOrder = 4;
                Draw(camera, batch, target, effect);
                CollectionAssert.AreEqual(Blue, Rgb(0, 0), "one step in front, the effect shows");
                Object.DestroyImmediateDefault(template);
            }
        }
    }
}
