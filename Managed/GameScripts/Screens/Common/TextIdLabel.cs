// Puts one text of the text table into the text widget of its object when it starts, then removes
// itself.
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class TextIdLabel : MonoBehaviour
    {
        public int textId;

        void Start()
        {
            var label = GetComponent(typeof(UITextWidget)) as UITextWidget;
            if (label != null)
                label.SetText(ExlTableSet.LookupText(textId));
            Object.DestroyNoDelay(this);
        }
    }
}
