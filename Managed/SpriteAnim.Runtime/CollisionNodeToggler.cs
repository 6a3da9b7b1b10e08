// The events a collision node reports, and the component on each node that turns the engine's
// mouse, trigger, collision and controller-hit messages into one callback with its event code.
using System;
using TarnuEngine;

namespace SpriteAnim
{
    public enum NodeCollisionEvent
    {
        MouseEnter = 0, MouseOver = 1, MouseExit = 2, MouseDown = 3, MouseUp = 4, MouseUpAsButton = 5, MouseDrag = 6,
        TriggerEnter = 7, TriggerStay = 8, TriggerExit = 9,
        CollisionEnter = 10, CollisionStay = 11, CollisionExit = 12,
        ControllerHit = 13,
    }

    public delegate void CollisionNodeCallback(CollisionNodeToggler toggler, Collider collider, Collision collision,
                                               object controllerHit, NodeCollisionEvent code);

    public class CollisionNodeToggler : MonoBehaviour
    {
        public const int EventCount = 14;

        [NonSerialized] public CollisionNodeCallback callback = delegate {};
        public int kind;

        void Report(NodeCollisionEvent code) { callback(this, null, null, null, code); }

        void OnMouseEnter() { Report(NodeCollisionEvent.MouseEnter); }
        void OnMouseOver() { Report(NodeCollisionEvent.MouseOver); }
        void OnMouseExit() { Report(NodeCollisionEvent.MouseExit); }
        void OnMouseDown() { Report(NodeCollisionEvent.MouseDown); }
        void OnMouseUp() { Report(NodeCollisionEvent.MouseUp); }
        void OnMouseUpAsButton() { Report(NodeCollisionEvent.MouseUpAsButton); }
        void OnMouseDrag() { Report(NodeCollisionEvent.MouseDrag); }
        void OnTriggerEnter(Collider other) { callback(this, other, null, null, NodeCollisionEvent.TriggerEnter); }
        void OnTriggerStay(Collider other) { callback(this, other, null, null, NodeCollisionEvent.TriggerStay); }
        void OnTriggerExit(Collider other) { callback(this, other, null, null, NodeCollisionEvent.TriggerExit); }
        void OnCollisionEnter(Collision collision) { callback(this, null, collision, null, NodeCollisionEvent.CollisionEnter); }
        void OnCollisionStay(Collision collision) { callback(this, null, collision, null, NodeCollisionEvent.CollisionStay); }
        void OnCollisionExit(Collision collision) { callback(this, null, collision, null, NodeCollisionEvent.CollisionExit); }
        void OnControllerColliderHit(object hit) { callback(this, null, null, hit, NodeCollisionEvent.ControllerHit); }
    }

    // What a node event carries: the node, and the collider, collision or controller hit of the
    // engine message.
    public struct CollisionNodeInfo
    {
        public CollisionNodeToggler toggler;
        public Collider collider;
        public Collision collision;
        public object controllerHit;
    }
}
