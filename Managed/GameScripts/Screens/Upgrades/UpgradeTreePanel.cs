// The upgrade entries laid out as a tree: branches of nodes, each node a slot bound to an entry id
// with a connector tinted by whether the entry can be upgraded. A full reload selects the first
// node's slot, which shows its entry in the detail panel.
using System;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    [Serializable]
    public class UpgradeTreeNode
    {
        public UIWidget connector;
        public UpgradeSlot slot;
        public int entryId = -1;
    }

    [Serializable]
    public class UpgradeTreeBranch
    {
        public UpgradeTreeNode[] nodes;
    }

    public class UpgradeTreePanel : UpgradeLayoutPanel
    {
        public static readonly Color DimTint = new Color(0.25f, 0.25f, 0.25f, 1f);
        public static readonly Color NormalTint = Color.White;

        public UpgradeTreeBranch[] branches;
        public UpgradeDetailPanel detailPanel;
        public UITextWidget countText;

        protected override UITextWidget CountLine { get { return countText; } }

        public override void Refresh()
        {
            if (branches != null)
                foreach (UpgradeTreeBranch branch in branches)
                    if (branch != null && branch.nodes != null)
                        foreach (UpgradeTreeNode node in branch.nodes)
                            RefreshNode(node);
            if (detailPanel != null)
                detailPanel.Refresh();
        }

        // A node without an entry, or without a slot, keeps its look.
        static void RefreshNode(UpgradeTreeNode node)
        {
            UpgradeEntry e = node != null ? Hub.upgradeEntryManager.FindInGrid(node.entryId) : null;
            if (e == null || node.slot == null)
                return;
            node.slot.SetEntry(e);
            if (node.connector != null)
                node.connector.SetColor(e.CanUpgrade() ? NormalTint : DimTint);
        }

        public override void RefreshAndSelect()
        {
            Refresh();
            UpgradeSlot first = FirstSlot();
            if (first == null)
            {
                HubLog.Warning("Upgrade tree " + GameObjectGetter().name + ": no branch with a node to select");
                return;
            }
            Click(first);
        }

        UpgradeSlot FirstSlot()
        {
            if (branches == null || branches.Length == 0 || branches[0] == null)
                return null;
            UpgradeTreeNode[] nodes = branches[0].nodes;
            return nodes != null && nodes.Length > 0 && nodes[0] != null ? nodes[0].slot : null;
        }
    }
}
