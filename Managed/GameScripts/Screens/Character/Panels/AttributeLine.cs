// One labelled attribute line of a character panel: the widget it is written to, the caption's text
// id and the attribute record's value number it shows. Panels keep a table of these in writing order.
using System;
using GameScripts.GameState;
using socket_struct;
using UIKit;

namespace GameScripts.Screens.Character
{
    public struct AttributeLine<TPanel>
    {
        public readonly Func<TPanel, UITextWidget> widget;
        public readonly int textId;
        public readonly int attribute;

        public AttributeLine(Func<TPanel, UITextWidget> widget, int textId, int attribute)
        {
            this.widget = widget;
            this.textId = textId;
            this.attribute = attribute;
        }

        // Writes every line of the table whose widget exists, the value numbered attribute + offset.
        public static void WriteAll(AttributeLine<TPanel>[] lines, TPanel panel, SocketStruct088 record, int offset)
        {
            foreach (AttributeLine<TPanel> line in lines)
            {
                UITextWidget target = line.widget(panel);
                if (target != null)
                    target.SetText(CharacterTexts.Line(CharacterTexts.LinePrefix, line.textId, CharacterTexts.OneValueSuffix,
                        AttributeBlock.Get(record, line.attribute + offset)));
            }
        }
    }
}
