// Brings the chat into a scene: loads the chat prefab under its own object, scaled from its 640-high
// layout to the screen's height, applies one of the three docking layouts (again on the next frame
// after dockMode changes with applyPending) and starts with the window folded to its launcher button.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ChatLauncher : MonoBehaviour
    {
        public static string chatPrefabPath;
        public const float ChatRootZ = -10f;

        public ChatWindow window;
        public Component chatTabs;
        public ChatDock dock;
        public GameObject chatRoot;
        public float offsetY = 20f;
        public int dockMode;
        public bool applyPending;

        static ChatLauncher() { chatPrefabPath = "ui/chat/chat"; }

        void Start()
        {
            GameObject prefab = ScreenResources.LoadPrefab(chatPrefabPath);
            if (prefab == null)
                return;
            chatRoot = UIKitTools.AddChild(GameObjectGetter(), prefab);
            Transform root = chatRoot.transform;
            Vector3 position = root.LocalPositionGetter();
            root.LocalPositionSetter(new Vector3(position.x, position.y, ChatRootZ));
            float scale = ChatDock.ScreenScale();
            root.LocalScaleSetter(new Vector3(scale, scale, 1f));
            ApplyDock();
            window = chatRoot.SearchComponentInChildren<ChatWindow>();
            if (window != null)
                window.HideWindow();
            chatTabs = chatRoot.SearchComponentInChildren<ComponentLink>();
        }

        void Update()
        {
            if (!applyPending)
                return;
            ApplyDock();
            applyPending = false;
        }

        // 1: bottom left, 2: bottom right, any other: bottom.
        public void ApplyDock()
        {
            if (chatRoot == null)
                return;
            dock = chatRoot.GetComponent<ChatDock>();
            if (dock == null)
                return;
            dock.offsetY = offsetY;
            if (dockMode == 1)
                dock.DockSide0();
            else if (dockMode == 2)
                dock.DockSide6();
            else
                dock.DockSide7();
        }
    }
}
