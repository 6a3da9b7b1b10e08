// The battle's four-stage pop beside a fixed-named anchor: each stage plays its clip and sound while
// the object shrinks from a large scale to normal size, then holds; after the fourth the effect
// hides, calls back and goes.
using System;
using GameScripts.GameState;
using SpriteAnim;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public class BattlePopEffect : MonoBehaviour
    {
        public const string AnchorObjectName = "BattlePopAnchor";
        public const string ShrinkFinishedMessage = "RestartHold";
        public const float ShrinkSeconds = 0.3f;
        public const float StageScale = 4f;
        public const float LastStageScale = 12f;
        public static readonly Vector3 AnchorOffset = new Vector3(-20f, 50f, 0f);

        public Action onFinished;
        public Transform anchor;
        public AudioSource audioSource;
        public new SpriteAnimation animation;
        // Stage 4 first, then stages 1, 2 and 3.
        public SpriteAnimationClip[] clips = new SpriteAnimationClip[4];
        public AudioClip[] sounds = new AudioClip[4];
        public int stage = -1;
        public long startTime;
        public long holdTime = 500;
        public bool playing;

        void Awake()
        {
            animation = GetComponent<SpriteAnimation>();
            anchor = FindAnchor();
            audioSource = GetComponent<AudioSource>();
        }

        static Transform FindAnchor()
        {
            GameObject found = GameObject.Find(AnchorObjectName);
            return found != null ? found.transform : null;
        }

        public void Launch(Action finished)
        {
            FollowAnchor();
            onFinished = finished;
            if (animation == null)
                animation = GetComponent<SpriteAnimation>();
            if (animation != null)
                animation.Stop();
            stage = 0;
            startTime = GameEventHub.GetServerTimeMs();
            playing = true;
            if (!IsPlaying())
                SetVisible(true);
        }

        public bool IsPlaying() { return animation != null && animation.IsPlaying(); }

        public void SetVisible(bool on)
        {
            GameObjectGetter().SetActiveRecursively(on);
            if (animation != null && animation.spriteRenderer != null)
                animation.spriteRenderer.SetVisible(on);
        }

        public void FollowAnchor()
        {
            if (anchor == null)
                anchor = FindAnchor();
            if (anchor != null)
                TransformGetter().PositionSetter(anchor.PositionGetter() + AnchorOffset);
        }

        void Update()
        {
            if (playing && GameEventHub.GetServerTimeMs() - startTime >= holdTime)
            {
                Advance();
                playing = false;
            }
        }

        public void Advance()
        {
            if (stage >= 0 && stage < 4)
            {
                Play(stage + 1);
                return;
            }
            if (stage != 4)
                return;
            SetVisible(false);
            Action finished = onFinished;
            onFinished = null;
            if (finished != null)
                finished();
            if (sounds != null)
                for (int i = 0; i < sounds.Length; ++i)
                    sounds[i] = null;
            Object.DestroyNoDelay(GameObjectGetter());
        }

        // Stage s's clip and sound sit at index s, stage 4's at index 0; other stages have none (-1).
        public static int SlotOf(int s) { return s >= 1 && s <= 3 ? s : s == 4 ? 0 : -1; }

        static T StageEntry<T>(T[] entries, int s) where T : class
        {
            int slot = SlotOf(s);
            return entries != null && slot >= 0 && slot < entries.Length ? entries[slot] : null;
        }

        public void Play(int s)
        {
            if (animation == null)
                return;
            stage = s;
            if (!IsPlaying())
                SetVisible(true);
            UIScaleTransition shrink = UIScaleTransition.Begin(GameObjectGetter(), ShrinkSeconds, new Vector3(1f, 1f, 1f), GameObjectGetter(), ShrinkFinishedMessage);
            shrink.method = EasingMethod.Accelerating;
            float from = s == 4 ? LastStageScale : StageScale;
            shrink.fromValue = new Vector3(from, from, from);
            animation.Stop();
            SpriteAnimationClip clip = StageEntry(clips, s);
            if (clip != null)
                animation.Play(clip.name);
            PlaySound(s);
        }

        // The shrink's end: the stage is held from now.
        public void RestartHold()
        {
            startTime = GameEventHub.GetServerTimeMs();
            playing = true;
        }

        // Whether the player switched the battle's sounds off.
        public static bool SoundSwitchedOff()
        {
            string setting = PlayerPrefs.GetString(ActorBehaviour.SoundSwitchKey, "");
            return !string.IsNullOrEmpty(setting) && setting == ActorBehaviour.SoundOffText;
        }

        public void PlaySound(int s)
        {
            if (audioSource == null)
                return;
            if (SoundSwitchedOff())
                audioSource.mute = true;
            AudioClip sound = StageEntry(sounds, s);
            if (sound != null)
                audioSource.PlayOneShot(sound);
        }
    }
}
