// The grid of emoticon buttons, built once from the emoticon atlas: 15 to a row of 52 x 52 cells from
// (-365, 43); each button sends its code to the receiver.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class EmoticonPicker : MonoBehaviour
    {
        public const float CellGap = 6f;
        public const float RowGap = 5f;
        public const float Left = -365f;
        public const float Top = 43f;

        public GameObject[] items;
        public GameObject atlasPrefab;
        public GameObject itemPrefab;
        public GameObject itemParent;
        public GameObject receiver;
        public float cellWidth = 46f;
        public float cellHeight = 47f;
        public int columns = 15;
        public bool built;

        void Start() { Build(); }

        public void Build()
        {
            if (built || atlasPrefab == null || itemPrefab == null || itemParent == null)
                return;
            UIKitTools.DestroyChildren(itemParent.transform);
            GameObject atlasObject = UIKitTools.AddChild(GameObjectGetter(), atlasPrefab);
            ChatTextFormatter formatter = ChatTextFormatter.Shared;
            formatter.Init(atlasObject.GetComponent<UISpriteAtlas>());
            int count = ChatTextFormatter.codes.Count;
            items = new GameObject[count];
            for (int i = 0; i < count; i++)
            {
                string code = ChatTextFormatter.codes[i];
                int row = i / columns, column = i % columns;
                GameObject item = UIKitTools.AddChild(itemParent, itemPrefab);
                Transform placed = item.transform;
                placed.LocalPositionSetter(CellPosition(row, column));
                placed.LocalScaleSetter(new Vector3(1f, 1f, placed.LocalScaleGetter().z));
                var sender = item.GetComponent<ClickMessageSender>();
                if (sender != null)
                {
                    sender.target = receiver;
                    sender.parameter = code;
                }
                var image = item.SearchComponentInChildren<UIImageWidget>();
                if (image != null)
                    image.SetSpriteName(ChatTextFormatter.codeToSprite[code]);
                items[i] = item;
            }
            built = true;
        }

        public Vector3 CellPosition(int row, int column)
        {
            return new Vector3(column * (cellWidth + CellGap) + Left, Top - row * (cellHeight + RowGap), -1f);
        }
    }
}
