// A short-lived effect sprite of the battle (a hit spark, a skill flash, a bullet's end blast): one
// clip at a point, turned to a facing, for the effect row's duration or the clip's own length, with
// the clip's sound events, and a completion callback run once when it stops. Pooled by the
// registry: a stopped effect is only hidden; Release destroys it.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Sprites;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public class ActorEffect : ActorComponent
    {
        public Action completionCallback;
        public EffectPojo_kx effectConfig;
        public string currentClipName;
        public SpriteAnimationClip currentClip;
        public List<string> clipNames;
        public AudioSource audioSource;
        public float elapsed;
        public float duration;
        public int soundPlayCount;
        public Vector2 flipScaleLeft = new Vector2(-1f, 1f);
        public Vector2 flipScaleRight = new Vector2(1f, 1f);

        public void PlayEffect(int id, int facing, float x, float y) { PlayEffectWithCallback(id, facing, x, y, null, false); }

        public void PlayEffectWithCallback(int id, int facing, float x, float y, Action callback)
        {
            PlayEffectWithCallback(id, facing, x, y, callback, true);
        }

        // An id the effect table lacks plays nothing and leaves the effect free in the pool.
        void PlayEffectWithCallback(int id, int facing, float x, float y, Action callback, bool takesCallback)
        {
            if (id <= 0)
                return;
            SetActive(true);
            EnsureRegistry();
            if (effectConfig == null || effectConfig.id != id)
                effectConfig = actorRegistry != null ? actorRegistry.GetEffectConfig(id) : null;
            if (effectConfig == null)
            {
                SetActive(false);
                return;
            }
            if (takesCallback)
                completionCallback = callback;
            Play(effectConfig.name, effectConfig.duration, effectConfig.blendChoice, facing, x, y);
        }

        // A clip that cannot be added plays nothing and leaves the effect free in the pool.
        public void Play(string clipName, float duration, int blend, int facing, float x, float y)
        {
            if (string.IsNullOrEmpty(clipName))
                return;
            SetActive(true);
            ShowActor(true);
            SetRendererVisible(false);
            if ((clipNames == null || !clipNames.Contains(clipName)) && !AddClip(clipName))
            {
                SetActive(false);
                return;
            }
            Transform place = TransformGetter();
            place.PositionSetter(new Vector3(x, y, place.PositionGetter().z));
            GetSpriteRenderer();
            if (GetSpriteAnimation() == null)
                return;
            ApplyBlend(spriteRenderer, blend);
            spriteAnimation.Stop();
            spriteAnimation.Play(clipName);
            soundPlayCount = 0;
            SetRendererVisible(true);
            elapsed = 0f;
            ApplyFacing(facing);
            this.duration = duration;
            if (clipName != currentClipName)
            {
                currentClipName = clipName;
                currentClip = ClipNamed(clipName);
            }
            if (this.duration <= 0f && currentClip != null)
                this.duration = currentClip.length;
        }

        SpriteAnimationClip ClipNamed(string name)
        {
            SpriteAnimationState state = spriteAnimation.GetState(name);
            return state != null ? state.Clip : null;
        }

        // Blend 0 or 1 draws with the first or second material of the shared set; others keep it.
        public static void ApplyBlend(SpriteRenderer renderer, int blend)
        {
            if (renderer == null || (blend != 0 && blend != 1))
                return;
            EffectMaterialSet set = SharedSpriteAssetCache.Get();
            if (set != null)
                renderer.template = blend == 0 ? set.materialA : set.materialB;
        }

        public void ApplyFacing(int facing)
        {
            if (GetSpriteRenderer() != null)
                spriteRenderer.scale = facing <= 0 ? flipScaleLeft : flipScaleRight;
        }

        public void Update()
        {
            if (!GetActive())
                return;
            elapsed += Time.smoothDeltaTime;
            if (elapsed < duration)
                return;
            if (GetSpriteAnimation() != null)
                spriteAnimation.Stop();
            StopActorEffect();
        }

        // The callback runs once and is dropped, so a pooled effect never runs an old one again.
        public void StopActorEffect()
        {
            if (GetSpriteAnimation() != null)
                spriteAnimation.Stop();
            Action callback = completionCallback;
            completionCallback = null;
            if (callback != null)
                callback();
            ShowActor(false);
            SetActive(false);
        }

        public void SetSortDepth(int depth)
        {
            if (GetSpriteRenderer() != null)
                spriteRenderer.depthOrder = depth;
        }

        public void PrepareEffect(int id)
        {
            if (id <= 0)
                return;
            EnsureRegistry();
            EffectPojo_kx row = actorRegistry != null ? actorRegistry.GetEffectConfig(id) : null;
            if (row != null && (clipNames == null || !clipNames.Contains(row.name)))
                AddClip(row.name);
        }

        public bool AddClip(string name)
        {
            if (string.IsNullOrEmpty(name) || GetSpriteAnimation() == null)
                return false;
            SpriteAnimationClip clip = BattleClipLoader.Load(name);
            if (clip == null)
                return false;
            spriteAnimation.AddClip(clip, name);
            if (clipNames == null)
                clipNames = new List<string>();
            clipNames.Add(name);
            return true;
        }

        public void Release()
        {
            if (clipNames != null)
                clipNames.Clear();
            clipNames = null;
            if (spriteAnimation != null)
                spriteAnimation.Clear();
            spriteAnimation = null;
            Object.DestroyNoDelay(GameObjectGetter());
        }

        public void Start()
        {
            Init();
            elapsed = 0f;
            if (audioSource == null)
                audioSource = GetComponent<AudioSource>();
            GameEventHub.staticScale = PlayerPrefs.GetFloat(ActorBehaviour.VolumeKey, 1f);
            if (audioSource == null)
                return;
            audioSource.volume = GameEventHub.staticScale;
            string soundSwitch = PlayerPrefs.GetString(ActorBehaviour.SoundSwitchKey, "");
            if (!string.IsNullOrEmpty(soundSwitch) && soundSwitch == ActorBehaviour.SoundOffText)
                audioSource.mute = true;
        }

        // Called by the clip's sound events: the event's object is the sound, its int the most
        // plays per playback (0: no limit).
        public void PlaySoundEvent(SpriteAnimationEvent animationEvent)
        {
            if (audioSource == null)
                audioSource = GetComponent<AudioSource>();
            if (audioSource == null || animationEvent == null)
                return;
            audioSource.volume = GameEventHub.staticScale;
            if (animationEvent.intParameter > 0 && soundPlayCount >= animationEvent.intParameter)
                return;
            AudioClip clip = animationEvent.objectParameter as AudioClip;
            if (clip == null)
                return;
            if (GameEventHub.staticFlagG)
            {
                AudioClip alternative = GameEventHub.GetCachedAudioClip(clip.name);
                if (alternative != null)
                    clip = alternative;
            }
            audioSource.PlayOneShot(clip, 1f);
            soundPlayCount++;
        }

        public void OnDisable() {}
    }
}
