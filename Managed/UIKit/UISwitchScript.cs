// The shape of the on/off toggle scripts: Set applies a state in one fixed order (guard, state,
// announcement, visual change, exclusive siblings), a click switches on, and in exclusive mode
// switching one on switches off every script of the same kind under the same parent.
using System;
using TarnuEngine;

namespace UIKit
{
    public abstract class UISwitchScript : MonoBehaviour
    {
        public bool isChecked;
        public bool exclusive = true;

        // The object Set needs; Set does nothing without it.
        protected abstract bool HasGuard();
        protected abstract void ShowState(bool state);
        // Sends the switch-on announcement (scripts that have receivers).
        protected virtual void Announce() {}
        // After the siblings were switched off.
        protected virtual void Finish() {}
        // Whether a click may switch the script on.
        protected virtual bool AcceptsClick() { return true; }

        public void Set(bool state)
        {
            if (!HasGuard())
                return;
            isChecked = state;
            if (isChecked)
                Announce();
            ShowState(state);
            if (isChecked && exclusive)
                SwitchOffSiblings();
            Finish();
        }

        public void SwitchOn() { Set(true); }

        void SwitchOffSiblings()
        {
            Transform parent = TransformGetter().parent;
            if (parent == null)
                return;
            Type kind = GetType();
            foreach (Component sibling in parent.GameObjectGetter().ComponentsInChildren(kind, true))
                if (sibling != this && sibling.GetType() == kind)
                    ((UISwitchScript)sibling).Set(false);
        }

        void OnClick()
        {
            if (!isChecked && AcceptsClick())
                Set(true);
        }
    }

    // The toggle scripts that apply a start state and announce switching on to receivers.
    public abstract class UIAnnouncingSwitch : UISwitchScript
    {
        public const string DefaultMessage = "OnSwitchedOn";

        public bool applyAtStart = true;
        public bool startChecked;
        public string messageName = DefaultMessage;
        public GameObject[] receivers;
        public object messageArgument;

        protected override void Announce()
        {
            if (receivers != null && receivers.Length > 0)
                UIKitTools.SendToEach(receivers, messageName, messageArgument, UIMessages.DontRequireReceiver);
        }

        void Start()
        {
            if (applyAtStart)
                Set(startChecked);
        }

        // Applies the start state whether or not applyAtStart is set.
        public void ApplyStartState() { Set(startChecked); }
    }
}
