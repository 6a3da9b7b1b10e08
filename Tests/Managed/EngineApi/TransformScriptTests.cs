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
