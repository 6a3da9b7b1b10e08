// Scripts that scenes reference only to carry scene-set data: they have no behaviour of their own.
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class SelfHidingPanel : MonoBehaviour
    {
        public Object reference1, reference2, reference3, reference4, reference5;
        public Object reference6, reference7, reference8, reference9, reference10;

        public void Hide() { GameObjectGetter().SetActive(false); }
    }

    public class PresetHolder : MonoBehaviour
    {
        public const string DefaultLabel = "preset";

        public Object field1, field2, field3, field4, field5, field6, field7, field8, field9;
        public string label = DefaultLabel;
        public Object field11, field12, field13, field14, field15, field16;
    }

    public class UpgradeCatalogRecord
    {
        public string name;
        public int id, kind, level, cost, value, limit, order;
    }

    public class UpgradeCatalogStub : MonoBehaviour
    {
        public readonly List<UpgradeCatalogRecord> records = new List<UpgradeCatalogRecord>();
        public GameObject listParent;
        public GameObject rowPrefab;
    }

    public class DataHolderA : MonoBehaviour
    {
        public Object value1, value2, value3;
    }

    public class DataHolderB : MonoBehaviour
    {
        public Object value1, value2, value3, value4, value5, value6;
    }

    public class DataHolderC : MonoBehaviour
    {
        public Object value1, value2, value3, value4, value5, value6;
        public Object value7, value8, value9, value10, value11, value12;
    }
}
