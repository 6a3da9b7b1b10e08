// A label whose text is the text table's entry of its text id, looked up when the object wakes; a
// missing entry leaves the label as it is.
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.GameData
{
    public class TextTableLabel : MonoBehaviour
    {
        public int textId;

        void Awake()
        {
            var label = GetComponent(typeof(UITextWidget)) as UITextWidget;
            if (label != null && ExlTableSet.MessageTable != null)
                label.SetText(ExlTableSet.LookupText(textId));
        }
    }
}
