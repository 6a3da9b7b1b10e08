// Plays cues that arrive as loaded assets, reached by name with the load result: a sound clip once
// through the script's own audio source, a curve motion through the scene's curve motion player,
// which starts it at once. An asset of the other kind, or a missing component, does nothing.
using GameScripts.SceneKit;
using TarnuEngine;

namespace GameScripts.Battle
{
    // What a cue's load hands over: the name it was asked for and the loaded asset.
    public class CueLoadResult
    {
        public string name;
        public Object asset;

        public CueLoadResult(string name, Object asset)
        {
            this.name = name;
            this.asset = asset;
        }
    }

    public class LoadedCuePlayer : MonoBehaviour
    {
        public const string MotionPlayerObjectName = "ViewCurve";
        // The names the two cue entries are reached by.
        public const string PlayLoadedClipMessage = "PlayLoadedClip";
        public const string PlayLoadedMotionMessage = "PlayLoadedMotion";

        public AudioSource audioSource;
        // The scene's CurveMotionPlayer: the ViewCurveEffect, playing a CurveMotionAsset (ViewCurveAsset).
        public ViewCurveEffect motionPlayer;

        void Start()
        {
            audioSource = GetComponent<AudioSource>();
            GameObject holder = GameObject.Find(MotionPlayerObjectName);
            if (holder != null)
                motionPlayer = holder.GetComponent<ViewCurveEffect>();
        }

        public void PlayLoadedClip(CueLoadResult result)
        {
            if (audioSource == null || result == null)
                return;
            var clip = result.asset as AudioClip;
            if (clip != null)
                audioSource.PlayOneShot(clip, 1f);
        }

        public void PlayLoadedMotion(CueLoadResult result)
        {
            if (motionPlayer == null || result == null)
                return;
            PlayMotion(result.asset as ViewCurveAsset);
        }

        public void PlayMotion(ViewCurveAsset asset)
        {
            if (motionPlayer == null || asset == null)
                return;
            motionPlayer.curveAsset = asset;
            motionPlayer.Play();
        }
    }
}
