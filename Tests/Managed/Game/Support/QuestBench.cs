// The screen bench for the quest screens: the item bench's tables and player, quest records made in
// place (the quest table needs no rows for them), item-table rows given a class mask, and a
// player roster with the NPCs the quests name and a copy portal to send the player to.
using System;
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public sealed class QuestBench : IDisposable
    {
        public readonly ItemBench items = new ItemBench();
        public readonly PlayerRoster roster;
        public readonly WindowStack windows;
        // The NPC table actors the quests of Quest() name (giver id + 100, hand-in id + 200), and
        // the kind-1 scene link of the copy portal.
        public static readonly int[] NpcIds = { 110, 180, 182, 210, 280, 282 };
        public const int PortalLinkId = 900;
        readonly ExlTable linksBefore;

        public QuestBench()
        {
            roster = Child("roster").AddComponentOfType<PlayerRoster>();
            PlayerRoster.current = roster;
            foreach (int id in NpcIds)
            {
                GameObject npc = Child("npc " + id);
                npc.AddComponentOfType<TableActorScript>().SetActorId(id);
                roster.RegisterClickTarget(npc, 0f, 0f, 200f, 200f, true);
            }
            GameObject portal = Child("portal");
            portal.AddComponentOfType<SceneActorScript>().SetLinkId(PortalLinkId);
            roster.RegisterClickTarget(portal, 0f, 0f, 200f, 200f, false);
            linksBefore = SharedSceneTables.Instance.sceneLinkTable;
            var columns = new Dictionary<string, int> { { "id", 0 }, { "owner", 1 }, { "linked", 2 }, { "kind", 3 } };
            var links = new ExlTable(new[] { new ExlRow_kx(new object[] { PortalLinkId, 3, 4, 1 }) }, columns);
            links.BuildIdIndex();
            SharedSceneTables.Instance.sceneLinkTable = links;
            GameObject root = Child("ui");
            root.name = GameScripts.Screens.ScreenNames.InterfaceRoot;
            windows = root.AddComponentOfType<WindowStack>();
        }

        public static GameEventHub Hub { get { return ScreenBench.Hub; } }
        public static QuestManager Quests { get { return Hub.questManager; } }

        public GameObject Child(string name) { return items.bench.Child(name); }

        public static void SetPlayerClass(int classNumber) { ((SocketStruct102)Hub.selfInfo).Field5 = classNumber; }

        // A quest of the state and kind, kept in the quest manager's records and its state set.
        public static QuestPojo_kx Quest(int id, int state, int kind = 1, int target = -1)
        {
            var quest = new QuestPojo_kx(0)
            {
                id = id, state = state, kind = kind, targetId = target, giver = id + 100, turnInGiver = id + 200,
                name = "title " + id, goalText = "goal " + id, description = "about " + id,
            };
            Quests.records[id] = quest;
            System.Collections.Generic.HashSet<int> set = Quests.SetOfState(state);
            if (set != null)
                set.Add(id);
            return quest;
        }

        // The id of the item table's row at the position, its class mask set.
        public static int ItemWithMask(int position, int mask)
        {
            ExlRow_kx row = GameScripts.GameData.Items.ItemTables.Items.GetRowAt(position);
            row.cells[ExlColumnIndex007.classMask] = mask;
            return (int)row.cells[0];
        }

        // The NPC the player was last sent to, 0 for none or another target.
        public int WalkedNpc()
        {
            GameObject target = roster.selectedTarget != null ? roster.selectedTarget.target : null;
            TableActorScript npc = target != null ? target.GetComponent<TableActorScript>() : null;
            return roster.walkingToTarget && npc != null ? npc.actorId : 0;
        }

        public bool WalkingToPortal()
        {
            GameObject target = roster.selectedTarget != null ? roster.selectedTarget.target : null;
            return roster.walkingToTarget && target != null && target.GetComponent<SceneActorScript>() != null;
        }

        public void StopWalking()
        {
            roster.selectedTarget = null;
            roster.walkingToTarget = false;
        }

        public void Dispose()
        {
            SharedSceneTables.Instance.sceneLinkTable = linksBefore;
            PlayerRoster.current = null;
            items.Dispose();
        }
    }
}
