// The panel of the player's own role, from the player book's current role: name, level, group,
// rank, score and fifteen attribute lines and the attribute 17 line, the equipped items in their
// slots (index = equip kind) and the avatar dressed in their looks.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Sprites;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Character
{
    public class RoleInfoPanel : MonoBehaviour
    {
        public const string AvatarObjectName = "RoleAvatar";
        public const string HiddenObjectName = "RolePanelHint";
        public const string ScorePrefix = "[c8b078]";
        public const int LevelCaptionTextId = 9030;
        public const int ShownAttribute = 17;

        public ItemSlotEx[] slots;
        public SpriteTextureSwap avatar;
        public string roleName = "";
        public UITextWidget levelText, nameText, groupText, rankText, attributeText17, scoreText;
        public UITextWidget attributeText12, attributeText15, attributeText11, attributeText16, attributeText13, attributeText14,
            attributeText19, attributeText5, attributeText6, attributeText4, attributeText3, attributeText9, attributeText10,
            attributeText18, attributeText2;
        public int avatarKind = 2;

        // The line widgets in writing order; attributes 1, 7 and 8 are not shown.
        UITextWidget[] LineWidgets()
        {
            return new[] { attributeText5, attributeText6, attributeText4, attributeText3, attributeText9, attributeText10,
                attributeText12, attributeText15, attributeText11, attributeText16, attributeText13, attributeText14,
                attributeText18, attributeText2, attributeText19 };
        }

        static PlayerBook Book { get { return Singleton<GameEventHub>.instance.playerBook; } }

        static RoleRecord Role { get { PlayerBook book = Book; return book != null ? book.currentRole : null; } }

        void Awake()
        {
            FindAvatar();
            GetSlots();
        }

        public void Show()
        {
            GameObjectGetter().SetActiveRecursively(true);
            RefreshName();
            RefreshStats();
            RefreshLevel();
            ShowAvatar();
        }

        public void Hide() { GameObjectGetter().SetActiveRecursively(false); }

        public void FindAvatar()
        {
            avatar = ModelLooks.FindAndShow(avatar, AvatarObjectName);
        }

        public void HideNamedObject()
        {
            GameObject found = GameObject.Find(HiddenObjectName);
            if (found != null)
                found.SetActive(false);
        }

        // The slots set in the scene, else built once; a stored empty array counts as not set.
        public ItemSlotEx[] GetSlots()
        {
            if (slots == null || slots.Length == 0)
                slots = NamedSlots.OrderByName(ComponentsInChildren<ItemSlotEx>(true));
            return slots;
        }

        public void ShowEquipBag()
        {
            Inventory inventory = Singleton<GameEventHub>.instance.inventory;
            ItemBag bag = inventory != null ? inventory.GetBag(Inventory.EquippedBag) : null;
            if (bag == null)
                return;
            for (int i = 0; i < bag.GetSlotCount(); i++)
                SetSlot(i, bag.GetItemAt(i));
        }

        public void RefreshName()
        {
            RoleRecord role = Role;
            if (role == null)
                return;
            roleName = role.name ?? "";
            CharacterTexts.ShowOneLine(nameText, CharacterTexts.LinePrefix + roleName);
        }

        public void RefreshLevel()
        {
            RoleRecord role = Role;
            if (role == null)
                return;
            string format = CharacterTexts.LevelPrefix + CharacterTexts.Label(LevelCaptionTextId) + CharacterTexts.Separator
                + ExlTableSet.GetText(CharacterTexts.LevelTextId);
            levelText.SetText(GameEventHub.FormatOrRaw(format, new object[] { role.level }));
        }

        // Without the role's attribute block the attribute lines keep their texts.
        public void RefreshStats()
        {
            RoleRecord role = Role;
            if (role == null)
                return;
            scoreText.SetText(ScorePrefix + role.score.ToString(CultureInfo.InvariantCulture));
            if (string.IsNullOrEmpty(role.groupName))
                groupText.SetText(CharacterTexts.Line(CharacterTexts.LinePrefix, CharacterTexts.UnionTextId, CharacterTexts.OneValueSuffix,
                    CharacterTexts.Label(CharacterTexts.NoneTextId)));
            else
                groupText.SetText(CharacterTexts.Line(CharacterTexts.LinePrefix, CharacterTexts.UnionTextId, CharacterTexts.ThreeValueSuffix,
                    role.groupValue, role.groupName, TextBook.GetKindText(role.classKind)));
            rankText.SetText(CharacterTexts.TitleLine(role.rankId));
            SocketStruct088 attributes = role.attributes;
            if (attributes == null)
                return;
            AttributeLines.WriteAll(LineWidgets(), attributes);
            attributeText17.SetText(CharacterTexts.Line(CharacterTexts.LinePrefix, CharacterTexts.AttributeTextId, CharacterTexts.OneValueSuffix,
                AttributeBlock.Get(attributes, ShownAttribute)));
        }

        public void ShowAvatar()
        {
            if (avatar == null || avatar.GameObjectGetter() == null)
                return;
            avatar.GameObjectGetter().SetActiveRecursively(true);
            ApplyAvatarKind();
            DressAll();
        }

        public void ApplyAvatarKind()
        {
            RoleRecord role = Role;
            if (avatar == null || role == null)
                return;
            avatarKind = role.avatarKind;
            avatar.SetKind(avatarKind);
        }

        public void DressAll()
        {
            ClearSlots();
            PlayerBook book = Book;
            if (book == null)
                return;
            foreach (ClientItem item in book.equippedItems)
                if (item != null && item.IsBound)
                    SetSlot(item.GetKind(), item);
        }

        // An index outside the slots is ignored; an empty cell resets the avatar's part of it.
        public void SetSlot(int index, ClientItem item)
        {
            if (slots == null || index < 0 || index >= slots.Length)
                return;
            if (item != null && item.IsBound)
            {
                ShowIn(slots[index], item);
                DressAvatarPart(item);
                return;
            }
            ShowIn(slots[index], null);
            ClearAvatarPart(index);
        }

        public void ClearSlots()
        {
            if (slots == null)
                return;
            foreach (ItemSlotEx slot in slots)
                ShowIn(slot, null);
        }

        public void DressAvatarPart(ClientItem item) { ModelLooks.Wear(avatar, item); }

        public void ClearAvatarPart(int index) { ModelLooks.TakeOff(avatar, index); }

        static void ShowIn(ItemSlotEx slot, ClientItem item)
        {
            if (slot != null)
                slot.Show(item);
        }
    }
}
