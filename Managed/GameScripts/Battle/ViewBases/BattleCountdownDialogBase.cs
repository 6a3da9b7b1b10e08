// What the battle registry asks of the revive offer's countdown dialog: the offer shown for the
// dialog's own time, its answer to the callback. The dialog is a battle view (Battle/Views) and
// derives from this.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public abstract class BattleCountdownDialogBase : MonoBehaviour
    {
        public abstract void ShowForItsTime(int kind, int value, int valueKind, int amount, int extra, Action<bool> answer);
    }
}
