// The screen bench for the quest screens: the item bench's tables and player, quest records made in
// place (the quest table needs no rows for them), item-table rows given a class mask, and a
// player roster that records where the player was sent.
using System;
using GameScripts.Battle;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Screens.Windows;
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

        public QuestBench()
        {
            roster = Child("roster").AddComponentOfType<PlayerRoster>();
            PlayerRoster.current = roster;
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

        public void Dispose()
        {
            PlayerRoster.current = null;
            items.Dispose();
        }
    }
}
