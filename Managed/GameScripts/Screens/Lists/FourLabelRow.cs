// A list row of four texts that remembers its position in the list.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Lists
{
    public class FourLabelRow : MonoBehaviour
    {
        public UITextWidget label1;
        public UITextWidget label2;
        public UITextWidget label3;
        public UITextWidget label4;
        public int rowIndex;

        public void Setup(int index, string text1, string text2, string text3, string text4)
        {
            rowIndex = index;
            SampleRows.SetLabels(new[] { label1, label2, label3, label4 }, new[] { text1, text2, text3, text4 });
        }

        void Start() {}

        void Update() {}

        void OnClick() {}
    }
}
