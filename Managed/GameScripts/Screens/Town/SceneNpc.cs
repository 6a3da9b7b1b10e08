// An NPC standing in the town scene. A tap on an NPC of kind 1 stops the local player and opens
// the world map at the copy of the current quest; on an NPC of kind 0 it asks the server for the
// NPC's function (10201) when the player's level reaches the function's, else it shows the level
// notice. Other kinds do nothing.
using System.Globalization;
using GameScripts.Battle;
using GameScripts.GameData.Items;
using GameScripts.GameData.Quests;
using GameScripts.GameData.Town;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Screens.Town
{
    public class SceneNpc : YDepthSorter
    {
        public const int WorldMapKind = 1;
        public const int FunctionKind = 0;
        public const int LevelTitleText = 8017;
        public const int LevelText = 1005;
        public const string LevelNoticeFormat = "{0}{1}";
        public const int LevelNoticeCode = 0;
        public const int LevelNoticeKind = 4;
        public const string WorldMapObjectName = "WorldMap";
        // Received by the world map with the copy id (-1: none).
        public const string OpenForCopyMessage = "OpenForCopy";
        const int DontRequireReceiver = 1;

        public int npcId;

        void Awake() { spriteRenderer = GetComponent<SpriteRenderer>(); }

        public void SetNpc(int id)
        {
            npcId = id;
            UpdateDepth();
        }

        public void OnTap()
        {
            if (PlayerRoster.current == null || !TownTables.HasNpc(npcId))
                return;
            switch (TownTables.NpcInt(npcId, TownTables.KindColumn))
            {
            case WorldMapKind:
                StopLocalActor();
                OpenWorldMap();
                break;
            case FunctionKind:
                int function = TownTables.NpcInt(npcId, TownTables.FunctionColumn);
                int required = TownTables.Instance.RequiredLevel(function);
                if (ItemPlayer.Level < required)
                    GameEventHub.RaiseNoticeFallback(LevelNoticeCode, LevelNotice(required), LevelNoticeKind);
                else
                    RequestFunction(function);
                break;
            }
        }

        public static string LevelNotice(int level)
        {
            string levelText = GameEventHub.FormatOrRaw(ExlTableSet.GetTextOr(LevelText, ""), new object[] { level });
            return string.Format(CultureInfo.InvariantCulture, LevelNoticeFormat, ExlTableSet.GetTextOr(LevelTitleText, ""), levelText);
        }

        public void RequestFunction(int function) { MsgSender.Send10201(function); }

        // The local player stops where it stands: its movement reports the stop and returns it to idle.
        static void StopLocalActor()
        {
            ActorObjectPojo_kx local = PlayerRoster.current.localActor;
            if (local != null && local.movement != null)
                local.movement.StopMove();
        }

        // The current quest is the main quest until one is set.
        public void OpenWorldMap()
        {
            GameObject map = GameObject.Find(WorldMapObjectName);
            if (map == null)
                return;
            QuestManager quests = Singleton<GameEventHub>.instance.questManager;
            if (quests.copyQuestId <= 0)
                quests.copyQuestId = quests.GetGuideQuest();
            QuestPojo_kx quest = quests.FindRecordById(quests.copyQuestId);
            map.SendMessage(OpenForCopyMessage, quest != null ? quest.targetId : -1, DontRequireReceiver);
        }
    }
}
