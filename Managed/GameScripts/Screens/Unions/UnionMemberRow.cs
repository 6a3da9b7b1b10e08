// One member of the union funds list: six columns, the second amount's largest value shown as text
// 20045 in red.
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionMemberRow : MonoBehaviour
    {
        public const int UnlimitedText = 20045;

        public UITextWidget column1;
        public UITextWidget column2;
        public UITextWidget column3;
        public UITextWidget column4;
        public UITextWidget column5;
        public UITextWidget column6;
        public long memberId;

        public UnionMemberRow() { memberId = -1; }

        public void Show(StructUnionFundsMember entry)
        {
            UnionScreens.Show(column1, UnionTexts.Decimal(entry.Field1));
            UnionScreens.Show(column2, UnionTexts.Shown(entry.Field2));
            UnionScreens.Show(column3, UnionTexts.Decimal(entry.Field3));
            UnionScreens.Show(column4, UnionTexts.Shown(entry.Field4));
            UnionScreens.Show(column5, UnionTexts.Decimal(entry.Field5));
            if (entry.Field6 == long.MaxValue)
            {
                UnionScreens.Show(column6, ExlTableSet.GetText(UnlimitedText));
                if (column6 != null)
                    column6.SetColor(Color.Red);
            }
            else
                UnionScreens.Show(column6, UnionTexts.Decimal(entry.Field6));
            memberId = entry.Field7;
        }
    }
}
