// The sign-in road after the role list: an account without a role on the chosen server gets the
// role creation screen under the interface root (its create button sends 10105, and the created
// role enters the game); an account with roles enters with its first (the role list's handler).
// Once the game is entered the sign-in screens leave the screen.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Screens.Roles;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.SignIn
{
    public class RoleRoad : MonoBehaviour
    {
        public const string RoleCreationPrefab = "ui/roles/role creation";
        public const string LogPrefix = "Role road: ";

        // The sign-in screens that leave once the game is entered.
        public GameObject[] signInScreens;
        public RoleCreationScreen creation;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.Signal185 += OnRoleList;
            Hub.Signal173 += OnGameEntered;
        }

        void OnDisable()
        {
            Hub.Signal185 -= OnRoleList;
            Hub.Signal173 -= OnGameEntered;
        }

        public void OnRoleList(int ignored)
        {
            var roles = Hub.refH as List<SocketStruct093>;
            if (roles != null && roles.Count > 0)
                return;
            OpenRoleCreation();
        }

        public void OpenRoleCreation()
        {
            if (creation != null)
            {
                creation.SetShown(true);
                creation.Open();
                return;
            }
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            GameObject prefab = ScreenResources.LoadPrefab(RoleCreationPrefab);
            GameObject made = root != null && prefab != null ? UIKitTools.AddChild(root, prefab) : null;
            creation = made != null ? made.GetComponent<RoleCreationScreen>() : null;
            if (creation == null)
            {
                Debug.LogErrorMessage(LogPrefix + "the role creation screen \"" + RoleCreationPrefab + "\" could not be made");
                return;
            }
            Debug.LogMessage(LogPrefix + "no role on this server: the role creation opens");
            foreach (GameObject screen in signInScreens ?? new GameObject[0])
                if (screen != null)
                    screen.SetActiveRecursively(false);
            creation.Open();
        }

        public void OnGameEntered()
        {
            if (creation != null)
            {
                creation.Close();
                TarnuEngine.Object.DestroyNoDelay(creation.GameObjectGetter());
                creation = null;
            }
            foreach (GameObject screen in signInScreens ?? new GameObject[0])
                if (screen != null)
                    screen.SetActiveRecursively(false);
        }
    }
}
