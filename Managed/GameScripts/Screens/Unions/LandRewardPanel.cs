// A land's reward rows for both sides and the choice of one of three options per side, sent as
// request 20002 (chosen id, detail value, option) on confirmation.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class LandRewardPanel : MonoBehaviour
    {
        public const int NoOwnerText = 6309;
        public const int RewardRows = 3;
        public const long Unset = -1;
        // Labels 0-3 of a row show the reward columns of the column index in this order.
        static readonly int[] LabelColumns = { 0, 2, 3, 1 };

        public static long chosenId;
        public static int chosenOption;

        public UITextWidget[] sideARow1;
        public UITextWidget[] sideARow2;
        public UITextWidget[] sideARow3;
        public UITextWidget[] sideBRow1;
        public UITextWidget[] sideBRow2;
        public UITextWidget[] sideBRow3;
        public List<UIButtonMessage> optionButtons = new List<UIButtonMessage>();
        public UITextWidget firstOwnerLabel;
        public UITextWidget secondOwnerLabel;
        public GameObject unusedA;
        public GameObject unusedB;
        public long firstId;
        public long secondId;
        public int detailValue;

        static LandRewardPanel() { chosenId = Unset; chosenOption = (int)Unset; }

        public LandRewardPanel()
        {
            firstId = Unset;
            secondId = Unset;
        }

        public void Show(long firstId, string firstName, long secondId, string secondName, int detailValue)
        {
            UITextWidget[][] sideA = { sideARow1, sideARow2, sideARow3 };
            UITextWidget[][] sideB = { sideBRow1, sideBRow2, sideBRow3 };
            ExlTable rewards = UnionTables.Instance.LandRewards;
            for (int i = 0; i < RewardRows; i++)
            {
                ExlRow_kx row = rewards != null && i < rewards.RowCount ? rewards.GetRowAt(i) : null;
                for (int k = 0; k < LabelColumns.Length; k++)
                {
                    object cell = row != null ? PlayerTables.Cell(rewards, row, UnionTables.RewardColumns[LabelColumns[k]]) : null;
                    string text = cell != null ? System.Convert.ToString(cell, System.Globalization.CultureInfo.InvariantCulture) : "";
                    Label(sideA[i], k, text);
                    Label(sideB[i], k, text);
                }
            }
            for (int i = 0; i < optionButtons.Count; i++)
                if (optionButtons[i] != null)
                    optionButtons[i].parameter = i;
            this.firstId = firstId;
            this.secondId = secondId;
            this.detailValue = detailValue;
            Side(firstId, firstName, firstOwnerLabel, 0);
            Side(secondId, secondName, secondOwnerLabel, 3);
        }

        static void Label(UITextWidget[] labels, int k, string text)
        {
            if (labels != null && k < labels.Length)
                UnionScreens.Show(labels[k], text);
        }

        void Side(long id, string name, UITextWidget owner, int firstButton)
        {
            bool set = id != Unset;
            UnionScreens.Show(owner, set ? UnionTexts.Shown(name) : ExlTableSet.GetText(NoOwnerText));
            for (int i = firstButton; i < firstButton + 3 && i < optionButtons.Count; i++)
                if (optionButtons[i] != null)
                    optionButtons[i].GameObjectGetter().SetActive(set);
        }

        // The button's index: 0-2 choose options 1-3 for the first side, 3-5 for the second.
        public void ChooseOption(object button)
        {
            if (!(button is int))
                return;
            int index = (int)button;
            if (index < 0 || index > 5)
                return;
            chosenId = index < 3 ? firstId : secondId;
            chosenOption = index % 3 + 1;
        }

        public void Confirm()
        {
            MsgSender.Send20002(chosenId, chosenOption, detailValue);
            this.GameObjectGetter().SetActive(false);
        }

        public void Close()
        {
            chosenId = Unset;
            chosenOption = (int)Unset;
            this.GameObjectGetter().SetActive(false);
        }
    }
}
