// Fills its grid with sixteen four-label rows of sample content.
using TarnuEngine;

namespace GameScripts.Screens.Lists
{
    public class FourLabelSampleList : MonoBehaviour
    {
        public static readonly string RowPrefabPath;

        public GameObject grid;

        static FourLabelSampleList() { RowPrefabPath = "ui/shared/four label row"; }

        public void Fill()
        {
            GameObject prefab = ScreenResources.LoadPrefab(RowPrefabPath);
            SampleRows.Fill(grid, prefab, (row, i) => {
                var script = row.GetComponent(typeof(FourLabelRow)) as FourLabelRow;
                if (script != null)
                    script.Setup(i, SampleRows.FirstText, SampleRows.IndexText(i), SampleRows.ThirdText, SampleRows.FourthText);
            });
        }

        void Start() { Fill(); }

        void Update() {}
    }
}
