using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace EngineApiTests
{
    [TestFixture]
    public class TransformScriptTests
    {
        static void AssertNear(Vector3 expected, Vector3 actual)
        {
            Assert.Less(Vector3.Distance(expected, actual), 1e-4f, "expected " + expected + " got " + actual);
        }

        static Transform Make(string name) { return new GameObject(name).transform; }

        [Test]
        public void PositionsRotationsAndParents()
        {
            Transform parent = Make("parent");
            Transform child = Make("child");
            parent.PositionSetter(new Vector3(1f, 2f, 3f));
            child.parent = parent;
            Assert.IsTrue(child.parent == parent);
            AssertNear(new Vector3(-1f, -2f, -3f), child.LocalPositionGetter());
            child.LocalPositionSetter(new Vector3(1f, 0f, 0f));
            AssertNear(new Vector3(2f, 2f, 3f), child.PositionGetter());
            parent.RotationSetter(Quaternion.AngleAxis(90f, Vector3.AxisY));
            AssertNear(new Vector3(1f, 2f, 2f), child.PositionGetter());
            AssertNear(new Vector3(0f, 90f, 0f), child.EulerAnglesGetter());
            AssertNear(new Vector3(0f, 0f, -1f), child.RightGetter());
            Assert.IsTrue(child.root == parent);
            Assert.IsTrue(child.IsChildOf(parent));
            Assert.IsTrue(child.IsChildOf(child));
            Assert.IsFalse(parent.IsChildOf(child));
            child.parent = null;
            AssertNear(new Vector3(1f, 2f, 2f), child.PositionGetter());
            Assert.IsTrue(child.parent == null);
        }

        [Test]
        public void TranslateInOwnAndWorldSpaceIgnoresScale()
        {
            Transform t = Make("mover");
            t.RotationSetter(Quaternion.AngleAxis(90f, Vector3.AxisY));
            t.LocalScaleSetter(new Vector3(2f, 2f, 2f));
            t.TranslateBy(new Vector3(1f, 0f, 0f));
            AssertNear(new Vector3(0f, 0f, -1f), t.PositionGetter());
            t.TranslateBy(new Vector3(1f, 0f, 0f), Transform.WorldSpace);
            AssertNear(new Vector3(1f, 0f, -1f), t.PositionGetter());
        }

        [Test]
        public void RotateAroundTheOriginMovesAndTurns()
        {
            Transform t = Make("orbit");
            t.PositionSetter(new Vector3(1f, 0f, 0f));
            t.RotateAround(Vector3.Zero, Vector3.AxisY, 90f);
            AssertNear(new Vector3(0f, 0f, -1f), t.PositionGetter());
            AssertNear(new Vector3(1f, 0f, 0f), t.ForwardGetter());
            t.RotateByEuler(0f, -90f, 0f);
            AssertNear(new Vector3(0f, 0f, 1f), t.ForwardGetter());
        }

        [Test]
        public void LookAtTurnsTheForwardAxis()
        {
            Transform t = Make("looker");
            Quaternion before = t.RotationGetter();
            t.LookAt(t.PositionGetter());
            Assert.IsTrue(before.Equals(t.RotationGetter()));
            t.LookAt(new Vector3(0f, 5f, 0f));
            AssertNear(new Vector3(0f, 1f, 0f), t.ForwardGetter());
            t.LookAt((Transform)null);
            t.LookAt(new Vector3(3f, 0f, 0f));
            AssertNear(new Vector3(1f, 0f, 0f), t.ForwardGetter());
        }

        [Test]
        public void ChildrenFindAndOutOfBounds()
        {
            Transform root = Make("root");
            Transform a = Make("a");
            Transform b = Make("b");
            a.parent = root;
            b.parent = a;
            Assert.AreEqual(1, root.childCount);
            Assert.AreEqual(1, root.GetChildCount());
            Assert.IsTrue(root.Find("a/b") == b);
            Assert.IsTrue(root.FindChildByName("a") == a);
            Assert.IsTrue(root.Find("missing") == null);
            var names = new List<string>();
            foreach (Transform child in root)
                names.Add(child.name);
            CollectionAssert.AreEqual(new[] { "a" }, names);
            foreach (int index in new[] { -1, 1 })
            {
                var e = Assert.Throws<TarnuException>(() => root.GetChild(index));
                Assert.AreEqual("Transform child out of bounds", e.Message);
            }
            Assert.Throws<TarnuException>(() => b.GetChild(0));
            Assert.IsFalse(b.GetEnumerator().MoveNext());
            var enumerator = root.GetEnumerator();
            Assert.Throws<TarnuException>(() => { object o = enumerator.Current; });
        }

        [Test]
        public void DetachChildrenKeepsWorldPoses()
        {
            Transform root = Make("holder");
            root.PositionSetter(new Vector3(0f, 10f, 0f));
            Transform[] children = { Make("c0"), Make("c1"), Make("c2") };
            foreach (Transform c in children)
                c.parent = root;
            children[1].LocalPositionSetter(new Vector3(1f, 0f, 0f));
            root.DetachChildren();
            Assert.AreEqual(0, root.childCount);
            AssertNear(new Vector3(1f, 10f, 0f), children[1].PositionGetter());
            foreach (Transform c in children)
                Assert.IsTrue(c.parent == null);
        }

        [Test]
        public void HasChangedIsSetAgainByChanges()
        {
            Transform t = Make("flag");
            t.hasChanged = false;
            Assert.IsFalse(t.hasChanged);
            t.LocalScaleSetter(new Vector3(3f, 3f, 3f));
            Assert.IsTrue(t.hasChanged);
            AssertNear(new Vector3(3f, 3f, 3f), t.LossyScaleGetter());
        }

        [Test]
        public void MatricesAndPointConversions()
        {
            Transform t = Make("matrix");
            t.PositionSetter(new Vector3(1f, 2f, 3f));
            t.LocalScaleSetter(new Vector3(2f, 2f, 2f));
            Matrix4x4 toWorld = t.LocalToWorldMatrixGetter();
            AssertNear(new Vector3(3f, 2f, 3f), toWorld.TransformPointAffine(new Vector3(1f, 0f, 0f)));
            AssertNear(new Vector3(3f, 2f, 3f), t.TransformPoint(1f, 0f, 0f));
            AssertNear(new Vector3(1f, 0f, 0f), t.InverseTransformPoint(new Vector3(3f, 2f, 3f)));
            AssertNear(new Vector3(1f, 0f, 0f), t.WorldToLocalMatrixGetter().TransformPointAffine(new Vector3(3f, 2f, 3f)));
            AssertNear(new Vector3(1f, 0f, 0f), t.TransformDirection(1f, 0f, 0f));
        }

        // The watch read gives the local pose, the activity in the hierarchy (a parent's counts) and
        // the named behaviour's enabled state; a null or destroyed behaviour reads as not enabled.
        [Test]
        public void WatchStateReadsPoseActivityAndBehaviour()
        {
            Transform parent = Make("watch parent");
            Transform t = Make("watched");
            t.parent = parent;
            t.LocalPositionSetter(new Vector3(1f, 2f, 3f));
            t.LocalRotationSetter(Quaternion.AngleAxis(30f, Vector3.AxisZ));
            t.LocalScaleSetter(new Vector3(4f, 5f, 6f));
            Light light = t.GameObjectGetter().AddComponentOfType<Light>();
            TransformWatchState state;
            t.GetWatchState(light, out state);
            Assert.IsTrue(state.localPosition.Equals(t.LocalPositionGetter()));
            Assert.IsTrue(state.localRotation.Equals(t.LocalRotationGetter()));
            Assert.IsTrue(state.localScale.Equals(t.LocalScaleGetter()));
            Assert.IsTrue(state.activeInHierarchy);
            Assert.IsTrue(state.behaviourEnabled);

            light.enabled = false;
            parent.GameObjectGetter().SetActive(false);
            t.GetWatchState(light, out state);
            Assert.IsFalse(state.activeInHierarchy);
            Assert.IsFalse(state.behaviourEnabled);

            parent.GameObjectGetter().SetActive(true);
            light.enabled = true;
            t.GetWatchState(null, out state);
            Assert.IsTrue(state.activeInHierarchy);
            Assert.IsFalse(state.behaviourEnabled);
            Object.DestroyImmediateDefault(light);
            t.GetWatchState(light, out state);
            Assert.IsFalse(state.behaviourEnabled);
            Assert.IsTrue(state.localScale.Equals(new Vector3(4f, 5f, 6f)));
        }

        // The placement read gives the bits of the separate reads: the world pose, the local scales
        // multiplied up the parents in turn and the game object's layer.
        [Test]
        public void PlacementReadsTheWorldPoseTheScaleProductAndTheLayer()
        {
            Transform top = Make("placement top");
            Transform middle = Make("placement middle");
            Transform t = Make("placement");
            middle.parent = top;
            t.parent = middle;
            top.LocalScaleSetter(new Vector3(1.3f, 0.7f, 2.1f));
            middle.LocalScaleSetter(new Vector3(0.9f, 1.7f, -0.3f));
            middle.LocalRotationSetter(Quaternion.AngleAxis(23f, new Vector3(0.2f, 0.4f, 1f)));
            t.LocalScaleSetter(new Vector3(1.1f, -2.3f, 0.6f));
            t.LocalPositionSetter(new Vector3(0.5f, -4.25f, 3f));
            t.GameObjectGetter().layer = 9;
            TransformPlacement placement;
            t.GetPlacement(out placement);
            Vector3 product = t.LocalScaleGetter();
            for (Transform above = t.parent; above != null; above = above.parent)
            {
                Vector3 ancestor = above.LocalScaleGetter();
                product = new Vector3(product.x * ancestor.x, product.y * ancestor.y, product.z * ancestor.z);
            }
            Assert.IsTrue(placement.position.Equals(t.PositionGetter()));
            Assert.IsTrue(placement.rotation.Equals(t.RotationGetter()));
            Assert.IsTrue(placement.scaleProduct.Equals(product), "the product up the parents");
            Assert.AreEqual(9, placement.layer);
        }

        // Placing points gives the bits of the managed product and TransformPointAffine; arrays too
        // short for the count are refused before anything is written.
        [Test]
        public void PlacePointsMatchesTheManagedArithmetic()
        {
            Transform parent = Make("place parent");
            Transform t = Make("placed");
            t.parent = parent;
            parent.LocalRotationSetter(Quaternion.AngleAxis(17f, new Vector3(0.3f, 1f, 0.2f)));
            parent.LocalScaleSetter(new Vector3(1.3f, 0.7f, 2.1f));
            t.LocalPositionSetter(new Vector3(0.123f, -4.56f, 7.89f));
            t.LocalRotationSetter(Quaternion.AngleAxis(-41f, new Vector3(1f, 0.5f, -0.25f)));
            Matrix4x4 toSpace = parent.WorldToLocalMatrixGetter();
            toSpace.m03 += 0.37f;
            toSpace.m21 -= 0.011f;
            Vector3[] points = { new Vector3(0.5f, -0.5f, 0f), new Vector3(-1.75f, 0.3f, 2.2f), new Vector3(3.1f, 9.7f, -0.9f) };
            Vector3[] placed = new Vector3[4];
            Matrix4x4 product;
            t.PlacePoints(ref toSpace, points, placed, 3, out product);
            Matrix4x4 expected = toSpace * t.LocalToWorldMatrixGetter();
            for (int i = 0; i < 16; ++i)
                Assert.AreEqual(expected[i], product[i], "entry " + i);
            for (int i = 0; i < 3; ++i)
                Assert.IsTrue(expected.TransformPointAffine(points[i]).Equals(placed[i]), "point " + i);
            Assert.IsTrue(placed[3] == Vector3.Zero);

            Vector3[] untouched = new Vector3[2];
            Assert.Throws<System.ArgumentException>(() => t.PlacePoints(ref toSpace, points, untouched, 3, out product));
            Assert.Throws<System.ArgumentException>(() => t.PlacePoints(ref toSpace, points, placed, -1, out product));
            Assert.Throws<System.NullReferenceException>(() => t.PlacePoints(ref toSpace, null, placed, 0, out product));
            Assert.IsTrue(untouched[0] == Vector3.Zero && untouched[1] == Vector3.Zero);
        }

        [Test]
        public void DestroyedTransformRaisesNullReference()
        {
            GameObject go = new GameObject("gone");
            Transform t = go.transform;
            Object.DestroyImmediateDefault(go);
            Assert.Throws<System.NullReferenceException>(() => t.PositionGetter());
        }
    }
}
