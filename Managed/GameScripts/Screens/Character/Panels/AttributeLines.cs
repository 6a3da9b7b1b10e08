// The fifteen labelled attribute lines both character panels show, in writing order: the caption's
// text id and the attribute block's value number (AttributeBlock numbering). Each panel hands its
// widgets in the same order.
using GameScripts.GameState;
using socket_struct;
using UIKit;

namespace GameScripts.Screens.Character
{
    public static class AttributeLines
    {
        static readonly int[] TextIds = { 9031, 9037, 5406, 5405, 9033, 9039, 9042, 9036, 9034, 9040, 9041, 9035, 9369, 5404, 9028 };
        static readonly int[] Values = { 5, 6, 4, 3, 9, 10, 12, 15, 11, 16, 13, 14, 18, 2, 19 };

        // Line i goes to widgets[i] where that widget exists.
        public static void WriteAll(UITextWidget[] widgets, SocketStruct088 record)
        {
            for (int i = 0; i < TextIds.Length && i < widgets.Length; i++)
                if (widgets[i] != null)
                    widgets[i].SetText(CharacterTexts.Line(CharacterTexts.LinePrefix, TextIds[i], CharacterTexts.OneValueSuffix,
                        AttributeBlock.Get(record, Values[i])));
        }
    }
}
