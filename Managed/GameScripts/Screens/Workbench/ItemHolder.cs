// The item of a workbench list entry, which the list scripts and pages read.
using GameScripts.GameData.Items;
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class ItemHolder : MonoBehaviour
    {
        public ClientItem item;

        public void SetItem(ClientItem value) { item = value; }
        public ClientItem GetItem() { return item; }
    }
}
