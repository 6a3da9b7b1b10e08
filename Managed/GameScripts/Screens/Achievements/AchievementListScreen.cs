// The achievements of one category as items, 120 apart downwards; while enabled, a changed list
// of the book gives each shown item its new model (matched by id) and ends the claim's wait.
using System.Collections.Generic;
using GameScripts.GameData.Achievements;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Achievements
{
    public class AchievementListScreen : MonoBehaviour
    {
        public const float RowStep = 120f;

        public GameObject itemPrefab;
        public GameObject parent;
        public List<GameObject> items = new List<GameObject>();
        public int category;

        static AchievementBook Book { get { return Singleton<GameEventHub>.instance.achievementBook; } }

        void OnEnable()
        {
            Build();
            Book.ListChanged += OnListChanged;
        }

        void OnDisable()
        {
            items.Clear();
            Book.ListChanged -= OnListChanged;
            if (parent != null)
                UIKitTools.DestroyChildren(parent.transform);
        }

        public void Build()
        {
            List<AchvDetailDataModuel> list = Book.ListOf(category);
            for (int i = 0; i < list.Count; i++)
            {
                GameObject item = UIKitTools.AddChild(parent, itemPrefab);
                item.transform.LocalPositionSetter(new Vector3(0f, -RowStep * i, 0f));
                UIKitTools.PointDragAt(item, parent.transform);
                var shown = item.GetComponent(typeof(AchievementItem)) as AchievementItem;
                if (shown != null)
                    shown.SetModel(list[i]);
                items.Add(item);
            }
        }

        public void OnListChanged(List<AchvDetailDataModuel> list)
        {
            WaitMask.Hide();
            foreach (AchvDetailDataModuel model in list)
                foreach (GameObject item in items)
                {
                    if (item == null)
                        continue;
                    var shown = item.GetComponent(typeof(AchievementItem)) as AchievementItem;
                    if (shown != null && shown.model != null && shown.model.Id == model.Id)
                        shown.SetModel(model);
                }
        }
    }
}
