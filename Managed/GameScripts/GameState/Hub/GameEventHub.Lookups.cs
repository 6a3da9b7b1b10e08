// Lookups for the rest of the game: the copy map's target entry, the player's counter against its
// setting, a list entry by id, the lazily found scene component (the interface root's draw panel)
// and the guide record forwarder.
using System.Text;
using GameScripts.Config;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const string CopyTargetKey = "target";
        public const string SelfCounterLimitKey = "selfCounterLimit";
        // The level's interface root, whose draw panel is the scene component.
        public const string SceneComponentObjectName = OverlayRequests.InterfaceRoot;

        // True when the current copy's map names a target entry that the player holds and the target
        // table lists; false when anything on the way is missing.
        public static bool CheckCopyMapTarget(object unused)
        {
            GameEventHub hub = Hub;
            ExlTable copies = ExlTableSet.ConfigTable031;
            ExlRow_kx row = copies != null && hub.currentCopy != null ? copies.GetRow(hub.currentCopy.copyId) : null;
            string name = row != null ? CellText(row, ExlColumnIndex031.copyMapName) : null;
            string text = name != null ? LoadCopyDocument(name) : null;
            if (text == null)
                return false;
            ParamMap node = ParamText.ParseMap(Encoding.UTF8.GetString(Encoding.UTF8.GetBytes(text)));
            int target;
            if (node == null || !TryNumber(ValueText(node, CopyTargetKey), out target) || !hub.questManager.ContainsInEitherList(target))
                return false;
            ExlTable targets = ExlTableSet.ConfigTable104;
            for (int i = 0; targets != null && i < targets.RowCount; i++)
            {
                object cell = targets.GetRowAt(i).GetCell(ExlColumnIndex104.copyTargetId);
                if (cell is int && (int)cell == target)
                    return true;
            }
            return false;
        }

        // False without the player's record.
        public static bool IsSelfValueBelowSetting()
        {
            var self = Hub.selfInfo as SocketStruct102;
            return self != null && ContractFields.SelfCounter(self) < (long)ClientConfig.GetInt(SelfCounterLimitKey);
        }

        public static object FindListEntryById(long id)
        {
            var list = Hub.listH;
            for (int i = 0; i < list.Count; i++)
            {
                var entry = list[i] as IListEntry;
                if (entry != null && entry.EntryId == id)
                    return entry;
            }
            return null;
        }

        // Searched again whenever the held component is gone (destroyed ones included).
        public static Component GetSceneComponent()
        {
            GameEventHub hub = Hub;
            if (hub.refG == null)
            {
                GameObject found = GameObject.Find(SceneComponentObjectName);
                if (found != null)
                    hub.refG = found.GetComponent<UIDrawPanel>();
            }
            return hub.refG;
        }

        public static void SetSceneComponent(Component component) { Hub.refG = component; }

        public static void ForwardGuideRecord(object record)
        {
            GameEventHub hub = Hub;
            if (hub.Signal174 != null)
                hub.InvokeSignal174(record);
            hub.guidePopUpManager.HandleRecord(record);
        }
    }
}
