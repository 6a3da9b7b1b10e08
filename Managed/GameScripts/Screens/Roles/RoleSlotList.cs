// The compact role list: the account's roles on a fixed set of slots, the role used last marked
// and, on a quick-start client (unless the second start window holds it back), entered at once.
// Picking a filled slot enters the game with its role (10109).
using System.Collections.Generic;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.SignIn;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Roles
{
    public class RoleSlotList : MonoBehaviour
    {
        public RoleSlot[] slots;
        public SocketStruct093 selectedRole;
        public bool listShown;

        bool subscribed;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Start() { SetUp(); }

        public void OnDestroy() { TearDown(); }

        public void SetUp()
        {
            Refresh();
            if (!subscribed)
                Hub.Signal185 += OnRoleListOnce;
            subscribed = true;
        }

        public void TearDown()
        {
            if (subscribed)
                Hub.Signal185 -= OnRoleListOnce;
            subscribed = false;
        }

        public void OnRoleListOnce(int ignored)
        {
            if (listShown)
                return;
            listShown = true;
            Refresh();
        }

        public void Refresh()
        {
            var roles = Hub.refH as List<SocketStruct093>;
            if (roles == null)
            {
                if (slots != null)
                    foreach (RoleSlot slot in slots)
                        if (slot != null)
                            slot.Setup(null);
                return;
            }
            if (slots == null)
                return;
            for (int i = 0; i < slots.Length; i++)
            {
                if (slots[i] == null)
                    continue;
                slots[i].SetShown(true);
                slots[i].Setup(i < roles.Count ? roles[i] : null);
            }
            SelectRemembered();
        }

        public void SelectRemembered()
        {
            if (slots == null || slots.Length == 0)
                return;
            RoleSlot chosen = System.Array.Find(slots, slot => slot != null && RoleFields.IsLastRole(slot.role)) ?? slots[0];
            if (chosen == null)
                return;
            chosen.SetSelected(true);
            if (!Hub.secondWindowWanted && ClientConfig.GetInt(SignInPanel.QuickStartKey) != 0)
                PickSlot(chosen);
        }

        public void PickSlot(object argument)
        {
            var picked = argument as RoleSlot;
            if (picked == null)
                return;
            selectedRole = picked.role;
            foreach (RoleSlot slot in slots ?? new RoleSlot[0])
                if (slot != null && slot != picked)
                    slot.SetSelected(false);
            if (selectedRole == null)
                return;
            RoleFields.StoreLastRoleId(RoleFields.Id(selectedRole));
            MsgSender.Send10109(RoleFields.Id(selectedRole));
            WaitMask.Show(RoleSelectWindow.EnterWaitSeconds, true);
        }
    }
}
