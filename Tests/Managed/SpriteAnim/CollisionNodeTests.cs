// Collision nodes: created per enabled definition, placed on their slot after each apply, and
// their events forwarded; one trigger raised by the physics engine through a stepped frame.
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Sprite = SpriteAnim.Sprite;

namespace SpriteAnimEngineTests
{
    // Records the node messages sent to the controller's object.
    public class NodeMessageReceiver : MonoBehaviour
    {
        public readonly List<string> received = new List<string>();
        void OnNodeTriggerEnter(CollisionNodeInfo info) { received.Add("trigger " + info.collider.GameObjectGetter().name); }
        void OnNodeMouseDown(CollisionNodeInfo info) { received.Add("mouse down"); }
    }

    [TestFixture]
    public class CollisionNodeTests
    {
        [DllImport("__Internal")] static extern double TarnuTestHost_AdvanceRealtime(double seconds);
        [DllImport("__Internal")] static extern int TarnuTestHost_RunFrame();

        // A player whose body shows a 4 x 4 sprite at (3, 2) turned 30 degrees until frame 10, then
        // moves to (9, 9) with no sprite; a controller with a node on the body and a disabled one.
        static CollisionNodeController Controller(SpriteScene scene)
        {
            Sprite sprite = scene.MakeSprite(scene.Solid(Color.White));
            SpriteAnimationKeyFrame shown = PlayerTests.Key(0, 3, 2, 30), still = PlayerTests.Key(9, 3, 2, 30);
            shown.sprite = still.sprite = sprite;
            SpriteAnimationClip clip = PlayerTests.Clip(scene, "pose", AnimationLinearCurve.WrapOnce, shown, still);
            clip.components[0].keyFrames = new[] { shown, still, PlayerTests.Key(10, 9, 9) };
            clip.Initialize(true);
            SpriteAnimation player = PlayerTests.Player(scene, clip);
            var controller = player.GameObjectGetter().AddComponentOfType<CollisionNodeController>();
            controller.definitions.Add(new CollisionNodeDefinition { name = "/body", kind = 3, trigger = true, depth = 1.5f, boxDepth = 6 });
            controller.definitions.Add(new CollisionNodeDefinition { name = "/body", enabled = false });
            controller.Mode = CollisionNodeController.Nodes;
            player.Play("pose");
            return controller;
        }

        [Test]
        public void NodesAreMadePerEnabledDefinitionAndFollowTheirSlot()
        {
            using (var scene = new SpriteScene())
            {
                CollisionNodeController controller = Controller(scene);
                GameObject node = controller.definitions[0].nodeObject;
                Assert.IsNotNull(node);
                Assert.IsNull(controller.definitions[1].nodeObject, "a disabled definition gets no node");
                Assert.AreSame(controller.TransformGetter(), node.transform.parent);
                var box = (BoxCollider)node.GetComponent(typeof(BoxCollider));
                Vector3 size = box.SizeGetter();
                Assert.AreEqual(new[] { 1f, 1f, 10f }, new[] { size.x, size.y, size.z });
                Assert.AreEqual(3, node.GetComponent<CollisionNodeToggler>().kind);

                var player = controller.GameObjectGetter().GetComponent<SpriteAnimation>();
                player.Apply();
                Vector3 at = node.transform.LocalPositionGetter();
                Assert.AreEqual(new[] { 3f, 2f, 1.5f }, new[] { at.x, at.y, at.z });
                Assert.AreEqual(30.0f, node.transform.LocalEulerAnglesGetter().z, 1e-3f);
                size = box.SizeGetter();
                Assert.AreEqual(new[] { 4f, 4f, 6f }, new[] { size.x, size.y, size.z });
                Vector3 centre = box.CenterGetter();
                Assert.AreEqual(new[] { 0f, 0f, 0f }, new[] { centre.x, centre.y, centre.z }, "the pivot is the sprite's centre");

                // Without a sprite the slot moves on, the node stays.
                player.Advance(0.5f);
                player.Apply();
                Assert.AreEqual(9.0f, controller.GameObjectGetter().GetComponent<SpriteRenderer>().FindSlot("body").position.x, 1e-4f);
                Assert.AreEqual(3.0f, node.transform.LocalPositionGetter().x, 1e-4f);

                controller.Mode = CollisionNodeController.SingleBox;
                Assert.IsNull(controller.definitions[0].nodeObject, "leaving mode 2 destroys the nodes");
            }
        }

        [Test]
        public void EventsReachCallbacksAndOptionallyScripts()
        {
            using (var scene = new SpriteScene())
            {
                CollisionNodeController controller = Controller(scene);
                var receiver = controller.GameObjectGetter().AddComponentOfType<NodeMessageReceiver>();
                var toggler = controller.definitions[0].nodeObject.GetComponent<CollisionNodeToggler>();
                var called = new List<NodeCollisionEvent>();
                for (int code = 0; code < CollisionNodeToggler.EventCount; ++code)
                {
                    var captured = (NodeCollisionEvent)code;
                    controller.eventCallbacks[code] += info => called.Add(captured);
                }
                controller.OnNodeEvent(toggler, null, null, null, NodeCollisionEvent.MouseDown);
                controller.OnNodeEvent(toggler, null, null, null, (NodeCollisionEvent)14);
                controller.sendMessages = false;
                controller.OnNodeEvent(toggler, null, null, null, NodeCollisionEvent.MouseDown);
                CollectionAssert.AreEqual(new[] { NodeCollisionEvent.MouseDown, NodeCollisionEvent.MouseDown }, called);
                CollectionAssert.AreEqual(new[] { "mouse down" }, receiver.received, "code 14 ignored, no message with messages off");
            }
        }

        [Test]
        public void APhysicsTriggerOnANodeReachesTheController()
        {
            using (var scene = new SpriteScene())
            {
                CollisionNodeController controller = Controller(scene);
                var receiver = controller.GameObjectGetter().AddComponentOfType<NodeMessageReceiver>();
                var player = controller.GameObjectGetter().GetComponent<SpriteAnimation>();
                player.Apply();

                GameObject ball = scene.Make("ball", 0);
                ball.transform.PositionSetter(new Vector3(3, 2, 1.5f));
                ball.AddComponent("BoxCollider");
                ball.AddComponent("Rigidbody");
                TarnuTestHost_AdvanceRealtime(0.0);
                for (int i = 0; i < 4 && receiver.received.Count == 0; ++i)
                {
                    TarnuTestHost_AdvanceRealtime(0.05);
                    TarnuTestHost_RunFrame();
                }
                TarnuTestHost_AdvanceRealtime(0.0);
                Assert.Contains("trigger ball", receiver.received);
            }
        }
    }
}
