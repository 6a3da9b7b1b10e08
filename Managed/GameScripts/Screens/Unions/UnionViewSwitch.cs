// The union window's root: the view for players without a union, or the union view once the
// server's union information (11403, asked for when the window opens) or a new union arrives; the
// player's own removal puts the no-union view back.
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionViewSwitch : MonoBehaviour
    {
        public static string noUnionViewAsset;
        public static string unionViewAsset;

        public GameObject unionView;
        public GameObject noUnionView;
        // Where the views go (the window's own object when none is set).
        public GameObject viewParent;

        static UnionViewSwitch()
        {
            noUnionViewAsset = "ui/union/no union view";
            unionViewAsset = "ui/union/union view";
        }

        static UnionModel Union { get { return UnionScreens.Union; } }

        void Start()
        {
            Open();
            Show();
        }

        void OnDestroy() { Close(); }

        public void Show()
        {
            UnionTables.Instance.AttachTo(Union);
            if (Union.InUnion)
                MsgSender.Send139();
            else
                ShowNoUnionView();
        }

        public void Open()
        {
            Union.UnionCreated += ShowForState;
            Union.UnionInfoLoaded += ShowForState;
            Union.MemberLeft += OnMemberRemoved;
            Union.MemberRemoved += OnMemberRemoved;
        }

        public void Close()
        {
            Union.UnionCreated -= ShowForState;
            Union.UnionInfoLoaded -= ShowForState;
            Union.MemberLeft -= OnMemberRemoved;
            Union.MemberRemoved -= OnMemberRemoved;
        }

        public void ShowNoUnionView()
        {
            if (Union.InUnion)
                return;
            noUnionView = AddView(noUnionViewAsset);
        }

        // A union view already shown is replaced, so a second answer never stacks two views.
        public void ShowForState()
        {
            if (!Union.InUnion)
            {
                if (noUnionView == null)
                    ShowNoUnionView();
                return;
            }
            if (noUnionView != null)
                Remove(ref noUnionView);
            if (unionView != null)
                Remove(ref unionView);
            unionView = AddView(unionViewAsset);
        }

        public void OnMemberRemoved(long memberId)
        {
            if (memberId != UnionScreens.OwnId())
                return;
            if (unionView != null)
                Remove(ref unionView);
            if (noUnionView == null)
                ShowNoUnionView();
        }

        public void CloseSelf() { UIKitTools.Destroy(GameObjectGetter()); }

        GameObject AddView(string assetName)
        {
            GameObject prefab = UnionScreens.Load(assetName);
            return prefab != null ? UIKitTools.AddChild(viewParent != null ? viewParent : GameObjectGetter(), prefab) : null;
        }

        // Hidden at once, destroyed at the frame's end; the field counts it as absent from now.
        static void Remove(ref GameObject view)
        {
            view.SetActiveRecursively(false);
            UIKitTools.Destroy(view);
            view = null;
        }
    }
}
