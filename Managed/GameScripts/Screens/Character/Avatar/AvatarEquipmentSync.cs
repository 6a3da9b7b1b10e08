// Puts the worn equipment's looks on the avatar of the equipped-avatar binder of a linked object
// whenever it is enabled.
using TarnuEngine;

namespace GameScripts.Screens.Character
{
    public class AvatarEquipmentSync : MonoBehaviour
    {
        public Component target;

        void OnEnable() { Apply(); }

        public void Apply()
        {
            var binder = target != null ? target.GetComponent<EquippedAvatarBinder>() : null;
            if (binder != null)
                binder.ApplyWornLooks();
        }
    }
}
