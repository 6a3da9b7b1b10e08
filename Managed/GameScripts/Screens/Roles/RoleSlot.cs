// One role of the compact role list: the profession icon, the name and a selection mark. A tap on
// a filled slot sends its pick message with the slot to its target; on an empty slot its empty
// message (the way to role creation).
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Roles
{
    public class RoleSlot : MonoBehaviour
    {
        public static readonly string[] ProfessionSprites = { "class warrior", "class mage", "class archer" };
        public const string EmptySprite = "slot empty";
        public const int EmptyTextId = 9368;
        public static readonly Vector3 IconScale = new Vector3(70f, 80f, 1f);
        public static readonly Vector3 EmptyIconPosition = new Vector3(-65f, 12f, 0f);
        public static readonly Vector3 EmptyIconScale = new Vector3(0f, 0f, 1f);

        public UIImageWidget icon;
        public Component selectionMark;
        public UITextWidget nameLabel;
        public GameObject pickTarget;
        public string pickMessage;
        public GameObject emptyTarget;
        public string emptyMessage;
        public SocketStruct093 role;
        public bool selected;

        public void Setup(SocketStruct093 value)
        {
            SetSelected(false);
            if (selectionMark != null)
                selectionMark.GameObjectGetter().active = false;
            role = value;
            if (role != null)
            {
                int profession = RoleFields.Profession(role);
                SetIcon(ProfessionSprite(profession), new Vector3(-61f, profession == 0 || profession == 2 ? 20f : 19f, 0f), IconScale);
                SetText(RoleFields.Name(role));
            }
            else
            {
                SetIcon(EmptySprite, EmptyIconPosition, EmptyIconScale);
                SetText(ExlTableSet.GetText(EmptyTextId));
            }
        }

        // Profession 0 and 2 have sprites of their own; any other shows the third.
        public static string ProfessionSprite(int profession)
        {
            return profession == 0 ? ProfessionSprites[0] : profession == 2 ? ProfessionSprites[1] : ProfessionSprites[2];
        }

        public void SetSelected(bool value)
        {
            selected = value && role != null;
            if (selectionMark != null)
                selectionMark.GameObjectGetter().active = selected;
        }

        public void OnTap()
        {
            if (role != null)
            {
                SetSelected(true);
                if (pickTarget != null && !string.IsNullOrEmpty(pickMessage))
                    pickTarget.SendMessage(pickMessage, this, UIMessages.DontRequireReceiver);
            }
            else if (emptyTarget != null)
                emptyTarget.SendMessageNoArg(emptyMessage, UIMessages.DontRequireReceiver);
        }

        public bool IsShown() { return GameObjectGetter().active; }

        public void SetShown(bool shown) { GameObjectGetter().active = shown; }

        public SocketStruct093 GetRole() { return role; }

        public void SetRole(SocketStruct093 value) { role = value; }

        public bool IsSelected() { return selected; }

        void SetIcon(string sprite, Vector3 position, Vector3 scale)
        {
            if (icon == null)
                return;
            icon.SetSpriteName(sprite);
            icon.TransformGetter().LocalPositionSetter(position);
            icon.TransformGetter().LocalScaleSetter(scale);
        }

        void SetText(string text)
        {
            WidgetSetters.TextOrKeep(nameLabel, text);
        }
    }
}
