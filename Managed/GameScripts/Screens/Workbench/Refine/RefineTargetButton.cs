// A tap on an item slot of the refine pages makes its item the refine target: a stone of the bag
// (kind 1) to put in, or a stone set in the worked equipment (kind 2) to refine or take out.
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class RefineTargetButton : MonoBehaviour
    {
        public ItemSlot slot;
        public int kind;

        public void OnPress()
        {
            var item = slot != null ? slot.GetData() as ClientItem : null;
            if (item != null)
                Singleton<GameEventHub>.instance.RaiseRefineTargetChosen(item, kind);
        }
    }
}
