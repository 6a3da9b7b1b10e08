// Plays one sprite clip loaded from the class's clip bundle (a one-shot battle effect) and reports
// its end by a message to a target object. The bundle is shared by every clip player: it is
// unloaded when the last player that used it stops or goes.
using GameScripts.Assets;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Sprites
{
    public class SpriteClipPlayer : MonoBehaviour
    {
        public static readonly string clipSetName = "effectclips";
        // The players holding the bundle in use.
        static int bundleUsers;

        public new SpriteAnimation animation;
        public GameObject messageTarget;
        public string completionMessage;
        public float clipLength;
        public float elapsed;
        public bool playing;
        bool usesBundle;

        public static int BundleUsers { get { return bundleUsers; } }

        public void Play(string message)
        {
            animation = GetComponent<SpriteAnimation>();
            if (animation == null)
                return;
            string key = AssetBundleManager.BundleKey(clipSetName);
            AssetBundleManager manager = AssetBundleManager.Instance;
            var clip = (manager != null ? manager.Load(key, "", true, typeof(SpriteAnimationClip), false) : null) as SpriteAnimationClip;
            SpriteTextureSwap.ApplyTo(key, clip);
            if (clip == null)
                return;
            if (!usesBundle)
            {
                usesBundle = true;
                bundleUsers++;
            }
            animation.AddClip(clip);
            animation.Stop();
            clipLength = clip.Length;
            playing = true;
            elapsed = 0.0f;
            completionMessage = message;
            animation.Play(clip.name);
        }

        void Update()
        {
            if (!playing)
                return;
            elapsed += SpriteAnimClock.SmoothDeltaTime;
            if (clipLength <= 0.0f || elapsed < clipLength)
                return;
            if (messageTarget != null && !string.IsNullOrEmpty(completionMessage))
                messageTarget.SendMessage(completionMessage, null, 0);
            playing = false;
        }

        public void Stop()
        {
            playing = false;
            GameObjectGetter().SetActive(false);
            if (animation != null)
            {
                animation.Stop();
                animation.Clear();
            }
            animation = null;
            DestroyImmediateDefault(GameObjectGetter());
        }

        void OnDestroy() { ReleaseBundle(); }

        void ReleaseBundle()
        {
            if (!usesBundle)
                return;
            usesBundle = false;
            if (--bundleUsers > 0)
                return;
            AssetBundleManager manager = AssetBundleManager.Instance;
            if (manager != null)
                manager.UnloadBundle(AssetBundleManager.BundleKey(clipSetName), true);
        }
    }
}
