// The character page: the player's model dressed in the equipped items (through an equipment
// presenter of the equipment bag), the equipment slots, and the player's name (written once),
// level, number, union, title and one attribute value. A full reload refreshes everything, an
// experience change the level, an attribute change the information lines.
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
    public class CharacterInfoPanel : MonoBehaviour, EquipmentView
    {
        public const string ModelObjectName = "CharacterModel";
        public const string HiddenObjectName = "CharacterPageHint";
        public const string UnionSuffix = "[-] [ffffff]{0} {1} {2}[-]";
        // The attribute value the page shows (the attribute record's value 17).
        public const int ShownAttribute = 17;

        public MonoBehaviour[] bagSlotMarkers;
        public UITextWidget levelText, nameText, titleText, unionText, numberText, attributeText;
        public SpriteTextureSwap model;
        public EquipmentPresenter presenter;
        public ItemSlot[] equipSlots;
        public bool nameShown;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { Begin(); }

        void OnEnable()
        {
            EnsurePresenter();
            presenter.Subscribe();
            GameEventHub hub = Hub;
            hub.Signal140 += OnExperienceChanged;
            hub.Signal173 += RefreshAll;
            hub.Signal134 += ShowInfo;
        }

        void OnDisable()
        {
            presenter.Unsubscribe();
            GameEventHub hub = Hub;
            hub.Signal140 -= OnExperienceChanged;
            hub.Signal173 -= RefreshAll;
            hub.Signal134 -= ShowInfo;
        }

        public void Begin()
        {
            model = ModelLooks.FindAndShow(model, ModelObjectName);
            RefreshAll();
            EnsurePresenter();
        }

        // Subscribed once: the presenter's handlers are removed before they are added again.
        public void ResubscribeEquipment()
        {
            EnsurePresenter();
            presenter.Unsubscribe();
            presenter.Subscribe();
        }

        public void HideNamedObject()
        {
            GameObject found = GameObject.Find(HiddenObjectName);
            if (found != null)
                found.SetActive(false);
        }

        public void SetSounds(AudioClip equip, AudioClip unequip)
        {
            EnsurePresenter();
            presenter.SetSounds(equip, unequip);
        }

        public void RefreshAll()
        {
            ShowName();
            ShowLevel();
            ShowInfo();
            ShowModel();
        }

        public void ShowName()
        {
            SocketStruct102 player = Hub.Player;
            if (nameShown || player == null)
                return;
            CharacterTexts.ShowOneLine(nameText, CharacterTexts.LinePrefix + PlayerFields.Name(player));
            nameShown = true;
        }

        public void OnExperienceChanged(bool levelUp) { ShowLevel(); }

        public void ShowLevel()
        {
            SocketStruct102 player = Hub.Player;
            if (player == null)
                return;
            string format = CharacterTexts.LevelPrefix + ExlTableSet.GetText(CharacterTexts.LevelTextId);
            levelText.SetText(GameEventHub.FormatOrRaw(format, new object[] { PlayerFields.Level(player) }));
        }

        public void ShowModel()
        {
            if (model == null || model.GameObjectGetter() == null)
                return;
            model.GameObjectGetter().SetActiveRecursively(true);
            SocketStruct102 player = Hub.Player;
            if (player != null)
                model.SetKind(PlayerFields.CharacterKind(player));
            if (presenter != null)
                presenter.RefreshEquipSlots();
        }

        public void ShowInfo()
        {
            GameEventHub hub = Hub;
            SocketStruct102 player = hub.Player;
            if (player != null)
                numberText.SetText(CharacterTexts.NumberPrefix + PlayerFields.PlayerNumber(player).ToString(CultureInfo.InvariantCulture));
            SocketStruct088 attributes = hub.AttributeRecord;
            if (attributes == null)
                return;
            UnionRecord union = hub.unionRecord;
            if (union == null || string.IsNullOrEmpty(union.name))
                unionText.SetText(CharacterTexts.Line(CharacterTexts.LinePrefix, CharacterTexts.UnionTextId, CharacterTexts.OneValueSuffix,
                    CharacterTexts.Label(CharacterTexts.NoneTextId)));
            else
                unionText.SetText(CharacterTexts.Line(CharacterTexts.LinePrefix, CharacterTexts.UnionTextId, UnionSuffix,
                    union.name, union.number, TextBook.GetKindText(union.memberRank)));
            titleText.SetText(CharacterTexts.TitleLine(player != null ? PlayerFields.TitleId(player) : 0));
            attributeText.SetText(CharacterTexts.Line(CharacterTexts.LinePrefix, CharacterTexts.AttributeTextId, CharacterTexts.OneValueSuffix,
                AttributeBlock.Get(attributes, ShownAttribute)));
        }

        public void ShowOnModel(ClientItem item) { ModelLooks.Wear(model, item); }

        public void ClearOnModel(int position) { ModelLooks.TakeOff(model, position); }

        // Built on first use; a stored empty array counts as not built.
        public ItemSlot[] GetEquipSlots()
        {
            if (equipSlots == null || equipSlots.Length == 0)
                equipSlots = NamedSlots.OrderByName(ComponentsInChildren<ItemSlot>(true));
            return equipSlots;
        }

        public MonoBehaviour[] GetBagSlots() { return bagSlotMarkers; }

        void EnsurePresenter()
        {
            if (presenter == null)
                presenter = new EquipmentPresenter(this, Inventory.EquippedBag);
        }
    }
}
