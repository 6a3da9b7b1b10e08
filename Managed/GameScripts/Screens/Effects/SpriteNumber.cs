// Draws the role record's counter with one digit sprite per character, laid out by a grid.
using System.Globalization;
using System.Text;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Effects
{
    public class SpriteNumber : MonoBehaviour
    {
        public const string DigitObjectPrefix = "digit";
        public const string DigitPrefabPath = "ui/effects/digit";
        public const int DigitDepth = 10;
        public static readonly Vector3 DigitScale = new Vector3(30f, 31f, 1f);

        public GameObject grid;
        public string digitPrefabPath = DigitPrefabPath;
        public string[] digitNames = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { Object.DontDestroyOnLoad(GameObjectGetter()); }

        void OnEnable()
        {
            if (grid != null)
            {
                Transform place = grid.transform;
                Vector3 position = place.LocalPositionGetter();
                place.LocalPositionSetter(new Vector3(position.x, position.y, -10f));
            }
            Hub.Signal134 += OnRoleChanged;
        }

        void OnDisable() { Hub.Signal134 -= OnRoleChanged; }

        public void OnRoleChanged() { ShowNumber(RoleValueCounter.RoleCounter()); }

        public void ShowNumber(int n)
        {
            if (grid == null)
                return;
            UIKitTools.DestroyChildrenImmediate(grid.transform);
            GameObject prefab = Resources.LoadByPath(digitPrefabPath) as GameObject;
            if (prefab == null)
            {
                Debug.LogErrorMessage("SpriteNumber: no digit prefab at " + digitPrefabPath);
                return;
            }
            string text = n.ToString(CultureInfo.InvariantCulture);
            for (int i = 0; i < text.Length; ++i)
            {
                GameObject digit = UIKitTools.AddChild(grid, prefab);
                UIImageWidget image = digit.GetComponent<UIImageWidget>();
                if (image != null)
                {
                    image.SetSpriteName(text.Substring(i, 1));
                    image.SetDepth(DigitDepth);
                }
                digit.transform.LocalScaleSetter(DigitScale);
                digit.name = DigitObjectPrefix + i.ToString(CultureInfo.InvariantCulture);
            }
            UIGridLayout layout = grid.GetComponent<UIGridLayout>();
            if (layout != null)
                layout.Reposition();
        }

        // Most significant digit first; a negative number is written as 0.
        public string DigitString(int n)
        {
            if (n < 0)
                n = 0;
            var text = new StringBuilder();
            do
            {
                text.Insert(0, digitNames[n % 10]);
                n /= 10;
            }
            while (n != 0);
            return text.ToString();
        }
    }
}
