// Hands the value of its message to an item cell's show operation.
using GameScripts.GameData.Items;
using GameScripts.Screens.Items;
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class ValueForwarder : MonoBehaviour
    {
        public ItemSlot target;

        public void ForwardValue(ClientItemSeed value)
        {
            if (target != null)
                target.Show(value);
        }
    }
}
