// The cover over a feature button the guide keeps locked: it takes over the button's touch area,
// and its tag and a tap tell the player what the feature waits for: the level the lock's hint names
// while the role is below it, then the quest the lock waits for. The guide manager tells it the
// lock again whenever the level or the quests change.
using GameScripts.GameData.Guides;
using GameScripts.GameData.Items;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Guides
{
    public class FeatureLockCover : MonoBehaviour
    {
        public const int LockTextId = 8000;
        public const int LevelTagTextId = 1005;
        public const int QuestLockTextId = 8001;
        public const int QuestTagTextId = 8003;

        public GameObject feature;
        public BoxCollider coverCollider;
        public Transform coverTransform;
        public int value;
        // The quest the lock waits for; -1 when the cover was given none.
        public int quest = -1;
        // The tag under the button: its text, the plate behind it and the padlock left of its first line.
        public UITextWidget tagText;
        public Transform tagPlate;
        public Transform padlock;
        // The tag's frame in its own units: a one-line plate's height (the tag's origin is its middle),
        // the least width, the room left of the text that holds the padlock, and the margin around it.
        public float lineHeight = 26f;
        public float leastWidth = 84f;
        public float lockRoom = 26f;
        public float margin = 4f;

        public void Setup(string featureName, int shownValue)
        {
            coverCollider = GetComponent<BoxCollider>();
            coverTransform = TransformGetter();
            value = shownValue;
            feature = string.IsNullOrEmpty(featureName) ? null : GameObject.Find(featureName);
            if (feature == null)
                return;
            Vector3 size;
            if (coverCollider != null && GuideColliders.TryScaledSize(feature, out size))
                coverCollider.SizeSetter(size);
        }

        // The guide manager's set-up of a new overlay, and its word that the lock still holds.
        public void CoverFeature(LockedFeature locked)
        {
            Setup(locked.name, locked.hint);
            quest = locked.quest;
            ShowTag();
        }

        // Below the hint's level the level is what the lock waits for; from it on, the quest.
        public bool WaitsForLevel { get { return quest < 0 || ItemPlayer.Level < value; } }

        public string TagText()
        {
            return WaitsForLevel ? Texts(LevelTagTextId, value) : Texts(QuestTagTextId, QuestName());
        }

        public void OnTap()
        {
            if (feature == null)
                return;
            if (WaitsForLevel)
                GameEventHub.RaiseTextMessage(LockTextId, new object[] { value });
            else
                GameEventHub.RaiseTextMessage(QuestLockTextId, new object[] { QuestName() });
        }

        // A quest the quest table lacks is named by its number, and logged.
        string QuestName()
        {
            string name = QuestTables.QuestName(quest);
            if (name != null)
                return name;
            Debug.LogWarningMessage("FeatureLockCover: the quest " + quest + " that '" + (feature != null ? feature.name : "") + "' waits for has no row");
            return quest.ToString(System.Globalization.CultureInfo.InvariantCulture);
        }

        static string Texts(int id, object argument)
        {
            return GameEventHub.FormatOrRaw(ExlTableSet.GetTextOr(id, "{0}"), new[] { argument });
        }

        // The plate takes the text's size (a long text wraps within the label's line width) and grows
        // downwards from its top edge; the text starts right of the padlock, both in the plate's middle.
        void ShowTag()
        {
            if (tagText == null)
                return;
            tagText.SetText(TagText());
            Vector2 printed = tagText.GetPrintedSize();
            Vector3 scale = tagText.TransformGetter().LocalScaleGetter();
            float textWidth = printed.x * scale.x, textHeight = printed.y * scale.y;
            float width = Mathf.Max(leastWidth, lockRoom + textWidth + margin);
            float height = Mathf.Max(lineHeight, textHeight + 2f * margin);
            float top = lineHeight / 2f, left = -width / 2f;
            tagText.TransformGetter().LocalPositionSetter(new Vector3(left + lockRoom, top - (height - textHeight) / 2f, 0f));
            if (tagPlate != null)
            {
                tagPlate.LocalPositionSetter(new Vector3(0f, top - height / 2f, 0f));
                tagPlate.LocalScaleSetter(new Vector3(width, height, 1f));
            }
            if (padlock != null)
                padlock.LocalPositionSetter(new Vector3(left + lockRoom / 2f, top - height / 2f, 0f));
        }
    }
}
