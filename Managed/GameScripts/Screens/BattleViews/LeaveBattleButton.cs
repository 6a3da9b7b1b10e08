// The battle's leave button: asks first, the fight held still while it asks, then shows the waiting
// mask and leaves the battle. A game mode without leaving removes the button. The back key (Escape on a desktop) asks as the button
// does, and takes the question back while it is up.
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Screens.BattleViews
{
    public class LeaveBattleButton : MonoBehaviour
    {
        public const int ConfirmText = 9448;
        public const float WaitSeconds = 10.0f;

        // The confirmation notice while it is up.
        public GameObject notice;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start()
        {
            if (Hub.gameModeId == GameEventHub.NoLeaveButtonMode)
                Object.DestroyNoDelay(GameObjectGetter());
        }

        public void OnClick()
        {
            if (ActorRegistry.current == null)
                return;
            notice = new Toast().ShowWithOptions(ExlTableSet.LookupText(ConfirmText), GameObject.Find(ScreenNames.DialogRoot), OnConfirmed, null, Toast.NoDepth);
            FightHold.Over(notice, ActorRegistry.current);
        }

        // False when no leave button is on the screen.
        public static bool AnswerBackKey()
        {
            foreach (Object found in Object.FindObjectsOfType(typeof(LeaveBattleButton)))
            {
                var button = found as LeaveBattleButton;
                if (button == null || !button.GameObjectGetter().activeInHierarchy)
                    continue;
                if (button.notice != null)
                    Object.DestroyNoDelay(button.notice);
                else
                    button.OnClick();
                return true;
            }
            return false;
        }

        public void OnConfirmed()
        {
            WaitMask.Show(WaitSeconds, true);
            if (ActorRegistry.current != null)
                ActorRegistry.current.LeaveBattle();
        }
    }
}
