// A union's member list with the union's funds and the donation box (request 20001): the amount is
// typed or stepped, and a donation while the union is at war over a land asks first, naming it.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionFundsPanel : MonoBehaviour
    {
        public const int InvalidAmountText = 20043;
        public const int WarDonationText = 20046;
        public const int NoticeDepth = -99999;
        public const int ManagerPosition = 2;
        public const string DefaultAmount = "100";
        public const float EffectLift = -40f;

        public GameObject rowPrefab;
        public GameObject memberGrid;
        public UITextWidget fundsLabel;
        public UITextInput amountInput;
        public GameObject manageButton;
        public GameObject donateBox;
        public GameObject effectPrefab;
        public S2CStructUnionFunds shownData;
        public long step;
        public long amount;

        public UnionFundsPanel() { step = 100; }

        static GameEventHub Hub { get { return UnionScreens.Hub; } }

        void OnEnable()
        {
            Hub.UnionMembersArrived += OnMembersArrived;
            Hub.unionModel.FundsChanged += OnFundsChanged;
        }

        void OnDisable()
        {
            Hub.UnionMembersArrived -= OnMembersArrived;
            Hub.unionModel.FundsChanged -= OnFundsChanged;
        }

        public void OnMembersArrived(S2CStructUnionFunds data) { ShowData(data, true); }

        // With the replace flag, data of another union than the one shown is ignored.
        public void ShowData(S2CStructUnionFunds data, bool replace)
        {
            if (data == null || (replace && shownData != null && data.Field1 != shownData.Field1))
                return;
            shownData = data;
            UnionScreens.ClearRows(memberGrid);
            foreach (StructUnionFundsMember entry in data.Field2)
            {
                UnionMemberRow row = entry != null ? UnionScreens.AddRow<UnionMemberRow>(memberGrid, rowPrefab) : null;
                if (row != null)
                    row.Show(entry);
            }
            UnionScreens.Reposition(memberGrid);
            UnionModel union = Hub.unionModel;
            UnionScreens.Show(fundsLabel, UnionTexts.Decimal(union.infoValue12));
            WidgetSetters.Active(manageButton, union.unionId > 0 && union.myPosition >= ManagerPosition);
            WidgetSetters.Active(donateBox, union.unionId > 0);
        }

        public UnionMemberRow[] Rows() { return UnionScreens.Rows<UnionMemberRow>(memberGrid); }

        public void OnFundsChanged(long funds) { UnionScreens.Show(fundsLabel, UnionTexts.Decimal(funds)); }

        // The input's label holds the amount.
        string Typed { get { return amountInput != null && amountInput.label != null ? amountInput.label.GetText() : ""; } }

        void Type(string text)
        {
            if (amountInput != null)
                UnionScreens.Show(amountInput.label, text);
        }

        static bool TryRead(string text, out long value)
        {
            return long.TryParse(text ?? "", NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
        }

        // Stepping stops at the int64 range instead of wrapping round.
        public void StepUp()
        {
            long value;
            if (string.IsNullOrEmpty(Typed))
                Type(DefaultAmount);
            else if (TryRead(Typed, out value))
                Type(UnionTexts.Decimal(value > long.MaxValue - step ? long.MaxValue : value + step));
        }

        public void StepDown()
        {
            long value;
            if (TryRead(Typed, out value))
                Type(UnionTexts.Decimal(value < long.MinValue + step ? long.MinValue : value - step));
        }

        public void Donate()
        {
            if (TryRead(Typed, out amount) && amount > 0 && shownData != null)
            {
                Type("");
                MsgSender.Send20001(shownData.Field1, amount);
                return;
            }
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root != null)
                new Toast().ShowAt(ExlTableSet.GetText(InvalidAmountText) ?? "", root, null, NoticeDepth);
        }

        public void DonateWithCheck()
        {
            string landName;
            if (shownData == null || !Hub.landWarData.FindLandOfUnion(shownData.Field1, out landName))
            {
                Donate();
                return;
            }
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root != null)
                new Toast().ShowAt(UnionTexts.Text(WarDonationText, landName), root, Donate, NoticeDepth);
        }

        public void PlayEffect()
        {
            if (effectPrefab == null)
                return;
            GameObject made = (GameObject)Object.Clone(effectPrefab);
            made.transform.parent = this.GameObjectGetter().transform;
            made.transform.LocalPositionSetter(new Vector3(0f, 0f, EffectLift));
            made.transform.LocalScaleSetter(Vector3.One);
        }

        public void Close() { this.GameObjectGetter().SetActive(false); }
    }
}
