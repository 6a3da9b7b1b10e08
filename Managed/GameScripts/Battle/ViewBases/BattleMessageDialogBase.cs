// What the battle registry asks of the continue offer's message dialog. The dialog is a battle view
// (Battle/Views) and derives from this.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public abstract class BattleMessageDialogBase : MonoBehaviour
    {
        public abstract void Show(int first, int second, Action<bool> answer);
    }
}
