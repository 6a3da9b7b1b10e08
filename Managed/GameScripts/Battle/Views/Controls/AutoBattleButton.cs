// The on-screen switch of the automatic battle: each click flips it, tells the registry and shows
// the on or the off pair of sprites; a fight the registry turns on by itself (a stage fought
// automatically) shows as on too.
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class AutoBattleButton : MonoBehaviour
    {
        public const string OnSpriteA = "auto_on", OnSpriteB = "auto_on_text";
        public const string OffSpriteA = "auto_off", OffSpriteB = "auto_off_text";

        public ActorRegistry registry;
        public UIImageWidget iconA;
        public UIImageWidget iconB;
        public bool autoOn;

        void Start() { autoOn = false; }

        void Update()
        {
            if (FindRegistry() && registry.state.autoBattle != autoOn)
            {
                autoOn = registry.state.autoBattle;
                ShowState();
            }
        }

        // Without a registry the click changes nothing.
        public void OnClick()
        {
            if (!FindRegistry())
                return;
            autoOn = !autoOn;
            registry.SetAutoBattle(autoOn);
            ShowState();
        }

        bool FindRegistry()
        {
            if (registry == null)
            {
                GameObject holder = GameObject.Find(ActorComponent.RegistryObjectName);
                registry = holder != null ? holder.GetComponent<ActorRegistry>() : null;
            }
            return registry != null;
        }

        void ShowState()
        {
            if (iconA != null)
                iconA.SetSpriteName(autoOn ? OnSpriteA : OffSpriteA);
            if (iconB != null)
                iconB.SetSpriteName(autoOn ? OnSpriteB : OffSpriteB);
        }
    }
}
