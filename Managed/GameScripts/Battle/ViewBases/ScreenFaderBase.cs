// What the guide scene asks of its screen fader: a fade of the mode (cover or uncover) with its
// callback. The fader is a battle view (Battle/Views) and derives from this.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public abstract class ScreenFaderBase : MonoBehaviour
    {
        public const int CoverMode = 0;
        public const int UncoverMode = 1;

        public abstract void StartFade(int newMode, Action newCallback);
    }
}
