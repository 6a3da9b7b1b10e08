// The team room screens built from widgets on the screen bench: the room panel with its four
// member slots (children of the panel, as the slots find it), the hall panel and the create
// dialog; the main bag with free cells or full, and the attempts count.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Rooms;
using TarnuEngine;
using UIKit;

namespace GameScreenBench
{
    public static class TeamRoomWidgets
    {
        static GameObject Child(GameObject parent, string name)
        {
            GameObject child = UIKitTools.AddChild(parent);
            child.name = name;
            return child;
        }

        public static TeamRoomPanel Panel(ScreenBench bench)
        {
            GameObject holder = bench.Child(TeamRoomPanel.HallObjectName + " room");
            holder.SetActive(false);
            var panel = holder.AddComponentOfType<TeamRoomPanel>();
            panel.statusLabel = RewardWidgets.TextUnder(holder, "status");
            panel.titleLabel = RewardWidgets.TextUnder(holder, "title");
            panel.totalLabel = RewardWidgets.TextUnder(holder, "total");
            panel.roomNumberLabel = RewardWidgets.TextUnder(holder, "number");
            panel.leaderButton = Child(holder, "leader button").transform;
            panel.memberButton = Child(holder, "member button").transform;
            panel.leaderCaption = RewardWidgets.TextUnder(panel.leaderButton.GameObjectGetter(), "caption");
            panel.memberCaption = RewardWidgets.TextUnder(panel.memberButton.GameObjectGetter(), "caption");
            for (int i = 0; i < TeamRoomPanel.SlotCount; i++)
                panel.slots.Add(Slot(holder, i));
            holder.SetActive(true);
            return panel;
        }

        static TeamMemberSlot Slot(GameObject parent, int index)
        {
            GameObject holder = Child(parent, "slot " + index);
            var slot = holder.AddComponentOfType<TeamMemberSlot>();
            slot.nameLabel = RewardWidgets.TextUnder(holder, "name");
            slot.levelLabel = RewardWidgets.TextUnder(holder, "level");
            slot.powerLabel = RewardWidgets.TextUnder(holder, "power");
            slot.memberPanel = Child(holder, "member");
            slot.readyMark = Child(holder, "ready").transform;
            slot.leaderMark = Child(holder, "leader");
            slot.kickButton = Child(holder, "kick").transform;
            slot.friendMark = Child(holder, "friend");
            slot.lockMark = Child(holder, "lock").transform;
            slot.position = index;
            return slot;
        }

        // The main bag with that many cells, all taken when full.
        public static void MainBag(int cells, bool full)
        {
            var inventory = new Inventory();
            ItemBag bag = inventory.GetBag0();
            bag.EnsureSlotCount(cells);
            if (full)
                bag.occupied = cells;
            ScreenBench.Hub.inventory = inventory;
        }

        // The hub's count of the id (added when absent).
        public static void Count(int id, int value)
        {
            GameEventHub hub = ScreenBench.Hub;
            if (hub.GetPlayerCount(id) == -1)
                hub.playerCounts.Add(new KeyedCount { key = id, value = value });
            else
                hub.UpdatePlayerCount(new KeyedCount { key = id, value = value });
        }
    }
}
