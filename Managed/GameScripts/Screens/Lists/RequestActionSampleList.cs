// Fills its grid with sixteen request rows of sample content, all of id 11, reporting to itself.
using TarnuEngine;

namespace GameScripts.Screens.Lists
{
    public class RequestActionSampleList : MonoBehaviour
    {
        public const long SampleId = 11;

        public GameObject grid;
        public GameObject rowPrefab;

        public void Fill()
        {
            GameObject self = GameObjectGetter();
            SampleRows.Fill(grid, rowPrefab, (row, i) => {
                var script = row.GetComponent(typeof(RequestActionRow)) as RequestActionRow;
                if (script != null)
                    script.Setup(SampleId, SampleRows.FirstText, SampleRows.IndexText(i), SampleRows.ThirdText, SampleRows.FourthText, self);
            });
        }

        void Start() { Fill(); }

        void Update() {}
    }
}
