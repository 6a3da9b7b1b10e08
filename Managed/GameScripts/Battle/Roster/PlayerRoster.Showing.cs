// Hiding and showing every player actor at once (the local one among them) for the interface's
// full-screen windows: the sprite renderer and animation player of each actor and of its pet, and
// its head label, are switched; nothing is destroyed, and a figure shown again is dressed again
// (standing). Table and scene actors are not touched.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class PlayerRoster
    {
        public void Activate() { SetActiveState(true); }

        public void Deactivate() { SetActiveState(false); }

        public void SetActiveState(bool shown)
        {
            if (shown == actorsShown)
                return;
            foreach (ActorObjectPojo_kx actor in playerActors.Values)
                ApplyShown(actor, shown);
            actorsShown = shown;
        }

        // An actor whose behaviour object was destroyed is skipped.
        public static void ApplyShown(ActorObjectPojo_kx actor, bool shown)
        {
            if (actor == null || (!ReferenceEquals(actor.behaviour, null) && actor.behaviour == null))
                return;
            if (actor.rootObject)
                SwitchSprite(actor.rootObject, shown);
            // The switched-off animation player forgot its clips: the figure is dressed again.
            if (shown)
                ActorLooks.Dress(actor.behaviour, actor.ownerRecord, actor.lookA);
            if (actor.headBar != null)
                actor.headBar.GameObjectGetter().SetActiveRecursively(shown);
            if (actor.follower != null)
                SwitchSprite(actor.follower.GameObjectGetter(), shown);
        }

        static void SwitchSprite(GameObject target, bool shown)
        {
            SpriteRenderer renderer = target.GetComponent<SpriteRenderer>();
            if (renderer != null)
                renderer.SetVisible(shown);
            SpriteAnimation animation = target.GetComponent<SpriteAnimation>();
            if (animation != null)
                animation.enabled = shown;
        }
    }
}
