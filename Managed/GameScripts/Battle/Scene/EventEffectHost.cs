// Shows an effect under its own object whenever the hub raises its effect-show event with true:
// the effect is made once from its prefab, activated and handed the host's clip to play. A false
// event changes nothing; an effect destroyed by someone else is made again.
using GameScripts.GameState;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class EventEffectHost : MonoBehaviour
    {
        public const string EffectPrefabPath = "battle/effects/event";

        public SpriteAnimationClip clip;
        public GameObject effectObject;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { Subscribe(); }

        void OnDisable() { Unsubscribe(); }

        public void Subscribe() { Hub.effectShowEvent += OnEffectShow; }

        public void Unsubscribe() { Hub.effectShowEvent -= OnEffectShow; }

        public void OnEffectShow(bool show)
        {
            if (!show)
                return;
            if (!HostedEffect.Ensure(ref effectObject, EffectPrefabPath, TransformGetter()))
                return;
            effectObject.SetActive(true);
            EffectClipPlayer player = effectObject.GetComponent<EffectClipPlayer>();
            if (player != null)
                player.PlayClip(clip);
        }

        public void SetClip(SpriteAnimationClip value) { clip = value; }

        public SpriteAnimationClip GetClip() { return clip; }
    }
}
