// Concealment: a concealed actor is hidden from everyone but its own player, who sees it slowed to
// half speed and half transparent, its look locked until it is revealed.
using GameScripts.GameState;
using GameScripts.Sprites;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ScaledAmountComponent
    {
        public const float ConcealedSpeed = 0.5f;
        public const float ConcealedAlpha = 0.5f;

        // The actor's record in the registry: the first table for side 2, else the second.
        ActorObjectPojo_kx FindOwnRecord()
        {
            if (EnsureRegistry() == null)
                return null;
            return side == 2 ? actorRegistry.GetPlayerActor(actorId) : actorRegistry.GetMonsterActor(actorId);
        }

        bool IsLocalPlayer() { return actorId == Singleton<GameEventHub>.instance.OwnPlayerId(); }

        public void Conceal()
        {
            ActorObjectPojo_kx own = FindOwnRecord();
            if (own == null)
                return;
            own.SetVisible(false);
            concealed = true;
            if (!IsLocalPlayer() || GetActorBehaviour() == null || actorBehaviour.GetSpriteRenderer() == null)
                return;
            SetLook(ConcealedSpeed, ConcealedAlpha, true);
            actorBehaviour.GetSpriteRenderer().SetVisible(true);
        }

        public void Reveal()
        {
            if (!concealed)
                return;
            ActorObjectPojo_kx own = FindOwnRecord();
            if (own == null)
                return;
            own.SetVisible(true);
            concealed = false;
            if (IsLocalPlayer())
                RestoreLook();
        }

        // Script messages: the local look back to normal, the second after the bonuses are reset.
        public void OnRestoreLook() { RestoreLook(); }

        public void OnResetLook()
        {
            ResetSpeedBonuses();
            RestoreLook();
        }

        void RestoreLook() { SetLook(1f, 1f, false); }

        void SetLook(float stateSpeed, float alpha, bool locked)
        {
            SpriteAnimPlayer player = AnimPlayer();
            if (player == null)
                return;
            SpriteAnimationState state = player.animation != null ? player.animation.FindState(actorBehaviour.GetCurrentClipName()) : null;
            if (state != null)
                state.Speed = stateSpeed;
            player.SetColorLocked(false);
            player.SetAlpha(alpha);
            player.SetColorLocked(locked);
        }

        public bool IsConcealed() { return concealed; }
        public void SetConcealed(bool value) { concealed = value; }
    }
}
