// What the battle registry asks of the popup that opens a battle: the callback its answer runs. The
// popup is a battle view (Battle/Views) and derives from this.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public abstract class StartPopupBase : MonoBehaviour
    {
        public abstract void SetCallback(Action answer);
    }
}
