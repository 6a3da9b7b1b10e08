// Finding components by managed type and searching all objects of a type.
using System;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace TarnuEngineTests
{
    public interface IDamageable {}
    public class Creature : MonoBehaviour {}
    public class Dragon : Creature, IDamageable {}
    public class Unused : MonoBehaviour {}
    public class CameraRig : NeedsCamera {}

    [TestFixture]
    public class ComponentQueryTests
    {
        // The requirements of a script and of its bases are added with it; a script whose classes
        // require nothing adds nothing.
        [Test]
        public void AddingAScriptAddsWhatItAndItsBasesRequire()
        {
            var rig = new GameObject("rig");
            rig.AddComponentOfType<NeedsLightToo>();
            Assert.IsNotNull(rig.GetComponent<Camera>());
            Assert.IsNotNull(rig.GetComponent<Light>());
            var inherited = new GameObject("inherited");
            inherited.AddComponentOfType<CameraRig>();
            Assert.IsNotNull(inherited.GetComponent<Camera>(), "a base's requirement, the class itself having none");
            var lair = new GameObject("lair");
            lair.AddComponentOfType<Dragon>();
            Assert.AreEqual(2, lair.ComponentsOfType<Component>().Length, "the transform, the dragon and nothing else");
            Object.DestroyImmediateDefault(rig);
            Object.DestroyImmediateDefault(inherited);
            Object.DestroyImmediateDefault(lair);
        }

        [Test]
        public void GetComponentFindsScriptsByInterfaceAndBaseClass()
        {
            var gameObject = new GameObject("lair");
            var dragon = gameObject.AddComponentOfType<Dragon>();
            Assert.IsNotNull(dragon);
            Assert.AreSame(dragon, gameObject.GetComponent(typeof(IDamageable)));
            Assert.AreSame(dragon, gameObject.GetComponent<Creature>());
            Assert.AreSame(dragon, gameObject.GetComponent("Dragon"));
            Assert.AreSame(gameObject.transform, gameObject.GetComponent("Transform"));
            Assert.IsNull(gameObject.GetComponent<Unused>());
            // An engine base class: the first component derived from it, in the components' order.
            Assert.AreSame(gameObject.transform, gameObject.GetComponent(typeof(Component)));
            Assert.AreSame(dragon, gameObject.GetComponent(typeof(Behaviour)));

            Component[] untyped = gameObject.ComponentsOfType(typeof(Creature));
            Assert.AreEqual(typeof(Component), untyped.GetType().GetElementType());
            Assert.AreEqual(1, untyped.Length);
            Creature[] typed = gameObject.ComponentsOfType<Creature>();
            Assert.AreSame(dragon, typed[0]);
            Assert.AreEqual(1, dragon.ComponentsOfType<Transform>().Length);
            Object.DestroyImmediateDefault(gameObject);
        }

        [Test]
        public void InactiveGameObjectsStillAnswerGetComponentButNotSearches()
        {
            var gameObject = new GameObject("sleeping");
            var creature = gameObject.AddComponentOfType<Creature>();
            gameObject.SetActive(false);
            Assert.IsFalse(gameObject.activeSelf);
            Assert.AreSame(creature, gameObject.GetComponent<Creature>());
            Assert.AreEqual(0, gameObject.ComponentsInChildren<Creature>().Length);
            Assert.AreEqual(1, gameObject.ComponentsInChildren<Creature>(true).Length);
            Assert.IsNull(gameObject.SearchComponentInChildren(typeof(Creature)));
            Object.DestroyImmediateDefault(gameObject);
        }

        [Test]
        public void FindObjectsOfTypeSkipsInactiveObjects()
        {
            var awake = new GameObject("awake");
            var creature = awake.AddComponentOfType<Creature>();
            var asleep = new GameObject("asleep");
            asleep.AddComponentOfType<Creature>();
            asleep.SetActive(false);

            Object[] found = Object.FindObjectsOfType(typeof(Creature));
            Assert.AreEqual(1, found.Length);
            Assert.AreSame(creature, found[0]);
            Assert.AreEqual(typeof(Creature), found.GetType().GetElementType());
            Assert.AreSame(creature, Object.FindFirstObjectOfType(typeof(Creature)));
            Assert.IsNull(Object.FindFirstObjectOfType(typeof(Unused)));
            Assert.IsNull(Object.FindObjectsOfType(typeof(string)));

            Object[] gameObjects = Object.FindSceneObjectsOfType(typeof(GameObject));
            Assert.Contains(awake, gameObjects);
            Assert.IsFalse(Array.IndexOf(gameObjects, asleep) >= 0);
            Object.DestroyImmediateDefault(awake);
            Object.DestroyImmediateDefault(asleep);
        }
    }
}
