// The evolve button: an equipment at its top grade, or one whose required item is not held, gets
// the notice of why it cannot evolve; otherwise with a free cell in the main bag it asks the server to evolve the picked
// equipment with the required item (request 10208); the evolved equipment (message 10215, kind 20
// only) replaces the picked one on the evolve page, with an effect.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class EvolveAction : MonoBehaviour
    {
        public const int BagFullTextId = 2105;
        public const int TopGradeTextId = 2109;
        public const int NoRequiredItemTextId = 2110;
        public const int EvolvedItemType = 20;

        public GameObject effectPrefab;
        public Transform effectParent;
        public EquipEvolvePanel evolvePanel;
        public GameObject hiddenMarker;
        public int effectDepth;

        void OnEnable() { Singleton<GameEventHub>.instance.Signal174 += OnEvolveDone; }
        void OnDisable() { Singleton<GameEventHub>.instance.Signal174 -= OnEvolveDone; }

        public void Evolve()
        {
            if (evolvePanel != null && evolvePanel.selectedEntry != null && !evolvePanel.CanEvolve)
            {
                GameEventHub.RaiseTextMessage(TopGradeTextId, null);
                return;
            }
            if (evolvePanel != null && evolvePanel.CanEvolve && evolvePanel.requiredItem == null)
            {
                GameEventHub.RaiseTextMessage(NoRequiredItemTextId, null);
                return;
            }
            if (Singleton<GameEventHub>.instance.inventory.GetFreeSlotCount(0) == 0)
            {
                GameEventHub.RaiseTextMessage(BagFullTextId, null);
                return;
            }
            SendEvolve();
        }

        // Nothing without a picked entry with its item, or without the required item held.
        public void SendEvolve()
        {
            if (evolvePanel == null || evolvePanel.selectedEntry == null || evolvePanel.requiredItem == null)
                return;
            var entry = evolvePanel.selectedEntry.GetComponent<EquipmentEntry>();
            ClientItem selected = entry != null ? entry.GetItem() : null;
            if (selected != null)
                MsgSender.Send10208(evolvePanel.requiredItem.uniqueId, selected.uniqueId, 0);
        }

        public void OnEvolveDone(object evolved)
        {
            var item = evolved as ClientItem;
            if (item == null || !item.IsBound || item.GetItemType() != EvolvedItemType)
                return;
            if (evolvePanel != null)
            {
                evolvePanel.ApplyItem(item);
                hiddenMarker = evolvePanel.requiredItemView;
                WidgetSetters.ActiveTree(hiddenMarker, false);
            }
            WorkbenchClones.SpawnEffect(effectPrefab, effectParent, effectDepth);
        }

        public void Close() { GameObjectGetter().SetActiveRecursively(false); }
    }
}
