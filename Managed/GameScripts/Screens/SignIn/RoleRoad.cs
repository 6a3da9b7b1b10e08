// The sign-in road after the role list. The lobby is the start window with the server list and the
// role selection under the interface root: the servers with the chosen one marked, and the account's
// roles on it, the one used last preselected, whose enter button enters the game. An account without
// a role on the chosen server gets the role creation instead (its create button sends 10105, and the
// created role enters), whose servers button leads back to the lobby. A server picked in the list is
// signed in to by the start window, and its role list comes here again. Once the game is entered the
// sign-in screens leave the screen; they and the level's backdrop (its turning cube) leave before any
// role screen shows.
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
        public const string ServerListPrefab = "ui/roles/server list";
        public const string RoleSelectPrefab = "ui/roles/role select";
        public const string ServersButtonName = "servers";
        public const string ShowServersMessage = "ShowServers";
        public const string LogPrefix = "Role road: ";

        // The sign-in screens that leave once the role list has come.
        public GameObject[] signInScreens;
        public StartWindow lobby;
        public RoleCreationScreen creation;
        public ServerListWindow serverList;
        public RoleSelectWindow roleSelect;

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
                ShowServers();
            else
                OpenRoleCreation();
        }

        public void ShowServers()
        {
            DropCreation();
            HideSignInScreens();
            if (lobby != null && !lobby.GameObjectGetter().active)
                lobby.Show(true);
            if (serverList == null)
            {
                serverList = Make<ServerListWindow>(ServerListPrefab);
                if (serverList != null)
                {
                    serverList.startWindow = lobby;
                    serverList.RequestServerList();
                }
            }
            if (roleSelect == null)
                roleSelect = Make<RoleSelectWindow>(RoleSelectPrefab);
        }

        public void OpenRoleCreation()
        {
            DropLobby();
            HideSignInScreens();
            if (creation != null)
            {
                creation.Open();
                return;
            }
            // A new screen opens itself when it starts.
            creation = Make<RoleCreationScreen>(RoleCreationPrefab);
            if (creation == null)
                return;
            Debug.LogMessage(LogPrefix + "no role on this server: the role creation opens");
            Transform servers = creation.TransformGetter().Find(ServersButtonName);
            var button = servers != null ? servers.GameObjectGetter().GetComponent<UINotifySender>() : null;
            if (button != null)
            {
                button.target = GameObjectGetter();
                button.functionName = ShowServersMessage;
            }
        }

        public void OnGameEntered()
        {
            DropCreation();
            DropLobby();
            HideSignInScreens();
        }

        T Make<T>(string prefabName) where T : Component
        {
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            GameObject prefab = ScreenResources.LoadPrefab(prefabName);
            GameObject made = root != null && prefab != null ? UIKitTools.AddChild(root, prefab) : null;
            T screen = made != null ? made.GetComponent<T>() : null;
            if (screen == null)
                Debug.LogErrorMessage(LogPrefix + "the screen \"" + prefabName + "\" could not be made");
            return screen;
        }

        void DropCreation()
        {
            if (creation == null)
                return;
            creation.Close();
            Drop(creation);
            creation = null;
        }

        // The lobby's screens are made afresh each time it shows: the server list asks for the list
        // again, with the account's role counts as they are then.
        void DropLobby()
        {
            Drop(serverList);
            Drop(roleSelect);
            serverList = null;
            roleSelect = null;
            if (lobby != null && lobby.GameObjectGetter().active)
                lobby.Show(false);
        }

        static void Drop(Component screen)
        {
            if (screen != null)
                TarnuEngine.Object.DestroyNoDelay(screen.GameObjectGetter());
        }

        // The sign-in level's backdrop goes with them: the role screens stand on the plain background.
        void HideSignInScreens()
        {
            foreach (GameObject screen in signInScreens ?? new GameObject[0])
                if (screen != null && screen.active)
                    screen.SetActiveRecursively(false);
            GameObject backdrop = GameObject.Find(RoleCreationScreen.HiddenObjectName);
            if (backdrop != null)
                backdrop.active = false;
        }
    }
}
