// What the battle registry asks of its dialogue box: open a line of the dialogue table, typed out
// and shown for the times given, and call back when it closes. The box is a battle view
// (Battle/Views) and derives from this.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public abstract class DialogueBoxBase : MonoBehaviour
    {
        public abstract void Open(int textId, float typingTime, float displayTime, Action onClosed);
    }
}
