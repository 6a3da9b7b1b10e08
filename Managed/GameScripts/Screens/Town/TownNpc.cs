// One of the town's people standing at its place: it plays its figure's clip (by resource name), takes its depth
// from its height, and is one of the roster's clickable objects, so that a tap walks the local
// player to it. On arrival an NPC of the world-map kind opens the world map (the scene NPC's tap);
// any other opens the NPC talk panel with its greeting and its functions or quests.
using GameScripts.Assets;
using GameScripts.Battle;
using GameScripts.GameData.Town;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Screens.Town
{
    public class TownNpc : SceneNpc
    {
        public const string MissingClipText = "Town NPC: no clip at ";

        public string clipName;
        public float clickWidth = 80f;
        public float clickHeight = 120f;

        void Start()
        {
            PlayClip();
            SetNpc(npcId);
            Vector3 at = TransformGetter().PositionGetter();
            if (PlayerRoster.current != null)
                PlayerRoster.current.RegisterClickTarget(GameObjectGetter(), at.x, at.y, clickWidth, clickHeight, true);
        }

        void PlayClip()
        {
            SpriteAnimation animation = GetComponent<SpriteAnimation>();
            var clip = SceneAssets.Load<SpriteAnimationClip>(AssetBundleManager.BundleKey(clipName));
            if (clip == null)
            {
                Debug.LogWarningMessage(MissingClipText + clipName);
                return;
            }
            if (animation == null)
                return;
            animation.AddClip(clip, clip.name);
            animation.defaultClip = clip;
            animation.Play(clip.name);
        }

        public void OnRosterArrival()
        {
            if (!TownTables.HasNpc(npcId))
                return;
            if (TownTables.NpcInt(npcId, TownTables.KindColumn) == WorldMapKind)
                OnTap();
            else if (PlayerRoster.current != null)
                PlayerRoster.current.OpenPanel<NpcTalkPanel>(panel => panel.Open(npcId));
        }
    }
}
