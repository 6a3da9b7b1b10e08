// Physics ray casts from scripts against the engine's physics scene: picking under a camera ray,
// layer masks, short directions, box colliders and their bounds.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace PhysicsTests
{
    [TestFixture]
    public class RaycastTests
    {
        readonly List<GameObject> m_Made = new List<GameObject>();

        BoxCollider MakeBox(string name, Vector3 position, int layer)
        {
            var gameObject = new GameObject(name);
            m_Made.Add(gameObject);
            gameObject.transform.PositionSetter(position);
            gameObject.layer = layer;
            return (BoxCollider)gameObject.AddComponent("BoxCollider");
        }

        [TearDown]
        public void DestroyMadeObjects()
        {
            foreach (GameObject gameObject in m_Made)
                Object.DestroyImmediateDefault(gameObject);
            m_Made.Clear();
        }

        static Vector3 Cross(Vector3 a, Vector3 b)
        {
            return new Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        }

        // The ray of a pinhole camera through a point of its image plane (-1..1 on both axes).
        static Ray CameraRay(Vector3 eye, Vector3 target, float x, float y, float halfFieldTan)
        {
            Vector3 forward = (target - eye).NormalizedGetter();
            Vector3 right = Cross(Vector3.AxisY, forward).NormalizedGetter();
            Vector3 up = Cross(forward, right);
            return new Ray(eye, forward + right * (x * halfFieldTan) + up * (y * halfFieldTan));
        }

        [Test]
        public void PickingFindsTheFrontColliderOfTheMaskedLayers()
        {
            Vector3 eye = new Vector3(0f, 10f, -10f);
            Ray ray = CameraRay(eye, Vector3.Zero, 0.5f, -0.25f, 0.5f);
            BoxCollider front = MakeBox("front", ray.PointAt(8f), 8);
            BoxCollider middle = MakeBox("middle", ray.PointAt(12f), 9);
            BoxCollider back = MakeBox("back", ray.PointAt(16f), 0);
            MakeBox("aside", ray.PointAt(4f) + new Vector3(5f, 0f, 0f), 8);

            RaycastHit hit;
            Assert.IsTrue(Physics.RaycastRay(ray, out hit, 100f, -1));
            Assert.AreSame(front, hit.ColliderGetter());
            Assert.IsTrue(Physics.RaycastRay(ray, out hit, 100f, (1 << 9) | 1));
            Assert.AreSame(middle, hit.ColliderGetter());
            Assert.IsTrue(Physics.RaycastRay(ray, out hit, 100f, 1));
            Assert.AreSame(back, hit.ColliderGetter());
            Assert.IsFalse(Physics.RaycastRay(ray, out hit, 100f, 1 << 3));
            Assert.IsNull(hit.ColliderGetter());
            Assert.IsFalse(Physics.RaycastRay(ray, out hit, 6f, -1));
        }

        [Test]
        public void TheDirectionIsNormalisedAndShortDirectionsHitNothing()
        {
            BoxCollider box = MakeBox("target", new Vector3(0f, 0f, 10f), 0);
            RaycastHit hit;
            Assert.IsTrue(Physics.RaycastFrom(Vector3.Zero, new Vector3(0f, 0f, 50f), out hit, 100f, -1));
            Assert.AreSame(box, hit.ColliderGetter());
            Assert.AreEqual(9.5f, hit.PointGetter().z, 1e-5f);
            foreach (Vector3 direction in new[] { Vector3.Zero, new Vector3(0f, 0f, 1e-5f), new Vector3(0f, 0f, 5e-6f) })
            {
                Assert.IsFalse(Physics.RaycastFrom(Vector3.Zero, direction, out hit, 100f, -1));
                Assert.IsNull(hit.ColliderGetter());
            }
            Assert.IsTrue(Physics.RaycastInternal(Vector3.Zero, new Vector3(0f, 0f, 2e-5f), out hit, 100f, -1));
        }

        [Test]
        public void BoxCentreSizeAndBounds()
        {
            BoxCollider box = MakeBox("box", new Vector3(1f, 2f, 3f), 0);
            box.SizeSetter(new Vector3(2f, 4f, 6f));
            Assert.AreEqual(new Vector3(2f, 4f, 6f), box.SizeGetter());
            Assert.AreEqual(new Vector3(1f, 2f, 3f), box.ExtentsGetter());
            box.CenterSetter(new Vector3(0f, 1f, 0f));
            Assert.AreEqual(new Vector3(0f, 1f, 0f), box.CenterGetter());
            Bounds bounds = box.BoundsGetter();
            Assert.AreEqual(new Vector3(1f, 3f, 3f), bounds.CentreGetter());
            Assert.AreEqual(new Vector3(1f, 2f, 3f), bounds.ExtentsGetter());
            Assert.IsTrue(box.enabled);
            Assert.IsNull(box.attachedRigidbody);

            RaycastHit hit;
            Assert.IsTrue(Physics.RaycastFrom(new Vector3(1f, 3f, -10f), Vector3.AxisZ, out hit, 100f, -1));
            box.enabled = false;
            Assert.IsFalse(box.enabled);
            Assert.IsFalse(Physics.RaycastFrom(new Vector3(1f, 3f, -10f), Vector3.AxisZ, out hit, 100f, -1));
            Assert.AreEqual(new Vector3(1f, 2f, 3f), box.BoundsGetter().CentreGetter());
            box.enabled = true;
            box.isTrigger = true;
            Assert.IsTrue(Physics.RaycastFrom(new Vector3(1f, 3f, -10f), Vector3.AxisZ, out hit, 100f, -1));
        }

        [Test]
        public void DestroyedCollidersRaise()
        {
            BoxCollider box = MakeBox("gone", Vector3.Zero, 0);
            Object.DestroyImmediateDefault(box);
            Assert.Throws<System.NullReferenceException>(() => box.SizeGetter());
            Assert.Throws<System.NullReferenceException>(() => { bool enabled = box.enabled; });
        }
    }

    [TestFixture]
    public class PlaneTests
    {
        [Test]
        public void PlaneFromNormalAndPointIsNormalised()
        {
            Plane plane = new Plane(new Vector3(0f, 2f, 0f), new Vector3(0f, 1f, 0f));
            Assert.AreEqual(new Vector3(0f, 1f, 0f), plane.NormalGetter());
            Assert.AreEqual(-1f, plane.DistanceGetter());
        }

        [Test]
        public void RaycastPlaneCases()
        {
            Plane ground = new Plane(Vector3.AxisY, Vector3.Zero);
            float enter;
            Assert.IsTrue(ground.RaycastPlane(new Ray(new Vector3(0f, 5f, 0f), new Vector3(0f, -1f, 0f)), out enter));
            Assert.AreEqual(5f, enter, 1e-6f);
            // Parallel: no intersection, enter 0.
            Assert.IsFalse(ground.RaycastPlane(new Ray(new Vector3(0f, 5f, 0f), Vector3.AxisX), out enter));
            Assert.AreEqual(0f, enter);
            // Starting on the plane: enter 0, false.
            Assert.IsFalse(ground.RaycastPlane(new Ray(Vector3.Zero, new Vector3(0f, -1f, 1f)), out enter));
            Assert.AreEqual(0f, enter, 1e-6f);
            // Pointing away: behind the origin.
            Assert.IsFalse(ground.RaycastPlane(new Ray(new Vector3(0f, 5f, 0f), Vector3.AxisY), out enter));
            Assert.AreEqual(-5f, enter, 1e-6f);
        }
    }
}
