// A hint inside a text field that says what the field takes: shown while the field is empty and not
// selected, hidden once it is selected for typing or holds text. The hint is a label of its own, so
// that it is never taken as typed text.
using UIKit;
using TarnuEngine;

namespace GameScripts.Widgets
{
    public class InputHint : MonoBehaviour
    {
        public UITextInput input;
        public GameObject hint;

        void Update()
        {
            if (input != null && hint != null)
                ActiveState.SetIfChanged(hint, input.text.Length == 0 && !input.selected);
        }
    }
}
