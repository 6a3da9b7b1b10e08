// The script of the item tip prefab: it keeps the six values of the item it shows, in the order
// it was given them.
using TarnuEngine;

namespace GameScripts.Screens.Tips
{
    public class ItemTipPopup : MonoBehaviour
    {
        public const int ValueCount = 6;

        [System.NonSerialized] public object[] values = new object[ValueCount];

        public void Setup(object first, object second, object third, object fourth, object fifth, object sixth)
        {
            values = new[] { first, second, third, fourth, fifth, sixth };
        }
    }
}
