// Plays one sprite animation on its own object, 150 units above a target and one depth step behind
// the target's sprite (a larger depth order is drawn behind), and meanwhile hides the player's own
// avatar (the tagged object whose name label is the player's name) 10000 units up. When the
// animation ends the avatar comes back and, when it had not been told at the start, is told then
// and the effect object goes.
using GameScripts.Assets;
using GameScripts.Battle;
using GameScripts.GameState;
using socket_struct;
using SpriteAnim;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Character
{
    public class AvatarCoverEffect : MonoBehaviour
    {
        public static readonly string clipPath = AssetBundleManager.BundleKey("figure/spark");
        public const string AvatarTag = "avatar";
        public const string AvatarMessage = "SyncNameLabel";
        public const int DepthBehind = 1;
        public const float HeightAboveTarget = 150.0f;
        public const float HiddenLift = 10000.0f;
        const int RequireReceiver = 0;

        public Transform target;
        public SpriteRenderer spriteRenderer;
        public new SpriteAnimation animation;
        public SpriteAnimationClip clip;
        public GameObject avatar;
        public bool playing;
        public bool notified = true;
        // The avatar lifted by HideAvatar: only it is moved back.
        GameObject lifted;

        void Awake()
        {
            if (animation == null)
                animation = GetComponent<SpriteAnimation>();
            if (spriteRenderer == null)
                spriteRenderer = GetComponent<SpriteRenderer>();
            avatar = FindAvatar();
        }

        void Update() { Step(); }

        public void LoadClip()
        {
            if (clip != null)
                return;
            AssetBundleManager manager = AssetBundleManager.Instance;
            clip = (manager != null ? manager.Load(clipPath, "", true, typeof(SpriteAnimationClip), false) : null) as SpriteAnimationClip;
            if (animation == null)
                return;
            animation.Stop();
            animation.Clear();
            if (clip != null)
                animation.AddClip(clip);
        }

        public bool Play(Transform t)
        {
            target = t;
            animation = GetComponent<SpriteAnimation>();
            LoadClip();
            if (animation == null)
                return false;
            if (animation.IsPlaying())
                return true;
            if (clip == null)
                return false;
            animation.Play(clip.name);
            avatar = FindAvatar();
            if (avatar == null)
                notified = false;
            else
            {
                avatar.SendMessage(AvatarMessage, null, RequireReceiver);
                notified = true;
            }
            HideAvatar();
            playing = true;
            return true;
        }

        // One frame: follow the target while playing; once the animation stopped, bring the avatar back.
        public void Step()
        {
            if (animation == null)
                return;
            if (target != null && animation.IsPlaying())
            {
                Vector3 at = target.PositionGetter();
                TransformGetter().PositionSetter(new Vector3(at.x, at.y + HeightAboveTarget, at.z));
                var targetRenderer = target.GetComponent<SpriteRenderer>();
                if (spriteRenderer != null && targetRenderer != null)
                    spriteRenderer.depthOrder = targetRenderer.depthOrder + DepthBehind;
            }
            if (!playing || animation.IsPlaying())
                return;
            animation.Stop();
            avatar = FindAvatar();
            if (avatar == null)
                return;
            playing = false;
            ShowAvatar();
            if (notified)
                return;
            avatar.SendMessage(AvatarMessage, null, RequireReceiver);
            notified = true;
            GameObjectGetter().SetActive(false);
        }

        // The first tagged avatar whose name label reads exactly the player's name.
        public GameObject FindAvatar()
        {
            SocketStruct102 player = Singleton<GameEventHub>.instance.Player;
            if (player == null)
                return null;
            string name = PlayerFields.Name(player);
            foreach (GameObject candidate in GameObject.FindGameObjectsWithTag(AvatarTag))
            {
                BattleAvatar component = candidate != null ? candidate.GetComponent<BattleAvatar>() : null;
                UITextWidget label = component != null ? component.NameLabel : null;
                if (label != null && label.GetText() == name)
                    return candidate;
            }
            return null;
        }

        public void HideAvatar()
        {
            BattleAvatar component = avatar != null ? avatar.GetComponent<BattleAvatar>() : null;
            if (component == null)
                return;
            component.hidden = true;
            Lift(avatar, HiddenLift);
            lifted = avatar;
        }

        // An avatar found only now was never lifted and stays where it is.
        public void ShowAvatar()
        {
            BattleAvatar component = avatar != null ? avatar.GetComponent<BattleAvatar>() : null;
            if (component == null)
                return;
            component.hidden = false;
            if (lifted != avatar)
                return;
            Lift(avatar, -HiddenLift);
            lifted = null;
        }

        static void Lift(GameObject target, float dy)
        {
            Vector3 at = target.transform.PositionGetter();
            target.transform.PositionSetter(new Vector3(at.x, at.y + dy, at.z));
        }
    }
}
