// The reward groups of the reward table: one group per row, with up to five entries (kind, item
// id, count) of the row's five triples whose kind is at least 1; and the reward panel's opening.
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;
using C = GameScripts.Tables.ExlColumnIndex068;

namespace GameScripts.GameData
{
    public class RewardCatalog
    {
        public const int SlotCount = 5;
        public const string PanelObjectName = "RewardPanel";
        public const string ListObjectName = "RewardList";
        public const string ShowMessage = "ShowRewards";
        public const string PanelTitle = "Rewards";
        const int DontRequireReceiver = 1;

        public StructReward rewardSlot1, rewardSlot2, rewardSlot3, rewardSlot4, rewardSlot5;
        public List<StructChapterReward> groups = new List<StructChapterReward>();
        public IList shownList = new ArrayList();
        public UITextWidget panel;

        static int[] KindColumns { get { return new[] { C.rewardKind1, C.rewardKind2, C.rewardKind3, C.rewardKind4, C.rewardKind5 }; } }
        static int[] IdColumns { get { return new[] { C.rewardId1, C.rewardId2, C.rewardId3, C.rewardId4, C.rewardId5 }; } }
        static int[] CountColumns { get { return new[] { C.rewardCount1, C.rewardCount2, C.rewardCount3, C.rewardCount4, C.rewardCount5 }; } }

        // Every row of the table, the last included, in table order, under its own id.
        public void BuildGroups()
        {
            groups = new List<StructChapterReward>();
            ExlTable table = ExlTableSet.ConfigTable068;
            if (table == null)
            {
                GameDataLog.Warning("The reward table is not loaded: no reward groups");
                return;
            }
            for (int position = 0; position < table.RowCount; position++)
            {
                ExlRow_kx row = table.GetRowAt(position);
                object id = row != null ? row.GetCell(C.id) : null;
                if (!(id is int))
                    continue;
                var group = new StructChapterReward { Field1 = (int)id };
                groups.Add(group);
                ReadRow(row, (int)id);
            }
        }

        // The row's triples whose kind is at least 1 go to every group of the row id; a triple whose
        // id is no decimal number is skipped with a warning.
        public void ReadRow(ExlRow_kx row, int rowId)
        {
            int[] kinds = KindColumns, ids = IdColumns, counts = CountColumns;
            var read = new List<StructReward>();
            for (int k = 0; k < SlotCount; k++)
            {
                object kind = row.GetCell(kinds[k]);
                if (!(kind is int) || (int)kind < 1)
                    continue;
                int id;
                string idText = row.GetCell(ids[k]) as string;
                if (!int.TryParse(idText, NumberStyles.AllowLeadingSign, CultureInfo.InvariantCulture, out id))
                {
                    GameDataLog.Warning("Reward row " + rowId.ToString(CultureInfo.InvariantCulture) + ": the id of reward " + (k + 1).ToString(CultureInfo.InvariantCulture) + " is no number");
                    continue;
                }
                object count = row.GetCell(counts[k]);
                var entry = new StructReward { Field1 = (int)kind, Field2 = id, Field3 = count is int ? (int)count : 0 };
                SetSlot(k, entry);
                read.Add(entry);
            }
            foreach (StructChapterReward group in groups)
                if (group.Field1 == rowId)
                    group.Field2.AddRange(read);
        }

        void SetSlot(int k, StructReward entry)
        {
            switch (k)
            {
            case 0: rewardSlot1 = entry; break;
            case 1: rewardSlot2 = entry; break;
            case 2: rewardSlot3 = entry; break;
            case 3: rewardSlot4 = entry; break;
            default: rewardSlot5 = entry; break;
            }
        }

        // The panel's title label gets the title; the list object is told to show the list.
        public void ShowPanel(IList list)
        {
            shownList = list;
            GameObject found = GameObject.Find(PanelObjectName);
            if (found == null)
                return;
            panel = found.GetComponent(typeof(UITextWidget)) as UITextWidget;
            if (panel != null)
                panel.SetText(PanelTitle);
            GameObject view = GameObject.Find(ListObjectName);
            if (view != null)
                view.SendMessage(ShowMessage, list, DontRequireReceiver);
        }
    }
}
