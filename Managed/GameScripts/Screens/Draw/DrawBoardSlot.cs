// One face-down card of the draw board: its back face, drawn mark and pick highlight, and the item
// icon created beside it and shown once the slot is revealed. A tap asks to draw it, confirmed with
// the price, while the board waits for no other draw.
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Draw
{
    public class DrawBoardSlot : MonoBehaviour
    {
        public const string IconPrefabPath = "ui/growth/draw icon";
        public const float IconDrop = 15f;
        public const float IconZ = -20f;
        public const float FlyZ = -30f;
        public const float FlyDuration = 0.5f;
        public static readonly Vector3 BagPosition = new Vector3(530f, -300f, -30f);
        public static readonly Vector3 HighlightRise = new Vector3(0f, 50f, 0f);

        public GameObject backFace;
        public GameObject drawnMark;
        public GameObject highlight;
        public string iconPrefabPath;
        public GameObject icon;
        public UITextWidget countText;
        public DrawBoardPanel board;
        public int slotNumber;
        public bool revealed;

        public DrawBoardSlot() { iconPrefabPath = IconPrefabPath; }

        void Start() { CreateIcon(); }

        public void CreateIcon()
        {
            if (icon != null)
                Object.DestroyImmediateDefault(icon);
            icon = null;
            GameObject prefab = ScreenResources.LoadPrefab(iconPrefabPath);
            Transform parent = TransformGetter().parent;
            if (prefab == null || parent == null)
                return;
            icon = UIKitTools.AddChild(parent.GameObjectGetter(), prefab);
            Vector3 at = TransformGetter().LocalPositionGetter();
            icon.transform.LocalPositionSetter(new Vector3(at.x, at.y - IconDrop, IconZ));
            countText = icon.GetComponent<UITextWidget>() ?? icon.SearchComponentInChildren<UITextWidget>();
            icon.SetActive(false);
        }

        // A client item of the type; its tip context is 1.
        public static ClientItem MakeItem(long type)
        {
            var item = new ClientItem();
            item.Init((int)type, 1, 0, "", true);
            item.uniqueId = 0;
            item.sourceMode = 1;
            return item;
        }

        public ClientItem ShowItem(long type, int count)
        {
            ClientItem item = MakeItem(type);
            if (icon == null)
                return item;
            icon.SetActive(true);
            var slot = icon.GetComponent<ItemSlot>();
            if (slot != null)
                slot.Show(item);
            if (countText != null)
                countText.SetText(count > 1 ? count.ToString(System.Globalization.CultureInfo.InvariantCulture) : "");
            return item;
        }

        public void FlyToBag()
        {
            if (icon == null)
                return;
            Vector3 at = icon.transform.LocalPositionGetter();
            icon.transform.LocalPositionSetter(new Vector3(at.x, at.y, FlyZ));
            UIPositionTransition.Begin(icon, FlyDuration, BagPosition, GameObjectGetter(), "RemoveIcon", EasingMethod.Linear).enabled = true;
        }

        public void RemoveIcon()
        {
            if (icon == null)
                return;
            icon.SetActive(false);
            Object.DestroyNoDelay(icon);
            icon = null;
        }

        public void SetState(bool isRevealed, bool record, bool showDrawnMark)
        {
            WidgetSetters.Active(backFace, !isRevealed);
            WidgetSetters.Active(drawnMark, showDrawnMark);
            revealed = isRevealed;
            if (record)
                Singleton<GameEventHub>.instance.drawBoardManager.MarkRevealed(slotNumber - 1, Singleton<GameEventHub>.instance.drawBoardManager.CurrentKind);
        }

        public void PlayPickEffect()
        {
            Vector3 p = TransformGetter().LocalPositionGetter() + HighlightRise;
            if (highlight != null)
            {
                highlight.transform.LocalPositionSetter(p);
                highlight.transform.LocalScaleSetter(Vector3.One);
            }
            if (board != null)
                board.ShowBurst(Vector3.One, p);
        }

        // The frame of the card drawn last goes (the board turned face down, or several cards drawn).
        public void ClearPick()
        {
            if (highlight != null)
                highlight.transform.LocalScaleSetter(Vector3.Zero);
        }

        // Asked of a face-down slot while the board waits for no draw: the price is confirmed first.
        public void RequestDraw()
        {
            if (revealed || board == null || board.busy)
                return;
            board.ConfirmDraw(DrawBoardManager.SinglePrice, new List<long> { slotNumber });
        }

        void OnClick() { RequestDraw(); }
    }
}
