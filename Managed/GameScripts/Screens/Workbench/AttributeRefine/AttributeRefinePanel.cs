// The attribute refine screen: the character's three attribute values beside their cap (from the
// player's level and the property value, state 24), the refine options offered by the privilege
// level with their prices, the player's money, and after a roll the three rolled values with a
// coloured difference. Keeping a roll sends 10207 at once unless a value would fall; then a
// confirmation popup asks first.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class AttributeRefinePanel : MonoBehaviour
    {
        public const int PropertyStateId = 24;
        public const int CapBase = 75;
        public const int PropertyDivisor = 5;
        public const int KeptTextId = 8103;
        public const string SignText = "+";
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public static readonly Vector3 FloatingTextOffset = new Vector3(0f, 20f, 0f);
        public static readonly Color KeptColour = new Color(0f, 1f, 0f, 1f);
        // The two messages sent at start while no option is chosen.
        public const string NoOptionMessageA = "OnRefineIdle";
        public const string NoOptionMessageB = "ResetView";
        public const int OptionCount = 4;
        public const int FirstOptionsShown = 4;

        public static readonly Color FallingColour = new Color(1f, 0f, 0f, 1f);
        public static readonly Color RisingColour = new Color(0.43f, 1f, 0.125f, 1f);

        public GameObject resultGroup;
        public UITextWidget moneyText;
        public UITextWidget secondCurrencyText;
        public UITextWidget propertyText;
        public UITextWidget[] capTexts;
        public UITextWidget[] currentTexts;
        public UITextWidget[] differenceTexts;
        public UITextWidget[] optionPriceTexts;
        public UITextWidget[] optionLabelTexts;
        public GameObject[] arrows;
        public GameObject confirmPrefab;
        public GameObject popupParent;
        public GameObject floatAnchor;
        public UIValueSlider[] sliders;
        public GameObject optionSelectorObject;
        public GameObject[] idleButtons;
        public GameObject messageTarget;
        public List<GameObject> optionObjects;
        public int propertyValue;
        public int[] differences = new int[RefineRecord.ValueCount];
        public int[] currentValues = new int[RefineRecord.ValueCount];
        public int privilegeLevel;
        // The cap as a number (the cap texts only show it).
        public int cap;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start()
        {
            ShowMoney();
            Hub.AttributeRefineResult += ShowResult;
            Hub.Signal141 += ShowMoney;
            var selector = optionSelectorObject != null ? optionSelectorObject.GetComponent<RefineOptionSelector>() : null;
            if ((selector == null || !selector.HasSelection()) && messageTarget != null)
            {
                messageTarget.SendMessage(NoOptionMessageA, null, UIMessages.DontRequireReceiver);
                messageTarget.SendMessage(NoOptionMessageB, null, UIMessages.DontRequireReceiver);
            }
        }

        void OnDestroy()
        {
            Hub.AttributeRefineResult -= ShowResult;
            Hub.Signal141 -= ShowMoney;
        }

        void OnEnable() { ShowPanel(); }

        public void ShowPanel()
        {
            ShowCurrentValues();
            ShowProperty();
            ShowOptionLabels();
            ShowOfferedOptions();
        }

        public void ShowMoney()
        {
            SocketStruct102 player = Hub.Player;
            WidgetSetters.TextOrKeep(moneyText, ItemSlot.AbbreviatedNumber(System.Math.Max(0L, player != null ? PlayerFields.PrimaryCurrency(player) : 0L)));
            WidgetSetters.TextOrKeep(secondCurrencyText, ItemSlot.AbbreviatedNumber(System.Math.Max(0L, player != null ? PlayerFields.AmountA(player) : 0L)));
        }

        public void ShowProperty()
        {
            propertyValue = Hub.GetStateById(PropertyStateId);
            WidgetSetters.TextOrKeep(propertyText, Decimal(propertyValue));
            ShowCaps();
        }

        public static int Cap(int property, int level) { return (int)(property / PropertyDivisor + CapBase + (double)level * level); }

        public void ShowCaps()
        {
            SocketStruct102 player = Hub.Player;
            cap = Cap(propertyValue, player != null ? PlayerFields.Level(player) : 0);
            if (capTexts != null)
                foreach (UITextWidget text in capTexts)
                    WidgetSetters.TextOrKeep(text, Decimal(cap));
            UpdateSliders();
        }

        public void UpdateSliders()
        {
            RefineRecord record = Hub.refineRecord;
            SetSliders(record.HasStoredValues() ? record.stored : currentValues);
        }

        void SetSliders(int[] values)
        {
            if (sliders == null)
                return;
            for (int i = 0; i < sliders.Length && i < values.Length; i++)
                if (sliders[i] != null)
                    sliders[i].SetValue(cap > 0 ? (float)values[i] / cap : 0f);
        }

        public void ShowOptionLabels()
        {
            RefineTables tables = RefineTables.Instance;
            for (int i = 0; i < OptionCount && i < tables.OptionCount; i++)
            {
                WidgetSetters.TextOrKeep(At(optionPriceTexts, i), Decimal(tables.OptionPrice(i)));
                WidgetSetters.TextOrKeep(At(optionLabelTexts, i), tables.OptionLabel(i));
            }
        }

        // optionsA 1 with optionsB 0 offers the first four options; otherwise optionsB 1 all of them,
        // else none.
        public void ShowOfferedOptions()
        {
            privilegeLevel = Hub.privilegeLevel;
            RefineTables tables = RefineTables.Instance;
            ExlRow_kx row = tables.PrivilegeRow(privilegeLevel);
            int optionsA = IntCell(tables.Privileges, row, RefineTables.OptionsAColumn);
            int optionsB = IntCell(tables.Privileges, row, RefineTables.OptionsBColumn);
            if (optionObjects == null)
                return;
            for (int i = 0; i < optionObjects.Count; i++)
            {
                bool shown = optionsA == 1 && optionsB == 0 ? i < FirstOptionsShown : optionsB == 1;
                if (optionObjects[i] != null)
                    optionObjects[i].SetActiveRecursively(shown);
            }
        }

        static int IntCell(ExlTable table, ExlRow_kx row, string column)
        {
            object cell = table != null ? PlayerTables.Cell(table, row, column) : null;
            return cell is int ? (int)cell : 0;
        }

        public void ShowCurrentValues()
        {
            RefineRecord record = Hub.refineRecord;
            if (record.HasStoredValues())
                System.Array.Copy(record.stored, currentValues, RefineRecord.ValueCount);
            else
            {
                SocketStruct088 attributes = Hub.AttributeRecord;
                currentValues[0] = attributes != null ? (int)attributes.Field2 : 0;
                currentValues[1] = attributes != null ? (int)attributes.Field4 : 0;
                currentValues[2] = attributes != null ? (int)attributes.Field6 : 0;
            }
            ShowCurrentTexts();
        }

        void ShowCurrentTexts()
        {
            for (int i = 0; i < RefineRecord.ValueCount; i++)
                WidgetSetters.TextOrKeep(At(currentTexts, i), Decimal(currentValues[i]));
        }

        // A kept roll becomes the current values; a fresh one shows its differences.
        public void ShowResult(int[] rolled, bool kept)
        {
            ShowMoney();
            ShowProperty();
            if (kept)
            {
                System.Array.Copy(Hub.refineRecord.rolled, currentValues, RefineRecord.ValueCount);
                ShowCurrentTexts();
                EmptyDifferences();
                SetSliders(Hub.refineRecord.rolled);
            }
            else if (rolled != null)
                for (int i = 0; i < RefineRecord.ValueCount && i < rolled.Length; i++)
                    ShowDifference(i, rolled[i]);
            SetAllActive(idleButtons, !kept);
            WidgetSetters.ActiveTree(optionSelectorObject, kept);
            WidgetSetters.ActiveTree(resultGroup, kept);
        }

        void ShowDifference(int i, int rolled)
        {
            bool falling = currentValues[i] > rolled;
            UITextWidget text = At(differenceTexts, i);
            if (text != null)
                text.SetColor(falling ? FallingColour : RisingColour);
            GameObject arrow = At(arrows, i);
            if (arrow != null)
            {
                arrow.SetActiveRecursively(true);
                var state = arrow.GetComponent<UIStateButton>();
                WidgetSetters.Enabled(state, falling);
            }
            differences[i] = rolled - currentValues[i];
            WidgetSetters.TextOrKeep(text, DifferenceText(differences[i]));
        }

        public static string DifferenceText(int difference) { return difference >= 0 ? SignText + Decimal(difference) : Decimal(difference); }

        public void ResetView()
        {
            SetAllActive(idleButtons, false);
            WidgetSetters.ActiveTree(optionSelectorObject, true);
            WidgetSetters.ActiveTree(resultGroup, true);
            EmptyDifferences();
        }

        public void Keep()
        {
            foreach (int difference in differences)
                if (difference < 0)
                {
                    OpenConfirmation();
                    return;
                }
            MsgSender.Send10207();
            SetAllActive(arrows, false);
            SpawnKeptText(floatAnchor);
        }

        public static void SpawnKeptText(GameObject anchor)
        {
            RisingTextPopup.Spawn(FloatingTextPrefab, anchor, ExlTableSet.GetText(KeptTextId), KeptColour, FloatingTextOffset);
        }

        public GameObject OpenConfirmation()
        {
            if (confirmPrefab == null)
                return null;
            var popup = Object.Clone(confirmPrefab) as GameObject;
            if (popup == null)
                return null;
            Transform placed = popup.transform;
            Transform source = confirmPrefab.transform;
            if (popupParent != null)
                placed.parent = popupParent.transform;
            placed.LocalPositionSetter(source.LocalPositionGetter());
            placed.LocalRotationSetter(source.LocalRotationGetter());
            placed.LocalScaleSetter(source.LocalScaleGetter());
            foreach (RefineConfirmAccept accept in popup.ComponentsInChildren<RefineConfirmAccept>(true))
            {
                accept.arrows = arrows;
                accept.anchor = floatAnchor;
            }
            foreach (RefineConfirmCancel cancel in popup.ComponentsInChildren<RefineConfirmCancel>(true))
            {
                cancel.arrows = arrows;
                cancel.differenceTexts = differenceTexts;
                cancel.hiddenButtons = idleButtons;
                cancel.shownObject = optionSelectorObject;
                cancel.resultGroup = resultGroup;
                cancel.popup = popup;
            }
            return popup;
        }

        void EmptyDifferences() { EmptyTexts(differenceTexts); }

        public static void EmptyTexts(UITextWidget[] texts)
        {
            if (texts != null)
                foreach (UITextWidget text in texts)
                    WidgetSetters.TextOrKeep(text, "");
        }

        public static void SetAllActive(GameObject[] objects, bool active)
        {
            if (objects != null)
                foreach (GameObject target in objects)
                    WidgetSetters.ActiveTree(target, active);
        }

        static T At<T>(T[] items, int i) where T : class { return items != null && i < items.Length ? items[i] : null; }

        static string Decimal(int value) { return value.ToString(CultureInfo.InvariantCulture); }
    }
}
