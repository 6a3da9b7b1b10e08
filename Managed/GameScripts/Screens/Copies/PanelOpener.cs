// Resumes a running copy sweep: shows the sweep panel and hands it the sweep's values.
using System.Collections.Generic;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Copies
{
    public class PanelOpener : MonoBehaviour
    {
        public GameObject panel;

        public void Open(int copyId, int value, int third, int interval, int seconds, List<StructAfkReward> batches, List<StructMonsterCount> seventh)
        {
            if (panel == null)
                return;
            if (!panel.activeSelf)
                panel.SetActiveRecursively(true);
            var sweep = panel.GetComponent<CopySweepPanel>();
            if (sweep != null)
                sweep.Resume(copyId, value, third, interval, seconds, batches, seventh);
        }
    }
}
