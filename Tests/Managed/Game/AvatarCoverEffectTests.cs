// The avatar cover effect on the sample's spark clip: it plays 150 units above its target and one
// depth step behind it, lifts the avatar labelled exactly with the player's name (not another
// whose name contains it) 10000 units and brings it back at the end; an avatar found only at the
// end is told then, stays where it is, and the effect object goes.
using GameScreenBench;
using GameScripts.Battle;
using GameScripts.Screens.Character;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class AvatarCoverEffectTests
    {
        static BattleAvatar Avatar(CharacterBench bench, string label, float y)
        {
            GameObject holder = bench.bench.Child("avatar " + label);
            holder.tag = AvatarCoverEffect.AvatarTag;
            holder.transform.PositionSetter(new Vector3(0, y, 0));
            var avatar = holder.AddComponentOfType<BattleAvatar>();
            UITextWidget name = UIKitTools.AddWidget<UITextWidget>(holder);
            name.SetText(label);
            avatar.nameLabelHolder = name.GameObjectGetter();
            avatar.nameLabelHolder.SetActive(false);
            return avatar;
        }

        static Transform Target(CharacterBench bench)
        {
            GameObject target = bench.bench.Child("target");
            target.AddComponentOfType<SpriteRenderer>().depthOrder = 5;
            target.transform.PositionSetter(new Vector3(3, 4, 0));
            return target.transform;
        }

        static AvatarCoverEffect Effect(CharacterBench bench)
        {
            GameObject holder = bench.bench.Child("cover effect");
            holder.AddComponentOfType<SpriteRenderer>();
            holder.AddComponentOfType<SpriteAnimation>().playAutomatically = false;
            return holder.AddComponentOfType<AvatarCoverEffect>();
        }

        static float Y(Component c) { return c.TransformGetter().PositionGetter().y; }

        [Test]
        public void ThePlayersOwnAvatarIsLiftedWhileTheEffectPlaysAboveItsTarget()
        {
            using (var bench = new CharacterBench())
            using (new ModelBench(bench.bench))
            {
                CharacterBench.Player("Aster", 10);
                BattleAvatar other = Avatar(bench, "Asterix", 7);
                BattleAvatar own = Avatar(bench, "Aster", 8);
                Transform target = Target(bench);
                AvatarCoverEffect effect = Effect(bench);

                Assert.IsTrue(effect.Play(target));
                Assert.AreEqual("spark", effect.clip.name);
                Assert.AreSame(own.GameObjectGetter(), effect.avatar, "the exact name, not one containing it");
                Assert.IsTrue(effect.notified);
                Assert.IsTrue(own.nameLabelHolder.activeSelf, "told at the start");
                Assert.IsTrue(own.hidden);
                Assert.AreEqual(10008f, Y(own));
                Assert.AreEqual(7f, Y(other));
                Assert.IsFalse(other.hidden);

                effect.Step();
                Assert.AreEqual(new Vector3(3, 154, 0), effect.TransformGetter().PositionGetter());
                Assert.AreEqual(6, effect.spriteRenderer.depthOrder, "one step behind the target");

                SpriteAnimationClip loaded = effect.clip;
                Assert.IsTrue(effect.Play(target), "playing already");
                Assert.AreSame(loaded, effect.clip, "loaded once");
                Assert.AreEqual(10008f, Y(own), "not lifted twice");

                effect.animation.Stop();
                effect.Step();
                Assert.IsFalse(effect.playing);
                Assert.IsFalse(own.hidden);
                Assert.AreEqual(8f, Y(own), "moved back");
                Assert.IsTrue(effect.GameObjectGetter().activeSelf, "told at the start: the effect stays");
            }
        }

        [Test]
        public void AnAvatarFoundOnlyAtTheEndIsToldThenAndTheEffectGoes()
        {
            using (var bench = new CharacterBench())
            using (new ModelBench(bench.bench))
            {
                CharacterBench.Player("Aster", 10);
                BattleAvatar late = Avatar(bench, "Someone", 8);
                AvatarCoverEffect effect = Effect(bench);
                Assert.IsTrue(effect.Play(Target(bench)));
                Assert.IsNull(effect.avatar);
                Assert.IsFalse(effect.notified);

                effect.animation.Stop();
                effect.Step();
                Assert.IsTrue(effect.playing, "no avatar yet: the effect waits");
                late.NameLabel.SetText("Aster");
                late.hidden = true;
                effect.Step();
                Assert.IsFalse(effect.playing);
                Assert.IsFalse(late.hidden);
                Assert.AreEqual(8f, Y(late), "never lifted, so not moved");
                Assert.IsTrue(late.nameLabelHolder.activeSelf, "told at the end");
                Assert.IsFalse(effect.GameObjectGetter().activeSelf);
            }
        }
    }
}
