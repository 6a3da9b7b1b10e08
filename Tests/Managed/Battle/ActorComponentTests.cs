using GameScripts.Battle;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    [TestFixture]
    public class ActorComponentTests
    {
        ActorStage stage;

        [SetUp]
        public void Begin() { stage = new ActorStage(); }

        [TearDown]
        public void End() { stage.Dispose(); }

        ActorComponent Component(ActorBehaviour actor) { return actor.GameObjectGetter().AddComponentOfType<ActorComponent>(); }

        [Test]
        public void TheCompanionsAreCachedAndLookedUpAgainOnceDestroyed()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            ActorComponent component = Component(actor);
            component.Init();
            Assert.AreSame(actor, component.actorBehaviour);
            Assert.AreSame(actor.GetComponent<SpriteRenderer>(), component.spriteRenderer);
            Assert.AreSame(actor.GetComponent<SpriteAnimation>(), component.spriteAnimation);

            GameObject holder = actor.GameObjectGetter();
            Object.DestroyImmediateDefault(actor);
            Assert.IsTrue(component.GetActorBehaviour() == null, "destroyed, and none on the object");
            ActorBehaviour replacement = holder.AddComponentOfType<ActorBehaviour>();
            Assert.AreSame(replacement, component.GetActorBehaviour(), "found again");
        }

        [Test]
        public void ShowingAndHidingTheActor()
        {
            ActorComponent component = Component(stage.Actor(300f, 200f));
            SpriteRenderer renderer = component.GetSpriteRenderer();
            renderer.color = new Color(0.5f, 0.25f, 1f, 0.2f);
            component.ShowActor(false);
            Assert.IsFalse(component.IsRendererVisible());
            Assert.IsFalse(component.GameObjectGetter().activeSelf);
            Assert.AreEqual(new Color(0.5f, 0.25f, 1f, 0.2f), renderer.color, "hiding keeps the colour");
            component.ShowActor(true);
            Assert.IsTrue(component.GameObjectGetter().activeSelf);
            Assert.IsTrue(component.IsRendererVisible());
            Assert.AreEqual(new Color(0.5f, 0.25f, 1f, 1f), renderer.color, "opaque in the renderer's colour range");

            renderer.color = new Color(1f, 1f, 1f, 0.3f);
            component.SetRendererVisible(false);
            Assert.IsFalse(component.IsRendererVisible());
            Assert.IsTrue(component.GameObjectGetter().activeSelf, "the object stays active");
            component.SetRendererVisible(true);
            Assert.AreEqual(1f, renderer.color.a);
        }

        // (text, ids; null for none)
        static readonly object[][] IdLists =
        {
            new object[] { "3;;5", new[] { 3, 0, 5 } }, new object[] { "", new[] { 0 } }, new object[] { null, null },
            new object[] { "3;x;5", new[] { 3, 0, 5 } }, new object[] { "-2;17", new[] { -2, 17 } },
        };

        [Test]
        public void IdListsSplitAtSemicolonsAndSkipWhatIsNoNumber()
        {
            ActorComponent component = Component(stage.Actor(300f, 200f));
            foreach (object[] c in IdLists)
                CollectionAssert.AreEqual((int[])c[1], component.ParseIdList((string)c[0]), (string)c[0] ?? "null");
            Assert.AreEqual(1, stage.Logged(ActorComponentBase.BadIdText), "the part that is no number is logged");
        }

        [Test]
        public void TheRegistryIsFoundByItsObjectNameOnceItExistsAndThenKept()
        {
            ActorComponent component = Component(stage.Actor(300f, 200f));
            component.Init();
            Assert.IsTrue(component.actorRegistry == null, "no registry object yet");
            Assert.IsNotNull(component.actorBehaviour, "the companions are cached all the same");

            ActorRegistry registry = stage.Keep(new GameObject(ActorComponent.RegistryObjectName)).AddComponentOfType<ActorRegistry>();
            component.Init();
            Assert.AreSame(registry, component.actorRegistry);
            GameObject later = stage.Keep(new GameObject(ActorComponent.RegistryObjectName));
            later.AddComponentOfType<ActorRegistry>();
            Object.DestroyImmediateDefault(registry.GameObjectGetter());
            Assert.IsTrue(component.actorRegistry == null, "a destroyed registry counts as missing");
            component.Init();
            Assert.IsNotNull(component.actorRegistry, "looked up again");
            Assert.AreSame(later, component.actorRegistry.GameObjectGetter());
        }
    }
}
