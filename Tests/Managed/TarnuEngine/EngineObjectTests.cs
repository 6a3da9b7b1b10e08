// Engine-object identity, equality and liveness as scripts see them.
using System;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace TarnuEngineTests
{
    public class Marker : MonoBehaviour {}

    [TestFixture]
    public class EngineObjectTests
    {
        [Test]
        public void TheSameEngineObjectAlwaysGivesTheSameWrapper()
        {
            var gameObject = new GameObject("same");
            Assert.AreSame(gameObject.transform, gameObject.transform);
            Assert.AreSame(gameObject, gameObject.transform.GameObjectGetter());
            Assert.AreSame(gameObject.transform, gameObject.GetComponent(typeof(Transform)));
            Object.DestroyImmediateDefault(gameObject);
        }

        [Test]
        public void ADestroyedWrapperComparesEqualToNullAndRaisesOnUse()
        {
            var gameObject = new GameObject("doomed");
            var other = new GameObject("other");
            Transform transform = gameObject.transform;
            int id = gameObject.GetHashCode();
            Assert.IsTrue(gameObject);
            Assert.IsFalse(gameObject.Equals("text"));
            Object.DestroyImmediateDefault(gameObject);
            Object.DestroyImmediate(other, true);

            Assert.IsTrue(gameObject == null);
            Assert.IsTrue(null == gameObject, "with the null on the left");
            Assert.IsFalse(gameObject != null);
            Assert.IsFalse(gameObject);
            Assert.IsTrue(gameObject == other, "two destroyed objects are equal");
            Assert.IsTrue(gameObject.Equals("text"));
            Assert.AreEqual(id, gameObject.GetHashCode());
            Assert.AreEqual("null", gameObject.ToString());
            Assert.Throws<NullReferenceException>(() => { string name = gameObject.name; });
            Assert.Throws<NullReferenceException>(() => gameObject.SetActive(true));
            // The pose accessors hand the wrapper's cached pointer to the engine: a cleared one raises.
            Assert.Throws<NullReferenceException>(() => transform.PositionGetter());
            Assert.Throws<NullReferenceException>(() => transform.LocalRotationSetter(Quaternion.IdentityGetter()));
            Transform none = null;
            Assert.Throws<NullReferenceException>(() => none.LocalScaleGetter());
        }

        [Test]
        public void LiveObjectsCompareByEngineObject()
        {
            var a = new GameObject("a");
            var b = new GameObject("b");
            Assert.IsFalse(a == b);
            Assert.IsTrue(a != null);
            Assert.IsFalse(null == a, "with the null on the left");
            Assert.IsTrue(a == a.transform.GameObjectGetter());
            Assert.AreEqual("a (TarnuEngine.GameObject)", a.ToString());
            Object.DestroyImmediateDefault(a);
            Assert.IsFalse(a == b, "a destroyed and a live object differ");
            Object.DestroyImmediateDefault(b);
        }

        [Test]
        public void CopiesOfNullAreRefusedBeforeNativeCode()
        {
            Assert.Throws<ArgumentException>(() => Object.Clone(null));
            Assert.Throws<ArgumentException>(() => Object.CloneAt(null, new Vector3(1, 2, 3), new Quaternion(0, 0, 0, 1)));
        }

        [Test]
        public void NamesAndDefaults()
        {
            var unnamed = new GameObject();
            Assert.AreEqual("New Game Object", unnamed.name);
            unnamed.name = "renamed";
            Assert.AreEqual("renamed", unnamed.name);
            unnamed.isStatic = true;
            Assert.IsFalse(unnamed.isStatic);
            Assert.IsFalse(unnamed.isStaticBatchable);
            Object.DestroyImmediateDefault(unnamed);
        }

        [Test]
        public void UndefinedTagsRaise()
        {
            var gameObject = new GameObject("tagged");
            var e = Assert.Throws<TarnuException>(() => gameObject.CompareTag("NoSuchTag"));
            Assert.AreEqual("Tag: NoSuchTag is not defined!", e.Message);
            Assert.Throws<TarnuException>(() => GameObject.FindGameObjectsWithTag("NoSuchTag"));
            Object.DestroyImmediateDefault(gameObject);
        }

        [Test]
        public void StartingACoroutineWithoutANameRaisesFirst()
        {
            var gameObject = new GameObject("coroutine");
            var marker = gameObject.AddComponentOfType<Marker>();
            Object.DestroyImmediateDefault(gameObject);
            var e = Assert.Throws<NullReferenceException>(() => marker.StartCoroutine((string)null));
            Assert.AreEqual("(null)", e.Message);
        }
    }
}
