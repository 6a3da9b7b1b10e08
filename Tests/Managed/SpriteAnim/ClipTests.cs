// Clip data: the sample clips read back, baking, the time curve, the upgrade and refused data.
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;
using Sprite = SpriteAnim.Sprite;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class ClipTests
    {
        [SetUp]
        public void LoadScripts() { KitScripts.Load(); }

        static SpriteAnimationKeyFrame Key(int frame, Sprite sprite = null, float scaleX = 1.0f)
        {
            return new SpriteAnimationKeyFrame { frame = frame, sprite = sprite, scale = new Vector2(scaleX, 1.0f) };
        }

        static SpriteAnimationClip Clip(params SpriteAnimationKeyFrame[] keys)
        {
            var clip = ScriptableObject.CreateInstanceOfType<SpriteAnimationClip>();
            clip.root.childIndices = new[] { 0 };
            clip.components[0].parentIndex = SpriteAnimationComponent.RootIndex;
            clip.components[0].name = "body";
            clip.components[0].keyFrames = keys;
            clip.Initialize(true);
            return clip;
        }

        static SpriteAnimationCurve CurveOf(SpriteAnimationComponent component, int property)
        {
            foreach (SpriteAnimationCurve curve in component.curves)
                if (curve.property == property)
                    return curve;
            return null;
        }

        [Test]
        public void BakingGivesLengthTimeCurveAndConstantCurves()
        {
            var a = ScriptableObject.CreateInstanceOfType<Sprite>();
            var b = ScriptableObject.CreateInstanceOfType<Sprite>();
            SpriteAnimationClip clip = Clip(Key(10, b, 2.0f), Key(0, a, 2.0f));
            Assert.AreEqual(0.5f, clip.Length, 1e-6f);
            Assert.AreEqual(10.051f, clip.timeCurve.endValue, 1e-4f);
            SpriteAnimationComponent body = clip.components[0];
            Assert.AreEqual("/body", body.path);
            Assert.AreEqual(0, body.keyFrames[0].frame);
            Assert.IsTrue(body.keyFrames[0].hasSprite);
            Assert.IsNull(CurveOf(body, 5), "default scale y dropped");
            SpriteAnimationCurve scaleX = CurveOf(body, 4);
            Assert.IsNotNull(scaleX, "constant scale 2 kept");
            Assert.AreEqual(0, scaleX.animated);
            Assert.AreEqual(2.0f, scaleX.baseValue);

            // The sprite switches 0.001 s before its key and holds between keys.
            var values = (float[])SpriteAnimationCurve.NeutralValues.Clone();
            var target = new SpriteTransform();
            Assert.AreSame(body.keyFrames[0], body.SampleAbsolute(0.3f, target, values));
            Assert.AreSame(a, target.sprite);
            Assert.AreEqual(2.0f, values[4]);
            Assert.AreSame(body.keyFrames[1], body.SampleAbsolute(0.4995f, new SpriteTransform(), values));
            Assert.AreSame(body.keyFrames[0], body.SampleAbsolute(0.498f, new SpriteTransform(), values));
            Object.DestroyImmediateDefault(clip);
        }

        [Test]
        public void SubClipFlagWithoutClipIsCleared()
        {
            SpriteAnimationKeyFrame last = Key(4);
            last.subClipActive = true;
            SpriteAnimationClip clip = Clip(Key(0), last);
            Assert.IsFalse(last.subClipActive);
            Assert.AreEqual(4, clip.lastFrame);
            Object.DestroyImmediateDefault(clip);
        }

        [Test]
        public void SampleClipsReadBackUpgradedAndWithSubClip()
        {
            var idle = (SpriteAnimationClip)Resources.LoadByPath("sprites/idle");
            var walk = (SpriteAnimationClip)Resources.LoadByPath("sprites/walk");
            Assert.IsNotNull(idle);
            Assert.AreEqual(2, idle.wrapMode);
            Assert.AreEqual(20, idle.frameRate);
            Assert.AreEqual("body", idle.components[0].name);
            Assert.AreEqual("idle0", idle.components[0].keyFrames[1].sprite.name);
            Assert.AreEqual(0.5f, idle.Length, 1e-6f);
            // walk was stored at 0.451: upgraded, each key's layer the component's.
            Assert.AreEqual(SpriteAnimationClip.CurrentVersion, walk.dataVersion);
            foreach (SpriteAnimationKeyFrame key in walk.components[0].keyFrames)
                Assert.AreEqual(6, key.layer);
            Assert.AreSame(idle, walk.components[0].keyFrames[2].subClip);
            Assert.AreEqual(20, walk.lastFrame);
            Assert.AreEqual(1.0f, walk.Length, 1e-6f);
            Assert.AreEqual(2.0f, walk.components[0].keyFrames[1].position.x);
        }

        [Test]
        public void DataPointingOutsideTheClipIsRefused()
        {
            using (var log = new KitLog())
            {
                var clip = (SpriteAnimationClip)Resources.LoadByPath("sprites/corrupt");
                Assert.IsNotNull(clip);
                Assert.AreEqual(new[] { 0 }, clip.root.childIndices);
                SpriteAnimationComponent body = clip.components[0];
                Assert.AreEqual(SpriteAnimationComponent.NoParent, body.parentIndex);
                foreach (SpriteAnimationCurve curve in body.curves)
                    Assert.Less(curve.property, SpriteAnimationCurve.SampleCount);
                Assert.AreEqual(4, log.Count(SpriteAnimConstants.BadClipDataMessage), string.Join("\n", log.messages.ToArray()));
                Assert.AreSame(body.keyFrames[0], body.SampleAbsolute(0.9f, new SpriteTransform(), new float[SpriteAnimationCurve.SampleCount]));
            }
        }

        [Test]
        public void RebakeOnlyWhenAsked()
        {
            SpriteAnimationClip clip = Clip(Key(0), Key(4));
            SpriteAnimationCurve[] baked = clip.components[0].curves;
            clip.components[0].keyFrames[1].frame = 8;
            clip.Initialize(false);
            Assert.AreSame(baked, clip.components[0].curves);
            clip.Initialize(true);
            Assert.AreNotSame(baked, clip.components[0].curves);
            Object.DestroyImmediateDefault(clip);
        }
    }
}
