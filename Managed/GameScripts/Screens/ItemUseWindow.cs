// The item use window: the callback its use button runs.
using System;
using TarnuEngine;

namespace GameScripts.Screens
{
    public class ItemUseWindow : MonoBehaviour
    {
        public const string ObjectName = "ItemUseWindow";

        public Action onUse;

        public void Show(Action callback) { onUse = callback; }

        public void Use()
        {
            Action callback = onUse;
            onUse = null;
            if (callback != null)
                callback();
        }
    }
}
