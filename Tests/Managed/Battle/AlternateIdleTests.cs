using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    // The alternate idle component on a fighter of the fixture battle scene.
    [TestFixture]
    public class AlternateIdleTests
    {
        [Test]
        public void TheAlternateIdleBecomesTheRestingClipAndAReleaseDropsItsReferences()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
                var idle = actor.rootObject.AddComponentOfType<AlternateIdleComponent>();
                field.Frames(1);
                Assert.AreEqual(ScaledAmountComponent.AltIdleClip, actor.behaviour.idleAnimation);
                Assert.AreSame(actor.movement, idle.movement);
                actor.InitComponents(actor.ownerRecord);
                actor.Release();
                Assert.IsNull(idle.movement);
                idle.Release();
                Assert.IsNull(actor.altIdle);
            }
        }
    }
}
