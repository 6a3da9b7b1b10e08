using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // Where the buff effects' display comes from: the scene's own stays with the scene; a missing
    // prefab is warned of once and gives no display.
    [TestFixture]
    public class EffectDisplaySlotTests
    {
        [Test]
        public void TheScenesDisplayServesTheRegistryAndOutlivesTheRelease()
        {
            using (var field = new BattleField())
            {
                EffectDisplay own = field.stage.Keep(new GameObject(EffectDisplay.ObjectName)).AddComponentOfType<EffectDisplay>();
                var slot = new EffectDisplaySlot();
                Assert.AreSame(own, slot.Get(field.registry));
                Assert.AreSame(field.registry, own.actorRegistry);
                slot.Release();
                Assert.IsNotNull(GameObject.Find(EffectDisplay.ObjectName), "the scene's display stays");
                Assert.AreSame(own, slot.Get(field.registry), "found again after the release");
            }
        }

        [Test]
        public void AMissingPrefabIsWarnedOfOnceAndGivesNoDisplay()
        {
            using (var field = new BattleField())
            {
                var slot = new EffectDisplaySlot("battle/no such display");
                Assert.IsNull(slot.Get(field.registry));
                Assert.IsNull(slot.Get(field.registry));
                Assert.AreEqual(1, field.stage.Logged("Battle: no effect display at battle/no such display"));
                slot.Release();
                Assert.IsNull(GameObject.Find(EffectDisplay.ObjectName));
            }
        }
    }
}
