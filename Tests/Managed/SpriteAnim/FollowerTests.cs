// Slot attachments placed after each animation apply, and the transform point follower.
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace SpriteAnimEngineTests
{
    [TestFixture]
    public class FollowerTests
    {
        // A player at (10, 0, 0) whose body slot sits at (2, 1) turned 90 degrees, and an attacher
        // placing a target at depth 7 one unit along the slot's x, turned 5 degrees more.
        static SpriteSlotAttacher Attacher(SpriteScene scene, string slotName, out GameObject target)
        {
            SpriteAnimationClip clip = PlayerTests.Clip(scene, "hold", AnimationLinearCurve.WrapLoop,
                                                        PlayerTests.Key(0, 2, 1, 90), PlayerTests.Key(10, 2, 1, 90));
            SpriteAnimation player = PlayerTests.Player(scene, clip);
            player.TransformGetter().PositionSetter(new Vector3(10, 0, 0));
            target = scene.Make("sword", 0);
            target.transform.PositionSetter(new Vector3(-3, -3, 7));
            var attacher = player.GameObjectGetter().AddComponentOfType<SpriteSlotAttacher>();
            attacher.attachments = new[]
            {
                new SpriteSlotAttachment { target = target, slotName = slotName, offset = new Vector2(1, 0), rotationOffset = 5 },
            };
            player.Play("hold");
            return attacher;
        }

        static void AssertPlaced(GameObject target, float x, float y, float z, float angle)
        {
            Vector3 at = target.transform.PositionGetter();
            Assert.AreEqual(x, at.x, 1e-4f, "x");
            Assert.AreEqual(y, at.y, 1e-4f, "y");
            Assert.AreEqual(z, at.z, 1e-4f, "z");
            Assert.AreEqual(angle, target.transform.EulerAnglesGetter().z, 1e-3f, "angle");
        }

        [Test]
        public void AttachmentsFollowTheirSlotInXAndYOnly()
        {
            using (var scene = new SpriteScene())
            {
                GameObject target;
                SpriteSlotAttacher attacher = Attacher(scene, "body", out target);
                var player = attacher.GameObjectGetter().GetComponent<SpriteAnimation>();
                player.Apply();
                AssertPlaced(target, 12, 2, 7, 95);

                // Mirrored by the renderer's scale: the point flips, the angle does not.
                attacher.spriteRenderer.scale = new Vector2(-1, 1);
                player.Apply();
                AssertPlaced(target, 8, 2, 7, 95);

                // Disabled, it no longer listens.
                attacher.enabled = false;
                target.transform.PositionSetter(new Vector3(0, 0, 0));
                player.Apply();
                Assert.AreEqual(0.0f, target.transform.PositionGetter().x);
            }
        }

        [Test]
        public void AnUnknownSlotLeavesTheAttachmentWhereItIs()
        {
            using (var scene = new SpriteScene())
            {
                GameObject target;
                SpriteSlotAttacher attacher = Attacher(scene, "tail", out target);
                attacher.GameObjectGetter().GetComponent<SpriteAnimation>().Apply();
                AssertPlaced(target, -3, -3, 7, 0);
            }
        }

        [Test]
        public void PointFollowerTakesTheSourcesLocalPoint()
        {
            using (var scene = new SpriteScene())
            {
                GameObject source = scene.Make("source", 0);
                source.transform.PositionSetter(new Vector3(5, 0, 2));
                source.transform.RotationSetter(Quaternion.FromEulerDegrees(0, 0, 90));
                var follower = scene.Make("follower", 0).AddComponentOfType<TransformPointFollower>();
                follower.source = source.transform;
                follower.offset = new Vector2(1, 0);
                follower.Place();
                Vector3 at = follower.TransformGetter().PositionGetter();
                Assert.AreEqual(5.0f, at.x, 1e-4f);
                Assert.AreEqual(1.0f, at.y, 1e-4f);
                Assert.AreEqual(2.0f, at.z, 1e-4f);
            }
        }
    }
}
