// Resets the equipment screen's drag selection when pressed.
using TarnuEngine;

namespace GameScripts.Screens.Storage
{
    public class EquipmentResetButton : MonoBehaviour
    {
        public EquipmentScreen screen;

        void OnClick()
        {
            if (screen != null)
                screen.ResetSelection();
        }
    }
}
