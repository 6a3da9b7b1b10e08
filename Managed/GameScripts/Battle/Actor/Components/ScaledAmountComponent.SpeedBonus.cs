// The two speed-bonus slots: the actor's speed is its move record's speed plus both, the move-speed
// clip plays faster by the same ratio, and a bonus may show an effect around the actor.
using System;
using GameScripts.Sprites;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ScaledAmountComponent
    {
        void EnsureMoveId()
        {
            if (moveId <= 0)
                moveId = DefaultMoveId();
        }

        MovePojo_kx CurrentMove()
        {
            LoadMove(moveId);
            return GetMove(moveId);
        }

        public void ApplySpeedBonus(int amount, int effectId, bool second)
        {
            EnsureMoveId();
            if (second)
                speedBonus2 = amount;
            else
                speedBonus = amount;
            float ratio = 0f;
            MovePojo_kx move = moveId > 0 ? CurrentMove() : null;
            if (move != null)
            {
                speed = move.baseValue + speedBonus + speedBonus2;
                ratio = (speedBonus + speedBonus2) / move.baseValue;
            }
            if (moveClipState == null)
            {
                moveClipState = FindClipState(MoveSpeedClip);
                if (moveClipState != null)
                    baseClipSpeed = moveClipState.Speed;
            }
            if (moveClipState != null)
                moveClipState.Speed = baseClipSpeed * (1f + ratio);
            if (GetActorBehaviour() != null)
                actorBehaviour.SetMoveSpeed(speed);
            if (effectId > 0)
                PlayEffect(effectId);
        }

        public void ApplyScaled(float fraction, int effectId, bool second)
        {
            EnsureMoveId();
            MovePojo_kx move = moveId > 0 ? CurrentMove() : null;
            int amount = move != null ? (int)(move.baseValue * fraction) : 0;
            ApplySpeedBonus(amount, effectId, second);
        }

        public void ResetSpeedBonuses()
        {
            speedBonus = 0;
            speedBonus2 = 0;
            MovePojo_kx move = moveId > 0 ? CurrentMove() : null;
            if (move != null)
                speed = move.baseValue;
            if (moveClipState != null && moveClipState.Speed != baseClipSpeed)
                moveClipState.Speed = baseClipSpeed;
            if (GetActorBehaviour() != null && actorBehaviour.GetMoveSpeed() != speed)
                actorBehaviour.SetMoveSpeed(speed);
        }

        public void ResetSpeed()
        {
            if (record == null)
                return;
            MovePojo_kx move = DefaultMove();
            if (move != null)
                speed = move.baseValue;
        }

        SpriteAnimPlayer AnimPlayer() { return GetActorBehaviour() != null ? actorBehaviour.GetAnimPlayer() : null; }

        // The clip of the player's first clip node of that name, as the player's animation holds it.
        public SpriteAnimationClip FindClip(string name)
        {
            SpriteAnimPlayer player = AnimPlayer();
            if (player == null || player.nodes == null || player.animation == null)
                return null;
            foreach (AnimNodeRuntime node in player.nodes)
            {
                var clipNode = node as SpriteClipNodeRuntime;
                if (clipNode == null || clipNode.clipName != name)
                    continue;
                SpriteAnimationState state = player.animation.FindState(name);
                return state != null ? state.Clip : null;
            }
            return null;
        }

        public SpriteAnimationState FindClipState(string name)
        {
            SpriteAnimPlayer player = AnimPlayer();
            if (player == null || player.animation == null)
                return null;
            SpriteAnimationClip clip = FindClip(name);
            return clip != null ? player.animation.FindState(name) : null;
        }

        public void PlayEffect(int effectId)
        {
            if (effect == null && EnsureRegistry() != null)
                effect = actorRegistry.AcquireActorEffect();
            if (effect == null)
                return;
            Vector3 at = Position();
            effect.PlayEffectWithCallback(effectId, 1, at.x, at.y, OnEffectFinished);
        }

        public void OnEffectFinished() { effect = null; }

        public void StopEffect()
        {
            if (effect != null && effect.IsRendererVisible())
                effect.StopActorEffect();
        }
    }
}
