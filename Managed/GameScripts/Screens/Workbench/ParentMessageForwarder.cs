// Passes a press on to the material view of the parent object (its tip press), without requiring it.
using TarnuEngine;

namespace GameScripts.Screens.Workbench
{
    public class ParentMessageForwarder : MonoBehaviour
    {
        public const string ForwardedMessage = "OnPress";
        public const int NoReceiverRequired = 1;

        public void Forward(object unused)
        {
            Transform parent = TransformGetter().parent;
            if (parent == null)
                return;
            var target = parent.GameObjectGetter().GetComponent<MaterialItemView>();
            if (target != null)
                target.SendMessage(ForwardedMessage, null, NoReceiverRequired);
        }
    }
}
