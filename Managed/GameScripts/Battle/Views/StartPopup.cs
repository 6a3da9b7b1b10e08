// The popup that opens a battle: its answer runs the callback the registry gave it, once.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class StartPopup : MonoBehaviour
    {
        public Action callback;

        static StartPopup() { BattlePopupEvents.StartAnswerGiven += ViewCall.Listener<StartPopup, StartAnswer>((popup, call) => popup.SetCallback(call.answer)); }

        public void SetCallback(Action answer) { callback = answer; }

        // The popup's button sends this by name; a second answer finds no callback.
        public void OnClick()
        {
            Action answer = callback;
            callback = null;
            if (answer != null)
                answer();
        }
    }
}
